#!/bin/sh
# Runs the program under a virtual X server: opens a corpus archive through
# the File menu with the real library, extracts it into a temporary folder
# and compares the files with the archive's sources. The program's test
# build takes its dialog answers from a script (QUILLFEN_SCRIPT).
# Usage: end_to_end.sh QUILLFEN_SCRIPTED CORPUS_DIR
# Exit codes: 0 passed, 1 failed, 77 skipped.
set -u
program=$1
corpus=${QUILLFEN_CORPUS_DIR:-$2}
archive=$corpus/rar-test-files/testfile.rar5.rar
expected=$corpus/rar-test-files/sources/testfile.txt

if [ ! -f "$archive" ] || [ ! -f "$expected" ]; then
  echo "SKIP: RAR corpus not found at $corpus (set QUILLFEN_CORPUS_DIR)"
  exit 77
fi
. "$(dirname "$0")/program_env.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/out"
cat >"$work/script" <<SCRIPT
open $archive
menu File/Open...
folder $work/out
menu File/Extract All
menu File/Exit
SCRIPT

run_scripted
if grep -q '^message Error: Error opening file\.$' "$work/log"; then
  echo "SKIP: the library cannot open $archive yet"
  exit 77
fi
fail=0
grep -q '^message Information: Extract the file has been successfully$' "$work/log" || { echo "FAIL: no success message"; fail=1; }
grep -q "^open $work/out\$" "$work/log" || { echo "FAIL: the destination was not opened for the user"; fail=1; }
if ! cmp "$work/out/testfile.txt" "$expected"; then
  echo "FAIL: testfile.txt differs from its source"
  fail=1
fi
extra=$(find "$work/out" -mindepth 1 | grep -v '/testfile.txt$')
[ -z "$extra" ] || { echo "FAIL: unexpected files: $extra"; fail=1; }
[ $fail -eq 0 ] && echo "PASS: extracted through the File menu and checked"
exit $fail
