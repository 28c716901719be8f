#!/usr/bin/env bash
# Configures the build in build/ and builds the targets named as arguments,
# or everything (the programs, the tests and the benchmarks) without any.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ $# -gt 0 ]; then
  cmake --build build -j"$(nproc)" --target "$@"
else
  cmake --build build -j"$(nproc)"
fi
