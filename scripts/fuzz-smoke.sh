#!/usr/bin/env bash
# Builds the fuzz targets with clang, every library instrumented, and runs each one for a short
# time from a copy of its committed corpus (the corpus in the tree stays as it is).
# Usage: fuzz-smoke.sh [seconds per target, default 20]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
build=${ORBLY_FUZZ_BUILD_DIR:-$root/build-fuzz}
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORBLY_FUZZ=ON -DORBLY_TESTS=OFF -DORBLY_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" \
    --target book_reader_fuzz options_reader_fuzz exchange_readers_fuzz postal_address_fuzz \
    >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for pair in "book_reader_fuzz corpus" "options_reader_fuzz corpus-options" \
            "exchange_readers_fuzz corpus-exchange" "postal_address_fuzz corpus-postal"; do
    read -r target corpus <<<"$pair"
    mkdir -p "$work/$corpus"
    cp -r "$root/fuzz/$corpus/." "$work/$corpus/"
    echo "== $target, $seconds s"
    # A crash, a leak, a timeout or memory running away fails the run, and with it the tests.
    status=0
    (cd "$work" && "$build/bin/$target" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/" "$work/$corpus") >"$work/$target.log" 2>&1 ||
        status=$?
    grep -E "^(stat::number_of_executed_units|==.*ERROR|SUMMARY)" "$work/$target.log" || true
    if [ "$status" -ne 0 ]; then
        tail -n 40 "$work/$target.log"
        exit "$status"
    fi
done
