#!/usr/bin/env bash
# Builds the answer fuzzer with clang and runs it for the given seconds (15 by default).
# An input that fails is kept in build/fuzz; pass it to build/fuzz/AnswerFuzzer to see it fail again.
set -euo pipefail
cd "$(dirname "$0")/.."

out=build/fuzz
flags=(-std=c++20 -O1 -g1 -I. -fsanitize=fuzzer,address,undefined,float-cast-overflow -fno-sanitize-recover=all)
# The seeds hold every key already, so tracing comparisons would only slow it down.
flags+=(-fno-sanitize-coverage=trace-cmp,stack-depth,indirect-calls)

rm -rf "$out/corpus"
mkdir -p "$out/corpus"

objects=()
compilers=()
for source in fuzz/AnswerFuzzer.cpp os/foundation/{Model,Text,Value}.cpp; do
    objects+=("$out/$(basename "$source" .cpp).o")
    ccache clang++ "${flags[@]}" -c "$source" -o "${objects[-1]}" &
    compilers+=($!)
done
for compiler in "${compilers[@]}"; do wait "$compiler"; done
clang++ "${flags[@]}" "${objects[@]}" -o "$out/AnswerFuzzer"

# New inputs go to the first folder; the fixtures are only read.
if "$out/AnswerFuzzer" -max_total_time="${1:-15}" -max_len=8192 -artifact_prefix="$out/" \
    "$out/corpus" tests/KXJOYSDK/models/answers 2>"$out/log"; then
    echo "Fuzzer: $(tail -n 1 "$out/log"), no fault"
else
    grep -v '^#[0-9]' "$out/log" >&2
    exit 1
fi
