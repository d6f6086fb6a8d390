#!/bin/sh
# Builds and runs the measurements of the program under Xvfb: idle CPU against the
# library's floor, press-to-seen latency, the retrace period, instant clicks seen.
# Usage: tools/medir/medidas.sh [build folder]   (default: build)
set -e
raiz=$(cd "$(dirname "$0")/../.." && pwd)
construccion=${1:-"$raiz/build"}
cmake -S "$raiz" -B "$construccion" >/dev/null
cmake --build "$construccion" -j"$(nproc)" --target medidas recursos >/dev/null
exec "$construccion/tests/e2e/medidas"
