#!/usr/bin/env bash
# Installs what building and running need and is missing, builds the program and
# its resources (not the tests) and starts it, passing on its arguments (e.g.
# ./run.sh --pasos).
set -euo pipefail
cd "$(dirname "$0")"
scripts/dependencias.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target prac5 recursos dibujos
cd build/run
exec ./prac5 "$@"
