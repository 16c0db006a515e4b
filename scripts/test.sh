#!/usr/bin/env bash
# Sets the machine up, then builds and runs the whole suite in each of the given presets.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

presets=("$@")
((${#presets[@]})) || presets=(release asan tsan)

for preset in "${presets[@]}"; do
    echo "=== $preset"
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "build/$preset" -j "$(nproc)"
    ctest --test-dir "build/$preset" -j "$(nproc)" --output-on-failure --no-tests=error
done
