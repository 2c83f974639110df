# Sourced by the end-to-end scripts with $program set: skips (exit 77) when
# xvfb-run is missing, prepares the environment of a sanitizer build, and
# gives run_scripted.
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "SKIP: xvfb-run is not installed (Debian package xvfb)"
  exit 77
fi

# Under the sanitizer build, leaks of the desktop's system libraries are
# not ours to report.
LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS
# The sanitizer runtime takes over dlopen, so the program's run path no
# longer finds the library beside it; the search path points there instead.
if ldd "$program" 2>/dev/null | grep -q libasan; then
  LD_LIBRARY_PATH="$(dirname "$program")${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
  export LD_LIBRARY_PATH
fi

# Runs the program under a virtual X server with its dialog answers from
# $work/script and its settings in $work/config; its output goes to
# $work/log (and is shown). Ends the test as failed if the program failed.
run_scripted() {
  XDG_CONFIG_HOME="$work/config" QUILLFEN_SCRIPT="$work/script" timeout 120 \
    xvfb-run -a "$program" "$@" >"$work/log" 2>"$work/errors"
  status=$?
  cat "$work/log"
  if [ $status -ne 0 ]; then
    echo "FAIL: the program ended with status $status"
    cat "$work/errors"
    exit 1
  fi
}
