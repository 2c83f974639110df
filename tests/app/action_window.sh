#!/bin/sh
# The file managers' actions in their small window (quillfen --extract-here,
# --extract-to-folder, --test), answered from a script: a password asked
# (no keyring here: the session bus is left out), the replace question
# answered or cancelled, and a failure said with its cause. Nothing is
# said when all went well; the exit code says how it went.
# Usage: action_window.sh QUILLFEN_SCRIPTED CORPUS_DIR
# Exit codes: 0 passed, 1 failed, 77 skipped.
set -u
program=$1
corpus=${QUILLFEN_CORPUS_DIR:-$2}
plain=$corpus/rar-test-files/testfile.rar5.rar
encrypted=$corpus/sharpcompress/Rar5.encrypted_filesAndHeader.rar  # headers encrypted, password "test"
damaged=$corpus/libarchive/test_read_format_rar5_bad_tables.rar
for file in "$plain" "$encrypted" "$damaged"; do
  [ -f "$file" ] || { echo "SKIP: RAR corpus not found at $corpus (set QUILLFEN_CORPUS_DIR)"; exit 77; }
done
. "$(dirname "$0")/program_env.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
# act EXPECTED_STATUS SCRIPT_LINES ACTION ARCHIVE: runs one action; its
# printed boxes and questions land in $work/log.
act() {
  printf '%b' "$2" >"$work/script"
  env -u DBUS_SESSION_BUS_ADDRESS XDG_CONFIG_HOME="$work/config" QUILLFEN_SCRIPT="$work/script" timeout 120 \
    xvfb-run -a "$program" "$3" "$4" >"$work/log" 2>"$work/errors"
  status=$?
  [ "$status" -eq "$1" ] || { echo "FAIL: $3 $4 ended with $status, $1 expected"; cat "$work/log"; fail=1; }
}
says() {  # says DESCRIPTION PATTERN: the log holds a line matching PATTERN
  grep -q -- "$2" "$work/log" || { echo "FAIL: $1"; cat "$work/log"; fail=1; }
}
silent() {  # silent DESCRIPTION: no box came up
  ! grep -q '^message' "$work/log" || { echo "FAIL: $1"; cat "$work/log"; fail=1; }
}

mkdir "$work/here" && cp "$plain" "$work/here/set.rar"
act 0 '' --extract-here "$work/here/set.rar"
silent "a box after a clean extraction"
cmp -s "$work/here/testfile.txt" "$corpus/rar-test-files/sources/testfile.txt" || { echo "FAIL: not extracted here"; fail=1; }

# The replace question: skipped files are said; a cancel stops and says so.
echo changed >"$work/here/testfile.txt"
act 0 'replace skip all\n' --extract-here "$work/here/set.rar"
says "the replace question was not asked" "^replace $work/here/testfile.txt\$"
says "the skipped file was not said" '^message Information: 1 existing file was skipped\.$'
[ "$(cat "$work/here/testfile.txt")" = changed ] || { echo "FAIL: a skipped file was replaced"; fail=1; }
act 1 '' --extract-here "$work/here/set.rar"
says "a cancelled replace question is not said" '^message .*Stopped at your request\.'
act 0 'replace replace\n' --extract-here "$work/here/set.rar"
silent "a box after replacing"
cmp -s "$work/here/testfile.txt" "$corpus/rar-test-files/sources/testfile.txt" || { echo "FAIL: not replaced"; fail=1; }

# Extract to Folder: a new folder named after the archive.
act 0 '' --extract-to-folder "$work/here/set.rar"
[ -f "$work/here/set/testfile.txt" ] || { echo "FAIL: no folder named after the archive"; fail=1; }

# The password prompt: the right password extracts; a wrong one is asked
# again; a cancelled prompt ends with the cause.
mkdir "$work/locked" && cp "$encrypted" "$work/locked/set.rar"
act 0 'input wrong\ninput test\n' --extract-here "$work/locked/set.rar"
silent "a box after extracting with a password"
[ -f "$work/locked/тест.txt" ] || { echo "FAIL: the encrypted archive was not extracted"; fail=1; }
act 1 '' --test "$work/locked/set.rar"
says "a cancelled password prompt is not said" '^The password prompt was cancelled\.$'

# Failures are said with their cause; Test always says how it went.
act 1 '' --test "$damaged"
says "a damaged entry is not said" '^message Error: Archive is damaged\.$'
says "the damaged entry's cause is missing" 'bad_tables\.txt.*damaged data'
act 0 '' --test "$plain"
says "a good test is not said" '^message Information: No error found in this archive\.$'
act 1 '' --extract-here "$work/missing.rar"
says "a missing archive is not said" 'missing\.rar" does not exist\.$'

[ $fail -eq 0 ] && echo "PASS: the action window asks, replaces, cancels and says its failures"
exit $fail
