#!/bin/sh
# quillfen-file-action as a file manager runs it: each archive in turn goes
# to the program's action window with the action's option (a stand-in
# program records what it was given and fails for one archive), and a
# failure of any archive is the script's failure.
# Usage: file_action_test.sh ACTION_SCRIPT
set -u
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/quillfen" <<'SH'
#!/bin/sh
printf '%s|' "$@" >>"$PROGRAM_LOG"
echo >>"$PROGRAM_LOG"
case $3 in *bad*) exit 1 ;; esac
exit 0
SH
chmod +x "$work/quillfen"
export QUILLFEN_PROGRAM="$work/quillfen" PROGRAM_LOG="$work/calls"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$script" test "$work/a.rar" "$work/-b c.rar" </dev/null || fail "a test of sound archives reported failure"
[ "$(cat "$work/calls")" = "--test|--|$work/a.rar|
--test|--|$work/-b c.rar|" ] || fail "not one window per archive, in order: $(cat "$work/calls")"
: >"$work/calls"
"$script" extract-here "$work/bad.rar" "$work/good.rar" </dev/null && fail "a failed archive reported success"
[ "$(wc -l <"$work/calls")" -eq 2 ] || fail "the archive after a failed one was not handled"
: >"$work/calls"
"$script" extract-to-folder "$work/a.rar" </dev/null || fail "extract-to-folder failed"
grep -q -- '^--extract-to-folder|--|' "$work/calls" || fail "extract-to-folder not passed on: $(cat "$work/calls")"
"$script" delete "$work/a.rar" 2>/dev/null
[ $? -eq 64 ] || fail "an unknown action was not refused"
[ "$failures" -eq 0 ] && echo "file actions passed"
[ "$failures" -eq 0 ]
