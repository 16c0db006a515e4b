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
# A suite leaves a quarter of the cores idle, waiting on its children and the display: the next preset
# builds beside it at the lowest priority, so that it takes only what the suite leaves.
ahead=
aheadLog=
stopAhead() {
    [[ -n $ahead ]] && kill -- "-$ahead" 2>/dev/null
    ahead=
}
# The suites' data folders go in memory: each stored file is synced to its disk, and on the disk that the
# build beside them was filling, a sync took from 4 ms to far more.
scratch=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'stopAhead; rm -rf "$timesFile" "$scratch"' EXIT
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
# What the next phase can do before its turn: configure and build a preset, or compile the fuzzers.
# A session of its own can be ended as a whole, but the kernel shares the processors out between
# sessions before it looks at a process's nice value: the session itself is made the least, too.
# shellcheck disable=SC2016 # expanded by the inner shell
behind() { setsid bash -c '{ echo 19 >/proc/self/autogroup; } 2>/dev/null; exec nice -n 19 "$@"' - "$@"; }
buildAhead() {
    local next=$1
    aheadLog=$(mktemp)
    if [[ $next == fuzz ]]; then
        behind env KX_FUZZ_STEP=build scripts/fuzz.sh >"$aheadLog" 2>&1 &
    else
        # shellcheck disable=SC2016 # expanded by the inner shell
        behind bash -c 'cmake --preset "$1" --log-level=WARNING >/dev/null &&
            cmake --build "build/$1" -j "$(nproc)"' - "$next" >"$aheadLog" 2>&1 &
    fi
    ahead=$!
}
# Waits for what was built ahead; true if it is done. A failure is shown again by the phase itself.
builtAhead() {
    [[ -n $ahead ]] || return 1
    local ok=0
    wait "$ahead" || ok=1
    ahead=
    rm -f "$aheadLog"
    return $ok
}

# The wait for what was built ahead is part of the build phase's time.
buildPreset() {
    builtAhead || true
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build "build/$1" -j "$(nproc)"
}

for ((i = 0; i < ${#presets[@]}; i++)); do
    preset=${presets[i]}
    next=${presets[i + 1]:-}
    echo "=== $preset"
    if [[ $preset == fuzz ]]; then
        step=
        builtAhead && step=run
        label=fuzz phase env KX_FUZZ_SEED="${KX_FUZZ_SEED:-1}" KX_FUZZ_STEP="$step" scripts/fuzz.sh
        continue
    fi
    label="$preset build" phase buildPreset "$preset"
    [[ -n $next ]] && buildAhead "$next"
    # The web engine draws on a display of its own; its tests fail rather than skip without one.
    label="$preset suite" phase env TMPDIR="$scratch" KX_REQUIRE_WEB_ENGINE=1 xvfb-run -a -s "-screen 0 1280x1024x24" \
        ctest --test-dir "build/$preset" -j "$(nproc)" --output-on-failure --no-tests=error
done
