# Sourced by the completion tests of each program: drives a bash completion
# function as bash does on Tab. A case is a command line split into words as
# bash splits it (the last word is the one being completed) and the
# completions expected, sorted. The caller sources the completion file, sets
# COMPLETION_FUNCTION and the files of its folder, then calls check for each
# case and finish at the end.
set -u
export LC_ALL=C
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

complete_line() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    "$COMPLETION_FUNCTION"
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

finish() {  # finish PROGRAM: it must have a completion registered
    complete -p "$1" >/dev/null 2>&1 || { echo "FAIL: no completion registered for $1"; failures=$((failures + 1)); }
    if ((failures > 0)); then
        echo "$failures completion case(s) failed"
        exit 1
    fi
    echo "all completion cases passed"
}
