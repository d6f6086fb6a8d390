#!/usr/bin/env bash
# Installs what is missing, builds the program twice (plain, and with the address
# and undefined-behaviour sanitizers) and runs the whole test suite: unit, render,
# end-to-end (under a private Xvfb), the package, and short soak and fuzzing runs;
# then the Windows program, its installer and zip, with its unit tests under wine
# and its end-to-end tests beside the Linux program's; then the web page
# (scripts/web.sh) with its unit tests under node and its tests in a headless browser.
set -euo pipefail
cd "$(dirname "$0")"
scripts/dependencias.sh --pruebas
n=$(nproc)

# Each phase's wall time goes to standard error, to see where the time goes.
inicio=$SECONDS
fase() { echo "test.sh: $1: $((SECONDS - inicio)) s (at $SECONDS s)" >&2; inicio=$SECONDS; }
fase "packages"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPRAC5_PRUEBAS=ON -DPRAC5_ERRORES=ON >/dev/null
cmake --build build -j"$n"
fase "plain build"

# The sanitizer build runs the unit, render and fuzzing tests, and the short soak
# run of the real program (the other end-to-end tests run against the plain build).
cmake -S . -B build-sanitizers -DCMAKE_BUILD_TYPE=Debug -DPRAC5_SANEAR=ON -DPRAC5_PRUEBAS=ON -DPRAC5_ERRORES=ON -DPRAC5_E2E=OFF \
  -DPRAC5_BENCH=OFF -DPRAC5_SOAK=ON >/dev/null
cmake --build build-sanitizers -j"$n"
fase "sanitizer build"

# The libraries of the Windows program and of the web page are built once from
# Debian's sources; their configure steps run one process at a time, so the web
# page's go on beside the sanitizer run and the Windows build. The sources are
# fetched first, one by one.
for p in libsdl2 allegro4.4 libpng1.6 zlib; do scripts/fuentes-debian.sh "$p" build/deps/fuentes >/dev/null; done
fase "Debian sources"
PRAC5_TRABAJOS=$n scripts/web.sh --pruebas --bibliotecas >build/deps/bibliotecas-web.log 2>&1 &
bibliotecasWeb=$!
trap 'kill "$bibliotecasWeb" 2>/dev/null || true' EXIT

# Leak detection stays on for the unit, render and fuzzing runs.
ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitizers --output-on-failure -j"$n"
fase "sanitizer ctest"
PRAC5_TRABAJOS=$n scripts/windows.sh --pruebas
fase "Windows libraries, program and wine tests"
wait "$bibliotecasWeb" || { cat build/deps/bibliotecas-web.log >&2; exit 1; }
fase "wait for web libraries"
ctest --test-dir build --output-on-failure -j"$n"
fase "plain ctest"

# The web page: built with Emscripten, the unit tests under node, then the page in
# headless Chromium, its pictures against the desktop build's.
PRAC5_TRABAJOS=$n scripts/web.sh --pruebas
fase "web page and node tests build"
web/node/unitarias.sh
fase "node unit tests"
(cd web && npm ci --no-audit --no-fund --loglevel=error && node --test --test-concurrency=1 pruebas/)
fase "browser tests"
