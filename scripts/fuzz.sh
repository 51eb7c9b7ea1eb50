#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one for a bounded time on a scratch copy of its seed
# corpus (fuzz/corpus/<target>/ is never written to). Fails when any target finds a crash, a leak, a timeout or
# a broken invariant; the inputs that did it are kept in build/fuzz/findings/<target>/.
#
#   bash scripts/fuzz.sh        # 60 seconds per target
#   bash scripts/fuzz.sh 10     # 10 seconds per target
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
if ! [[ $seconds =~ ^[0-9]+$ ]] || (( seconds < 1 )); then
    echo "usage: $0 [seconds per target]" >&2
    exit 2
fi
build=build/fuzz
targets=(fuzz_field_reader fuzz_cp932 fuzz_numeric_value fuzz_csv)

echo "== build the fuzz targets in $build"
# shellcheck source=scripts/compiler-cache.sh
source scripts/compiler-cache.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTAMVESIO_FUZZ=ON -DTAMVESIO_GUI=OFF -DBUILD_TESTING=OFF -DTAMVESIO_WERROR=ON "${compiler_cache[@]}" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
findings="$build/findings"
mkdir -p "$findings"

failed=()
for target in "${targets[@]}"; do
    echo "== $target for ${seconds}s"
    cp -r "fuzz/corpus/$target" "$scratch/$target"
    mkdir -p "$scratch/$target-artifacts"
    options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
             -artifact_prefix="$scratch/$target-artifacts/")
    if [[ -f "fuzz/$target.dict" ]]; then
        options+=(-dict="fuzz/$target.dict")
    fi
    status=0
    "$build/fuzz/$target" "${options[@]}" "$scratch/$target" >"$scratch/$target.log" 2>&1 || status=$?
    # libFuzzer ends a clean run with "Done N runs in S second(s)".
    grep -E '^Done [0-9]+ runs' "$scratch/$target.log" || true
    if (( status != 0 )) || [[ -n $(ls -A "$scratch/$target-artifacts") ]]; then
        echo "$target FAILED (exit $status); the end of its log:" >&2
        tail -n 40 "$scratch/$target.log" >&2
        mkdir -p "$findings/$target"
        cp -r "$scratch/$target-artifacts/." "$findings/$target/"
        echo "inputs kept in $findings/$target/: $(ls -A "$findings/$target" | tr '\n' ' ')" >&2
        failed+=("$target")
    fi
done

if (( ${#failed[@]} > 0 )); then
    echo "findings in ${failed[*]}; the inputs are in $findings/" >&2
    exit 1
fi
echo "== no findings"
