#!/bin/bash
# Drives the bash completion of quillfen-mount as bash does on Tab: each
# case is a command line split into words as bash splits it (the last word
# is the one being completed) and the completions expected, sorted.
# Usage: mount_completion_test.sh COMPLETION_FILE
# Exit codes: 0 passed, 1 failed.
set -u
export LC_ALL=C
source "$1" || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir photos mnt
touch a.rar B.RAR comic.cbr film.r00 notes.txt

complete_line() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _quillfen_mount
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

failures=0
check() {  # check EXPECTED WORD...
    local expected=$1
    shift
    local got
    got=$(complete_line "$@")
    if [[ $got != "$expected" ]]; then
        echo "FAIL: completing '$*': expected '$expected', got '$got'"
        failures=$((failures + 1))
    fi
}

# The archive first (RAR suffixes in any case, old-style volumes, folders),
# then a folder to mount on, then nothing.
check 'B.RAR a.rar comic.cbr film.r00 mnt photos' quillfen-mount ''
check 'a.rar'                           quillfen-mount -f a
check 'mnt photos'                      quillfen-mount a.rar ''
check 'mnt photos'                      quillfen-mount --max-memory = 512 a.rar ''
check ''                                quillfen-mount a.rar mnt ''
# Options, and no guess at an amount.
check '--foreground'                    quillfen-mount --fo
check '--password-stdin'                quillfen-mount --pass
check ''                                quillfen-mount --max-memory = ''
check ''                                quillfen-mount --max-memory ''
check 'mnt photos'                      quillfen-mount -- a.rar ''

complete -p quillfen-mount >/dev/null 2>&1 || { echo "FAIL: no completion registered for quillfen-mount"; failures=$((failures + 1)); }

if ((failures > 0)); then
    echo "$failures completion case(s) failed"
    exit 1
fi
echo "all completion cases passed"
