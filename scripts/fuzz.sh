#!/usr/bin/env bash
# Builds each fuzzer with clang and runs it for the given seconds (15 by default), the answer fuzzer
# over the model fixtures and every other over its seeds in fuzz/corpus/<name>. Names after the
# seconds ("Image Url") pick some of the fuzzers.
# An input that fails is kept in build/fuzz; pass it to build/fuzz/<name>Fuzzer to see it fail again.
# KX_FUZZ_SEED fixes the fuzzers' random seed (the test command sets one, so that a landing is judged
# on what it changed rather than on luck); unset, every run explores afresh.
# KX_FUZZ_STEP=build only compiles and links the fuzzers, =run only runs those built; unset, both.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-15}
picked=" ${*:2} "
out=build/fuzz
# Without frame pointers the sanitizer's unwinder reads garbage beyond the first frames, so that nearly
# every allocation is kept as a stack of its own: the store of stacks never shrinks, and took a fuzzer
# from 170 MB to 1.8 GB in five minutes.
# shellcheck disable=SC2046 # cairo's folders are words on purpose
flags=(-std=c++20 -O1 -g1 -fno-omit-frame-pointer -I. $(pkg-config --cflags-only-I cairo) -fsanitize=fuzzer,address,undefined,float-cast-overflow -fno-sanitize-recover=all)
# The seeds hold every key already, so tracing comparisons would only slow it down.
answerFlags=(-fno-sanitize-coverage=trace-cmp,stack-depth,indirect-calls)

# The data folder and the files in it.
store="os/foundation/Bundle.cpp os/foundation/Files.cpp os/foundation/Log.cpp os/foundation/Process.cpp os/foundation/PropertyList.cpp os/foundation/Value.cpp os/foundation/Text.cpp"

# The platform core's readers of server answers.
core="KXMVNimbSDK/MVLibs/Main/Logic/CoreAnswers.cpp os/foundation/Model.cpp os/foundation/Value.cpp os/foundation/Text.cpp"

# name, extra link flags, sources beside fuzz/<name>Fuzzer.cpp
targets=(
    "Answer||os/foundation/Model.cpp os/foundation/Text.cpp os/foundation/Value.cpp KXJOYSDK/MVLibs/Main/Logic/KXPropsAnswer.cpp"
    "PropertyList|-lplist-2.0|os/foundation/PropertyList.cpp os/foundation/Value.cpp os/foundation/Text.cpp"
    "Url||os/net/Url.cpp os/foundation/Text.cpp"
    "Json||os/foundation/Value.cpp os/foundation/Text.cpp"
    "Base64|-lcrypto|os/security/Crypto.cpp os/foundation/Process.cpp os/foundation/Text.cpp"
    "PageText||os/web/PageText.cpp os/foundation/Text.cpp"
    "Image|-lcairo -ljpeg -lplist-2.0|os/ui/ImageCodec.cpp os/ui/Exif.cpp os/ui/Bitmap.cpp os/ui/Canvas.cpp os/ui/ScaledSlices.cpp os/ui/TurnedPixels.cpp os/ui/Transform.cpp os/ui/Image.cpp $store"
    "StoredFile|-lplist-2.0|os/foundation/DictionaryFile.cpp $store"
    "SkinList|-lcrypto -lplist-2.0|KXMVNimbSDK/MVLibs/Main/Logic/SkinFiles.cpp os/security/Crypto.cpp $store"
    "WebSocketFrame||KXJOYSDK/MVLibs/Main/Push/KXMVSocketMachine.cpp os/foundation/Model.cpp os/foundation/Value.cpp os/foundation/Text.cpp"
    "SandboxRequest|-lcrypto|sandbox/Request.cpp os/security/Crypto.cpp os/foundation/Process.cpp os/foundation/Value.cpp os/foundation/Text.cpp"
    "Keychain|-lcrypto -lplist-2.0|KXMVNimbSDK/MVLibs/Main/DeviceId/SKXMVKeyChain.cpp os/security/Keychain.cpp os/security/Crypto.cpp os/foundation/DictionaryFile.cpp $store"
    "InitAnswer||$core"
    "LoginAnswer||$core"
    "ServerEntryAnswer||$core"
    "RoleAnswer||$core"
    "OrderAnswer||$core"
    "OrderCheckAnswer||$core"
    "NoticeAnswer||$core"
    "OpeningsAnswer||$core"
    "AltAccountsAnswer||$core"
    "AnswerHead||os/net/AnswerHead.cpp os/net/Url.cpp os/foundation/Text.cpp"
)

# AddressSanitizer holds freed memory back to catch late uses; a smaller hold keeps a long run light.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=32}

# Run only when named: each input is a loopback transfer through libcurl, so it is slow; AnswerHead reads
# the same heads in every round.
named=(
    "HttpAnswer|-lcurl -lcrypto|os/security/Crypto.cpp os/net/Loader.cpp os/net/AnswerHead.cpp os/net/HttpClient.cpp os/net/HttpMessage.cpp os/net/Transfer.cpp os/net/NetworkThread.cpp os/net/Reachability.cpp os/net/Url.cpp os/dispatch/Clock.cpp os/dispatch/CrashGuard.cpp os/dispatch/DelayedPerforms.cpp os/dispatch/Executor.cpp os/dispatch/Queue.cpp os/dispatch/RunLoop.cpp os/dispatch/Scheduler.cpp os/dispatch/Timer.cpp os/foundation/NotificationCenter.cpp os/foundation/Log.cpp os/foundation/Process.cpp os/foundation/Value.cpp os/foundation/Text.cpp"
)

chosen=()
if [[ $picked != "  " ]]; then
    for target in "${targets[@]}" "${named[@]}"; do [[ $picked == *" ${target%%|*} "* ]] && chosen+=("$target"); done
    targets=("${chosen[@]}")
fi

# Each source is compiled once, however many fuzzers link it, and no more compilers run at a time
# than the builds run.
jobs=$(nproc)
object() {
    local prefix=
    [[ $1 == Answer ]] && prefix=Answer-
    echo "$out/objects/$prefix${2//\//-}.o"
}
step=${KX_FUZZ_STEP:-}
mkdir -p "$out/objects"
declare -A compiling=()
running=0
failed=0
# Waits for one of the jobs when as many run as the builds run compilers.
throttle() {
    if ((++running == jobs)); then
        wait -n || failed=1
        running=$((running - 1))
    fi
}
drain() {
    while ((running > 0)); do
        wait -n || failed=1
        running=$((running - 1))
    done
}
link() {
    IFS='|' read -r name libraries sources <<<"$1"
    objects=()
    for source in "fuzz/${name}Fuzzer.cpp" $sources; do objects+=("$(object "$name" "$source")"); done
    # shellcheck disable=SC2086 # the lists are words on purpose
    clang++ "${flags[@]}" "${objects[@]}" $libraries -o "$out/${name}Fuzzer"
}
[[ $step == run ]] || for target in "${targets[@]}"; do
    IFS='|' read -r name _ sources <<<"$target"
    extra=()
    [[ $name == Answer ]] && extra=("${answerFlags[@]}")
    for source in "fuzz/${name}Fuzzer.cpp" $sources; do
        object=$(object "$name" "$source")
        [[ -v compiling[$object] ]] && continue
        compiling[$object]=1
        ccache clang++ "${flags[@]}" "${extra[@]}" -c "$source" -o "$object" &
        throttle
    done
done
drain
((!failed)) || exit 1
if [[ $step != run ]]; then
    for target in "${targets[@]}"; do
        link "$target" &
        throttle
    done
    drain
    ((!failed)) || exit 1
fi
[[ $step == build ]] && exit 0

# Runs one fuzzer; its report is a line, or the log of what it found.
fuzz() {
    IFS='|' read -r name _ _ <<<"$1"
    seeds=fuzz/corpus/$name
    [[ $name == Answer ]] && seeds=tests/KXJOYSDK/models/answers
    rm -rf "$out/corpus-$name"
    mkdir -p "$out/corpus-$name"
    # New inputs go to the first folder; the seeds are only read. The entropic schedule is off: its
    # bookkeeping grows with the coverage and took most of the answer fuzzer's run.
    if "$out/${name}Fuzzer" -max_total_time="$seconds" -max_len=8192 -rss_limit_mb=2048 -entropic=0 \
        -seed="${KX_FUZZ_SEED:-0}" -artifact_prefix="$out/$name-" "$out/corpus-$name" "$seeds" 2>"$out/$name.log"; then
        echo "${name}Fuzzer: $(tail -n 1 "$out/$name.log"), no fault"
    else
        grep -v '^#[0-9]' "$out/$name.log" >&2
        return 1
    fi
}

# Each fuzzer runs on one core, as many side by side as the builds run compilers.
for target in "${targets[@]}"; do
    fuzz "$target" &
    throttle
done
drain
exit "$failed"
