#!/bin/sh
# Every command and option that a program's --help names is documented in
# its manual page and, when it has one, offered by its bash completion, so
# neither falls behind when the program learns something new.
# Usage: help_documented_test.sh PROGRAM MANUAL_PAGE_SOURCE [COMPLETION_FILE]
# Exit codes: 0 passed, 1 failed.
set -u
program=$1
page=$2
completion=${3:-}

help=$("$program" --help) || { echo "FAIL: $program --help failed"; exit 1; }

# Options: the leading words of the option rows ("  -o DIR, --output=DIR ...").
options=$(printf '%s\n' "$help" | grep -E '^ +-' | sed -E 's/  +[^-].*$//' |
  grep -oE '(^|[ ,])--?[A-Za-z][A-Za-z-]*' | sed -E 's/^[ ,]//' | sort -u)
# Commands: the rows of the Commands section.
commands=$(printf '%s\n' "$help" | sed -n '/^Commands:/,/^$/p' | sed -nE 's/^  ([a-z]+)  .*/\1/p')
if [ -z "$options" ]; then
  echo "FAIL: found no options in the help text:"
  printf '%s\n' "$help"
  exit 1
fi

# The manual page's option headings: the tagged lines of its OPTIONS section.
headings=$(sed -n '/^\.SH OPTIONS/,/^\.SH [^O]/p' "$page" | sed -n '/^\.TP/{n;p;}')

failures=0
for option in $options; do
  # The manual page writes dashes as \- so that they print as hyphens.
  escaped=$(printf '%s' "$option" | sed 's/-/\\\\-/g')
  printf '%s\n' "$headings" | grep -q -- "$escaped\\([^A-Za-z-]\\|\$\\)" ||
    { echo "FAIL: $option has no entry among the manual page's options"; failures=$((failures + 1)); }
  [ -z "$completion" ] || grep -qE -- "^_[a-z_]+_(switches|valued)=.*['[:space:]]$option(['[:space:]])" "$completion" ||
    { echo "FAIL: $option is not offered by the bash completion"; failures=$((failures + 1)); }
done
for command in $commands; do
  grep -q "^\\.B $command\$" "$page" ||
    { echo "FAIL: command $command is not in the manual page"; failures=$((failures + 1)); }
  [ -z "$completion" ] || grep -qE "^_[a-z_]+_commands=.*['[:space:]]$command(['[:space:]])" "$completion" ||
    { echo "FAIL: command $command is not offered by the bash completion"; failures=$((failures + 1)); }
done

if [ "$failures" -gt 0 ]; then
  echo "$failures documentation check(s) failed"
  exit 1
fi
echo "help, manual page and completion agree on:" $commands $options
