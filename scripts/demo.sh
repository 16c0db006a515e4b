#!/usr/bin/env bash
# Sets the machine up, builds the sample game and runs it. Arguments go to kx-demo.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset release --log-level=WARNING >/dev/null
cmake --build build/release -j "$(nproc)" --target kx-demo kx-sandbox
# The H5 shop runs in a real web engine, which needs a display: lend it a virtual one when there is none.
run=()
[[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]] || run=(xvfb-run -a -s "-screen 0 1280x1024x24")
"${run[@]}" build/release/kx-demo --pictures build/demo-pictures "$@"
