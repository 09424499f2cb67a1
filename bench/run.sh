#!/usr/bin/env bash
# Runs every benchmark against a build: start-up and the whole session on an X server (Xvfb),
# generation on Qt's offscreen platform.
#   bench/run.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)

echo "== start-up: exec to first window mapped (SnippetronII splash vs minimal Qt window)"
xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/bench_startup" 2>/dev/null
echo "== generation"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_generation" 2>/dev/null
echo "== peak memory of a whole session"
xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$here/session.sh" "$build/SnippetronII" "$build/bench/minimal_window" "$build/tests/xclose" \
  2>/dev/null
