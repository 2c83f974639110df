#!/bin/sh
# Runs each listing benchmark in its own process so that each peak memory
# figure belongs to one variant only.
# Usage: run_listing_bench.sh BUILD_DIR
set -eu
bench=${1:-build}/bin/listing_bench
for variant in BM_ListingWithoutWindow BM_ListingIntoWindow; do
  "$bench" --benchmark_filter="^$variant/"
done
