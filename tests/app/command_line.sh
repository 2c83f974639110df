#!/bin/sh
# The program's command line: --help and --version answer on the terminal
# without a display; `quillfen ARCHIVE` under a virtual X server opens the
# archive at start-up and lists its entries (the program's test build
# prints the rows). The installed program holds no scripted answers.
# Usage: command_line.sh QUILLFEN QUILLFEN_SCRIPTED CORPUS_DIR
# Exit codes: 0 passed, 1 failed, 77 skipped.
set -u
program=$1
scripted=$2
corpus=${QUILLFEN_CORPUS_DIR:-$3}
archive=$corpus/sharpcompress/Rar5.multi.part01.rar
fail=0

# No display is needed to answer these.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version) || { echo "FAIL: --version failed"; fail=1; }
echo "$out" | grep -q '^quillfen [0-9]' || { echo "FAIL: --version printed: $out"; fail=1; }
env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help | grep -q '^Usage: quillfen \[ARCHIVE\]' ||
  { echo "FAIL: --help gives no usage line"; fail=1; }
QT_QPA_PLATFORM=offscreen "$program" --no-such-option >/dev/null 2>&1
[ $? -eq 64 ] || { echo "FAIL: an unknown option is not a usage error (64)"; fail=1; }
# A variable in the environment must not be able to drive its dialogs.
if grep -q QUILLFEN_SCRIPT "$program"; then
  echo "FAIL: the installed program reads QUILLFEN_SCRIPT"
  fail=1
fi

if [ ! -f "$archive" ]; then
  echo "SKIP: RAR corpus not found at $corpus (set QUILLFEN_CORPUS_DIR)"
  [ $fail -eq 0 ] && exit 77
  exit 1
fi
# A failure above outweighs a skip below.
[ $fail -eq 0 ] || exit 1
program=$scripted
. "$(dirname "$0")/program_env.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'rows\nmenu File/Exit\n' >"$work/script"
run_scripted "$archive"
grep -q '^message' "$work/log" && { echo "FAIL: a message box came up"; fail=1; }
rows=$(grep -c '^row ' "$work/log")
[ "$rows" -eq 6 ] || { echo "FAIL: $rows rows listed, 6 expected"; fail=1; }
[ $fail -eq 0 ] && echo "PASS: the command line's archive was listed at start-up"
exit $fail
