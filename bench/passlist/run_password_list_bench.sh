#!/bin/sh
# Password lists, one interleaved run: the library's trial on both families
# (bench_password_list), then quillfen-cli t --password-file on the same
# files, newer and older family in turn (wall and processor time).
# Usage: run_password_list_bench.sh BUILD_DIR [CORPUS_DIR]
set -eu
build=${1:?usage: $0 BUILD_DIR [CORPUS_DIR]}
corpus=${2:-$(dirname "$0")/../../../shared/corpus}
older="$corpus/sharpcompress/Rar.encrypted_filesOnly.rar"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bin/bench_password_list" "$work" "$older" 1
for run in newer older; do
  if [ "$run" = newer ]; then archive="$work/set.part1.rar"; else archive="$older"; fi
  status=0
  /usr/bin/time -f '%e s wall, %U s user + %S s system' -o "$work/time" \
    "$build/bin/quillfen-cli" t -q --password-file="$work/$run-list.txt" "$archive" >/dev/null 2>"$work/err" ||
    status=$?
  printf 'quillfen-cli t --password-file, %s family: %s, exit %s: %s\n' "$run" "$(cat "$work/time")" "$status" \
    "$(tr '\n' ' ' <"$work/err")"
done
