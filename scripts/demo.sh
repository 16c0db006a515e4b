#!/usr/bin/env bash
# Sets the machine up, builds the sample game and runs it. Arguments go to kx-demo.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset release --log-level=WARNING >/dev/null
cmake --build build/release -j "$(nproc)" --target kx-demo kx-sandbox
build/release/kx-demo --pictures build/demo-pictures "$@"
