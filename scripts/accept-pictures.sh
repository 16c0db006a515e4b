#!/usr/bin/env bash
# Makes the pictures that the last test run drew differently the references, and drops the
# difference pictures. Look at them first: git diff shows which references changed.
set -euo pipefail
cd "$(dirname "$0")/../tests/pictures"

shopt -s nullglob
accepted=0
for fresh in *.new.png; do
    mv -f "$fresh" "${fresh%.new.png}.png"
    accepted=$((accepted + 1))
done
rm -f ./*.diff.png
echo "Accepted $accepted pictures"
