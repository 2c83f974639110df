#!/bin/sh
# quillfen-file-action as a file manager runs it: no terminal, the outcome
# told through notify-send (a stand-in records what it was asked to show).
# Usage: file_action_test.sh ACTION_SCRIPT QUILLFEN_CLI CORPUS_DIR
set -u
script=$1 cli=$2 corpus=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat >"$work/bin/notify-send" <<'SH'
#!/bin/sh
printf '%s\n' "$*" >>"$NOTIFY_LOG"
SH
chmod +x "$work/bin/notify-send"
export PATH="$work/bin:$PATH" NOTIFY_LOG="$work/notes" QUILLFEN_CLI="$cli"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

good=$corpus/rar-test-files/testfile.rar5.rar
[ -f "$good" ] || { echo "SKIP: corpus not found"; exit 77; }
cp "$good" "$work/good.rar"
printf 'not an archive' >"$work/bad.rar"

"$script" test "$work/good.rar" </dev/null || fail "test of a sound archive reported failure"
grep -q 'Test Archive: good.rar All entries are OK.' "$work/notes" || fail "no OK notification: $(cat "$work/notes")"
: >"$work/notes"
"$script" test "$work/bad.rar" </dev/null && fail "test of a broken archive reported success"
grep -q 'critical Test Archive failed: bad.rar the archive is damaged' "$work/notes" ||
  fail "the failure did not reach the user: $(cat "$work/notes")"
: >"$work/notes"
mkdir "$work/here" && cp "$good" "$work/here/a.rar"
"$script" extract-here "$work/here/a.rar" </dev/null || fail "extract-here failed: $(cat "$work/notes")"
[ "$(find "$work/here" -type f | wc -l)" -gt 1 ] || fail "extract-here extracted nothing beside the archive"
[ "$failures" -eq 0 ] && echo "file actions passed"
[ "$failures" -eq 0 ]
