#!/usr/bin/env bash
# Sets the machine up, then builds and runs the whole suite in each of the given presets.
# "fuzz" is no preset: it stands for a short run of the fuzzers, from a fixed seed.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

presets=("$@")
((${#presets[@]})) || presets=(release asan tsan fuzz)

# Each phase's time, for the README's table.
phase() {
    local start=$SECONDS
    "$@"
    echo "--- $label took $((SECONDS - start)) s"
}

for preset in "${presets[@]}"; do
    echo "=== $preset"
    if [[ $preset == fuzz ]]; then
        label=fuzz phase env KX_FUZZ_SEED="${KX_FUZZ_SEED:-1}" scripts/fuzz.sh
        continue
    fi
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    label="$preset build" phase cmake --build "build/$preset" -j "$(nproc)"
    # The web engine draws on a display of its own; its tests fail rather than skip without one.
    label="$preset suite" phase env KX_REQUIRE_WEB_ENGINE=1 xvfb-run -a -s "-screen 0 1280x1024x24" \
        ctest --test-dir "build/$preset" -j "$(nproc)" --output-on-failure --no-tests=error
done
