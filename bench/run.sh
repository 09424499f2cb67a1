#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Vantrel
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark against a build: start-up and the sessions on an X server (Xvfb),
# generation, the Source Code window and pasting on Qt's offscreen platform, the command line on
# its own. Each goal is measured against its yardstick in the same run, in turns, and printed as
# a ratio of the minima and of the medians.
#   bench/run.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)

echo "== start-up: exec to first window mapped (SnippetronII splash vs minimal Qt window)"
xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/bench_startup" 2>/dev/null
echo "== generation, Random Page, Generate Code until painted, pasting one long line"
generation=$(mktemp)
trap 'rm -f "$generation"' EXIT
QT_QPA_PLATFORM=offscreen "$build/bench/bench_generation" --benchmark_filter=-BM_RandomPage \
  2>/dev/null
# Random Page varies most from run to run: the medians of five repetitions.
QT_QPA_PLATFORM=offscreen "$build/bench/bench_generation" --benchmark_filter=BM_RandomPage \
  --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null |
  grep -v -e _mean -e _stddev -e _cv | tee "$generation"
awk '$1 == "BM_RandomPage/100000/manual_time_median" { small = $2 }
     $1 == "BM_RandomPage/1000000/manual_time_median" { large = $2 }
     END { if (small && large)
             printf "Random Page growth from 10^5 to 10^6 addresses: %.1fx, %.2f of linear\n",
                    large / small, large / small / 10 }' "$generation"
echo "== peak memory of a whole session"
xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$here/session.sh" "$build/SnippetronII" "$build/bench/minimal_window" "$build/tests/xclose" \
  2>/dev/null
echo "== peak memory of a session that pastes, generates and copies 10^6 addresses"
xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$here/big-session.sh" "$build/SnippetronII" "$build/tests/xclose" 2>/dev/null
echo "== Random Page from the command line, 10^6 addresses, against a careful save in C"
"$here/command-line-speed.sh" "$build/SnippetronII" "$build/bench/atomic_save"
echo "== peak memory of the command line, Random Page from 10^7 addresses"
"$here/command-line-memory.sh" "$build/SnippetronII"
