#!/usr/bin/env bash
# Installs the Debian packages that the build needs. Says nothing when they are all there.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config ccache mold python3
    nlohmann-json3-dev libplist-dev libssl-dev libcurl4-openssl-dev ca-certificates libboost-dev
    libcairo2-dev libpng-dev libpango1.0-dev libfontconfig-dev libstb-dev fonts-wqy-microhei
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-dev
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ $status == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=(env DEBIAN_FRONTEND=noninteractive)
((EUID == 0)) || as_root=(sudo "${as_root[@]}")

echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
