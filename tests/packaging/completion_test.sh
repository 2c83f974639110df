#!/bin/bash
# Drives the bash completion of quillfen-cli as bash does on Tab: each case
# is a command line split into words as bash splits it (the last word is the
# one being completed) and the completions expected, sorted.
# Usage: completion_test.sh COMPLETION_FILE
# Exit codes: 0 passed, 1 failed.
set -u
export LC_ALL=C
source "$1" || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir photos
touch a.rar B.RAR comic.cbr setup.exe notes.txt

complete_line() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _quillfen_cli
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

check 'i l lt t x'                      quillfen-cli ''
check 'l lt'                            quillfen-cli l
check 'l lt'                            quillfen-cli --json l
# Archives: RAR suffixes in any case, self-extractors and folders only.
check 'B.RAR a.rar comic.cbr photos setup.exe' quillfen-cli t ''
check 'a.rar'                           quillfen-cli -o photos x a
check 'B.RAR a.rar comic.cbr photos setup.exe' quillfen-cli --output = photos x ''
check 'B.RAR a.rar comic.cbr photos setup.exe' quillfen-cli -- x ''
# Option values: folders for -o, the three modes for --overwrite, nothing
# for a pattern.
check 'photos'                          quillfen-cli x -o ''
check 'photos'                          quillfen-cli x --output = ''
check 'photos'                          quillfen-cli x --output = p
check 'always skip stop'                quillfen-cli x --overwrite = ''
check 'skip stop'                       quillfen-cli x --overwrite s
check ''                                quillfen-cli x --exclude ''
# Options, and entry names after the archive are left to the user.
check '--output --overwrite'            quillfen-cli x --o
check '--stop-on-error'                 quillfen-cli x a.rar --st
check ''                                quillfen-cli x a.rar ''
check ''                                quillfen-cli -- x a.rar -

complete -p quillfen-cli >/dev/null 2>&1 || { echo "FAIL: no completion registered for quillfen-cli"; failures=$((failures + 1)); }

if ((failures > 0)); then
    echo "$failures completion case(s) failed"
    exit 1
fi
echo "all completion cases passed"
