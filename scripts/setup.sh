#!/usr/bin/env bash
# Installs the Debian packages that the build needs. Says nothing when they are all there.
set -euo pipefail

# To build anything at all.
build_tools=(g++ cmake ninja-build pkg-config ccache mold python3)
# What the SDK itself links and loads: a game needs these too.
library=(
    nlohmann-json3-dev libplist-dev libssl-dev libcurl4-openssl-dev ca-certificates libboost-dev
    libcairo2-dev libpng-dev libpango1.0-dev libfontconfig-dev libstb-dev libjpeg62-turbo-dev fonts-wqy-microhei
    libwebkit2gtk-4.1-dev
)
# The sample window, kx-window, draws and reads its input through SDL2.
sample=(libsdl2-dev)
# For the suites, the benchmarks, the sanitizer builds and the fuzzer (llvm symbolises its findings).
test_tools=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev llvm xvfb xauth)

missing=()
for package in "${build_tools[@]}" "${library[@]}" "${sample[@]}" "${test_tools[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ $status == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=(env DEBIAN_FRONTEND=noninteractive)
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "These packages are missing: ${missing[*]}" >&2
        echo "Install them as root (apt-get install ${missing[*]}), or install sudo, and run $0 again." >&2
        exit 1
    fi
    as_root=(sudo "${as_root[@]}")
fi

echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
