#!/usr/bin/env bash
# Sets the machine up, then builds and runs the whole suite in each of the given presets.
# "fuzz" is no preset: it stands for a short run of the fuzzers, from a fixed seed.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

presets=("$@")
((${#presets[@]})) || presets=(release asan tsan fuzz)

# Each phase's time and the processor time that it took, for the README's table.
# `times` reports on this shell's children only when it runs in this shell, not in a subshell.
timesFile=$(mktemp)
trap 'rm -f "$timesFile"' EXIT
processorSeconds() {
    awk 'END { split($1, u, /[ms]/); split($2, s, /[ms]/); printf "%d", u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$timesFile"
}
phase() {
    local start=$SECONDS used
    times >"$timesFile"
    used=$(processorSeconds)
    "$@"
    times >"$timesFile"
    echo "--- $label took $((SECONDS - start)) s, $(($(processorSeconds) - used)) s of processor time"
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
