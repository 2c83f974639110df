#!/bin/bash
# Wall time of audit and convert against what a user would run instead,
# each pair interleaved ROUNDS times, medians reported with their ratio:
#  - audit of the corpus folder (headers only) against quillfen-cli l of
#    each archive set in it, one after the other (aim: <= 1.2x);
#  - audit --test against t of each set (aim: <= 1.1x);
#  - convert --to cbz of a comic of PAGES pages against x into tmpfs and
#    zip -0 -r of the result (aim: <= 1.3x).
# Usage: run_collections_bench.sh BUILD_DIR [CORPUS_DIR] [ROUNDS] [PAGES]
# Needs zip (Debian package "zip") and a tmpfs at /dev/shm.
set -eu
build=${1:-build}
corpus=${2:-../shared/corpus}
rounds=${3:-5}
pages=${4:-200}
cli=$build/bin/quillfen-cli
work=$(mktemp -d)
shm=$(mktemp -d /dev/shm/quillfen-bench-XXXXXX)
trap 'rm -rf "$work" "$shm"' EXIT

now() { date +%s.%N; }
# seconds COMMAND...: wall time of one run, output and errors dropped.
seconds() {
  local start end
  start=$(now)
  "$@" >/dev/null 2>&1 || true
  end=$(now)
  echo "$end - $start" | bc -l
}
median() { sort -n | sed -n "$(( (rounds + 1) / 2 ))p"; }
report() {  # report NAME OURS PEER AIM
  printf '%-34s %8.3f s  vs %8.3f s  = %5.2fx (aim <= %s)\n' "$1" "$2" "$3" "$(echo "$2 / $3" | bc -l)" "$4"
}

# The archive sets audit reads: the volume each is read from.
"$cli" audit --json -r "$corpus" 2>/dev/null |
  sed -n 's/^{"path": "\(.*\)", "archive": true.*/\1/p' >"$work/sets"
echo "corpus: $(wc -l <"$work/sets") archive sets in $corpus"
each() {  # each COMMAND: quillfen-cli COMMAND on every set, one after the other
  while IFS= read -r set; do "$cli" "$1" "$set" </dev/null >/dev/null 2>&1 || true; done <"$work/sets"
}

for pair in "audit:l" "audit --test:t"; do
  ours=${pair%%:*}
  peer=${pair##*:}
  : >"$work/ours"
  : >"$work/peer"
  for ((i = 0; i < rounds; i++)); do
    # shellcheck disable=SC2086
    seconds "$cli" $ours -r "$corpus" </dev/null >>"$work/ours"
    seconds each "$peer" >>"$work/peer"
  done
  aim=1.2
  [ "$peer" = t ] && aim=1.1
  report "$ours vs sum of $peer" "$(median <"$work/ours")" "$(median <"$work/peer")" "$aim"
done

"$build/bin/make_comic" "$work/comic.cbr" "$pages" 512
echo "comic: $pages pages of 512 KiB, $(du -h "$work/comic.cbr" | cut -f1)"
convert() {
  rm -f "$work/out/comic.cbz"
  "$cli" convert --to cbz -o "$work/out" "$work/comic.cbr"
}
byHand() {
  rm -rf "$shm/x" "$work/byhand.zip"
  "$cli" x -o "$shm/x" "$work/comic.cbr" && (cd "$shm/x" && zip -0 -r -q "$work/byhand.zip" .)
}
: >"$work/ours"
: >"$work/peer"
for ((i = 0; i < rounds; i++)); do
  seconds convert >>"$work/ours"
  seconds byHand >>"$work/peer"
done
report "convert --to cbz vs x + zip -0 -r" "$(median <"$work/ours")" "$(median <"$work/peer")" 1.3
