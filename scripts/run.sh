#!/bin/sh
# Sets up, builds and starts Quillfen.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLFEN_BUILD_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"
exec ./build/bin/quillfen "$@"
