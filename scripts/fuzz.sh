#!/usr/bin/env bash
# Builds each fuzzer with clang and runs it for the given seconds (15 by default), the answer fuzzer
# over the model fixtures and every other over its seeds in fuzz/corpus/<name>.
# An input that fails is kept in build/fuzz; pass it to build/fuzz/<name>Fuzzer to see it fail again.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-15}
out=build/fuzz
flags=(-std=c++20 -O1 -g1 -I. -fsanitize=fuzzer,address,undefined,float-cast-overflow -fno-sanitize-recover=all)
# The seeds hold every key already, so tracing comparisons would only slow it down.
answerFlags=(-fno-sanitize-coverage=trace-cmp,stack-depth,indirect-calls)

# name, extra link flags, sources beside fuzz/<name>Fuzzer.cpp
targets=(
    "Answer||os/foundation/Model.cpp os/foundation/Text.cpp os/foundation/Value.cpp KXJOYSDK/MVLibs/Main/Logic/KXPropsAnswer.cpp"
    "PropertyList|-lplist-2.0|os/foundation/PropertyList.cpp os/foundation/Value.cpp os/foundation/Text.cpp"
    "Url||os/net/Url.cpp os/foundation/Text.cpp"
    "Base64|-lcrypto|os/security/Crypto.cpp os/foundation/Text.cpp"
    "PageText||os/web/PageText.cpp os/foundation/Text.cpp"
)

# AddressSanitizer holds freed memory back to catch late uses; by default that alone takes a fuzzer's
# memory past a gigabyte on a long run.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=32}

mkdir -p "$out/objects"
pids=()
for target in "${targets[@]}"; do
    IFS='|' read -r name _ sources <<<"$target"
    extra=()
    [[ $name == Answer ]] && extra=("${answerFlags[@]}")
    for source in "fuzz/${name}Fuzzer.cpp" $sources; do
        object="$out/objects/$name-$(basename "$source" .cpp).o"
        ccache clang++ "${flags[@]}" "${extra[@]}" -c "$source" -o "$object" &
        pids+=($!)
    done
done
for pid in "${pids[@]}"; do wait "$pid"; done

failed=0
for target in "${targets[@]}"; do
    IFS='|' read -r name libraries sources <<<"$target"
    # shellcheck disable=SC2086 # the lists are words on purpose
    clang++ "${flags[@]}" "$out/objects/$name"-*.o $libraries -o "$out/${name}Fuzzer"
    seeds=fuzz/corpus/$name
    [[ $name == Answer ]] && seeds=tests/KXJOYSDK/models/answers
    rm -rf "$out/corpus-$name"
    mkdir -p "$out/corpus-$name"
    # New inputs go to the first folder; the seeds are only read. The entropic schedule is off: its
    # bookkeeping grows with the coverage and took most of the answer fuzzer's run.
    if "$out/${name}Fuzzer" -max_total_time="$seconds" -max_len=8192 -rss_limit_mb=2048 -entropic=0 \
        -artifact_prefix="$out/$name-" "$out/corpus-$name" "$seeds" 2>"$out/$name.log"; then
        echo "${name}Fuzzer: $(tail -n 1 "$out/$name.log"), no fault"
    else
        grep -v '^#[0-9]' "$out/$name.log" >&2
        failed=1
    fi
done
exit "$failed"
