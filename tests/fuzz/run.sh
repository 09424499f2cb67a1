#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzzers of this folder with clang into the folder given, and runs each of them for
# FUZZ_SECONDS (30 by default), all at once. Each keeps the inputs that reached new code in
# corpus/NAME there, so that the next run goes on from them, and what it found in
# findings/NAME-*; a finding fails the run, with the fuzzer's report. Exits 77, counted as
# skipped, where clang or its libFuzzer and sanitizer runtimes are missing.
set -u
[ $# -eq 1 ] || { echo "usage: $0 BUILD_FOLDER" >&2; exit 2; }
build=$1
seconds=${FUZZ_SECONDS:-30}
here=$(cd "$(dirname "$0")" && pwd)

if ! command -v clang++ >/dev/null 2>&1; then
  echo "SKIP: no clang++ to build the fuzzers with (Debian's clang and libclang-rt-14-dev)"
  exit 77
fi
probe=$(mktemp -d "${TMPDIR:-/tmp}/snippetron-fuzz-probe.XXXXXX") || exit 1
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' \
  >"$probe/probe.cpp"
if ! clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" \
  >"$probe/log" 2>&1; then
  echo "SKIP: clang++ cannot link libFuzzer and the sanitizers (Debian's libclang-rt-14-dev):"
  cat "$probe/log"
  exit 77
fi

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >"$probe/log" 2>&1 ||
  { cat "$probe/log"; echo "FAIL: the fuzzers' project did not configure"; exit 1; }
cmake --build "$build" || { echo "FAIL: the fuzzers did not build"; exit 1; }

fuzzers=(generators codepage values)
pids=()
mkdir -p "$build/findings"
for name in "${fuzzers[@]}"; do
  mkdir -p "$build/corpus/$name"
  dictionary=()
  [ -f "$here/$name.dict" ] && dictionary=(-dict="$here/$name.dict")
  "$build/fuzz_$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
    -print_final_stats=1 "${dictionary[@]}" -artifact_prefix="$build/findings/$name-" \
    "$build/corpus/$name" >"$build/$name.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!fuzzers[@]}"; do
  name=${fuzzers[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz_$name: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$build/$name.log")," \
      "$(find "$build/corpus/$name" -type f | wc -l) inputs in its corpus"
  else
    status=1
    tail -n 60 "$build/$name.log"
    echo "FAIL: fuzz_$name found a fault; its input is in $build/findings"
  fi
done
exit $status
