#!/bin/sh
# Against a real Secret Service: starts its own session bus and keyring
# daemon (unlocked with a test password) and checks that quillfen-cli
# --remember stores the password that fitted, that --keyring and the
# window's open find it (also for the set moved under another name, never
# for another archive of the same name), and that File > Forget Password
# removes it.
# The thumbnailer, which never asks, draws the cover of such a set only
# with the kept password.
# Usage: keyring_session.sh QUILLFEN_CLI QUILLFEN_SCRIPTED CORPUS_DIR [QUILLFEN_THUMBNAILER]
# Exit codes: 0 passed, 1 failed, 77 skipped.
set -u
if [ "${1:-}" != --inside ]; then
  for tool in dbus-run-session dbus-send gnome-keyring-daemon xvfb-run; do
    command -v $tool >/dev/null 2>&1 || { echo "SKIP: $tool is not installed (Debian packages dbus, gnome-keyring, xvfb)"; exit 77; }
  done
  [ -f "$3/sharpcompress/Rar5.encrypted_filesAndHeader.rar" ] || { echo "SKIP: RAR corpus not found at $3"; exit 77; }
  exec timeout 300 dbus-run-session -- sh "$0" --inside "$@"
fi
shift
cli=$1
program=$2
corpus=$3
thumbnailer=${4:-}
work=$(mktemp -d)
daemon=
trap '[ -n "$daemon" ] && kill "$daemon" 2>/dev/null; rm -rf "$work"' EXIT
# The daemon keeps its keyrings under XDG_DATA_HOME: a fresh one here. It
# runs in the foreground of this script, so it is the one ended at the end.
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" HOME="$work"
printf 'test-keyring-password' | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
daemon=$!
# Until it has taken its name on the bus (bounded).
tries=0
until dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'; do
  tries=$((tries + 1))
  [ $tries -le 100 ] && kill -0 "$daemon" 2>/dev/null || { echo "SKIP: gnome-keyring-daemon did not start"; exit 77; }
  sleep 0.1
done

fail=0
check() {  # check DESCRIPTION EXPECTED ACTUAL
  if [ "$2" = "$3" ]; then echo "ok: $1"; else echo "FAIL: $1 (expected $2, got $3)"; fail=1; fi
}

set_rar5=$corpus/sharpcompress/Rar5.encrypted_filesAndHeader.rar  # headers encrypted, password "test"
other=$corpus/libarchive/test_read_format_rar5_encrypted_filenames.rar  # another set, password "password"
cp "$set_rar5" "$work/set.rar"

# Nothing is kept yet: without a terminal or --password-stdin nothing opens it.
"$cli" t -q --keyring "$work/set.rar" </dev/null >/dev/null 2>&1
check "nothing kept before --remember" 3 $?
# A wrong password is not remembered; the right one is.
echo wrong | "$cli" t -q --remember --password-stdin "$work/set.rar" >/dev/null 2>&1
"$cli" t -q --keyring "$work/set.rar" </dev/null >/dev/null 2>&1
check "a wrong password is not remembered" 3 $?
echo test | "$cli" t -q --remember --password-stdin "$work/set.rar" >/dev/null 2>&1
check "--remember with the right password" 0 $?
"$cli" t -q --keyring "$work/set.rar" </dev/null >/dev/null 2>&1
check "--keyring finds it" 0 $?
# The same set under another name and folder finds it; without --keyring
# nothing is looked up.
mkdir "$work/moved" && cp "$set_rar5" "$work/moved/renamed.rar"
"$cli" t -q --keyring "$work/moved/renamed.rar" </dev/null >/dev/null 2>&1
check "the moved set finds it" 0 $?
"$cli" t -q "$work/moved/renamed.rar" </dev/null >/dev/null 2>&1
check "without --keyring it is not used" 3 $?
# Another archive of the same name does not get it.
mkdir "$work/other" && cp "$other" "$work/other/set.rar"
"$cli" t -q --keyring "$work/other/set.rar" </dev/null >/dev/null 2>&1
check "another archive of the same name" 3 $?

# The thumbnailer draws the cover with the kept password, never asking.
if [ -n "$thumbnailer" ]; then
  "$thumbnailer" -s 64 "$work/moved/renamed.rar" "$work/cover.png" </dev/null >/dev/null 2>&1
  check "the thumbnailer uses it" 0 $?
  "$thumbnailer" -s 64 "$work/other/set.rar" "$work/other.png" </dev/null >/dev/null 2>&1
  [ $? -ne 0 ] || { echo "FAIL: the thumbnailer read an archive whose password is not kept"; fail=1; }
fi

# The window opens the set with the kept password: no input in the script.
run_window() {  # run_window ARGS...: the script in $work/script
  QUILLFEN_SCRIPT="$work/script" timeout 120 xvfb-run -a "$program" "$@" >"$work/log" 2>"$work/errors"
}
printf 'open %s\nmenu File/Open...\nrows\nmenu File/Exit\n' "$work/moved/renamed.rar" >"$work/script"
run_window
check "the window lists the set without asking" 6 "$(grep -c '^row ' "$work/log")"
# The action window tests it without asking either.
: >"$work/script"
run_window --test "$work/set.rar"
check "the action window's test uses it" 0 $?
grep -q '^message Information: No error found in this archive\.$' "$work/log" || { echo "FAIL: no test result"; cat "$work/log"; fail=1; }

# File > Forget Password removes it: the CLI no longer finds it.
printf 'open %s\nmenu File/Open...\nmenu File/Forget Password\nmenu File/Exit\n' "$work/set.rar" >"$work/script"
run_window
grep -q '^message Information: The password of this archive was removed from the keyring\.$' "$work/log" ||
  { echo "FAIL: Forget Password did not say it removed it"; cat "$work/log"; fail=1; }
"$cli" t -q --keyring "$work/set.rar" </dev/null >/dev/null 2>&1
check "forgotten" 3 $?

# The window's prompt with "Remember in keyring" ticked keeps the password
# once it opened the archive; left unticked, it keeps nothing.
printf 'open %s\nmenu File/Open...\ninput test\nremember no\nmenu File/Exit\n' "$work/set.rar" >"$work/script"
run_window
"$cli" t -q --keyring "$work/set.rar" </dev/null >/dev/null 2>&1
check "unticked: nothing kept" 3 $?
printf 'open %s\nmenu File/Open...\ninput test\nremember yes\nmenu File/Exit\n' "$work/set.rar" >"$work/script"
run_window
"$cli" t -q --keyring "$work/set.rar" </dev/null >/dev/null 2>&1
check "ticked: kept after it opened the archive" 0 $?

[ $fail -eq 0 ] && echo "PASS: keyring stores, finds and forgets through the CLI and the window"
exit $fail
