#!/bin/sh
# Peak memory (maximum resident set) and wall time of quillfen-cli listing an
# archive of COUNT stored entries, output to /dev/null, median of ROUNDS runs.
# Usage: run_cli_listing_bench.sh BUILD_DIR [COUNT] [ROUNDS]
# Needs /usr/bin/time (Debian package "time").
set -eu
build=${1:-build}
count=${2:-1000000}
rounds=${3:-3}
cli=$build/bin/quillfen-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
archive=$work/many.rar
"$build/bin/make_many_entries" "$archive" "$count"
echo "archive: $count entries, $(du -h "$archive" | cut -f1)"
for variant in "l" "lt" "l --json"; do
  results=""
  i=0
  while [ "$i" -lt "$rounds" ]; do
    # shellcheck disable=SC2086
    /usr/bin/time -f "%e %M" -o "$work/time" "$cli" $variant "$archive" >/dev/null
    results="$results$(cat "$work/time")
"
    i=$((i + 1))
  done
  median=$(printf '%s' "$results" | sort -n | sed -n "$(( (rounds + 1) / 2 ))p")
  seconds=${median% *}
  kib=${median#* }
  echo "quillfen-cli $variant: ${seconds} s, peak $((kib / 1024)) MiB (median of $rounds)"
done
