#!/bin/sh
# Builds and runs the measurements of the program under Xvfb: wake-ups at rest on
# four screens (with PRAC5_ANTES=path/to/another/prac5, that build's beside this
# one's, in the same run), idle CPU against the library's floor (title, main menu,
# coordinate form), press latency in the test driver and press-to-seen in the
# program, start-up time to the title, the retrace period, instant clicks seen,
# scrolling speed with an arrow held, CPU and view repaints with a button held on
# the view. With --bancos it runs the Google Benchmark suite first (figures only
# mean something in an optimised build, e.g. -DCMAKE_BUILD_TYPE=RelWithDebInfo).
# Usage: tools/medir/medidas.sh [--bancos] [build folder]   (default: build)
set -e
bancos=no
if [ "$1" = "--bancos" ]; then
  bancos=si
  shift
fi
raiz=$(cd "$(dirname "$0")/../.." && pwd)
construccion=${1:-"$raiz/build"}
cmake -S "$raiz" -B "$construccion" >/dev/null
objetivos="medidas recursos"
[ "$bancos" = si ] && objetivos="$objetivos bancos"
cmake --build "$construccion" -j"$(nproc)" --target $objetivos >/dev/null
if [ "$bancos" = si ]; then
  "$construccion/tests/bench/bancos" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
fi
exec "$construccion/tests/e2e/medidas"
