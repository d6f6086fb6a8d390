#!/usr/bin/env bash
# Installs what is missing, builds the program twice (plain, and with the address
# and undefined-behaviour sanitizers) and runs the whole test suite: unit, render,
# end-to-end (under a private Xvfb), the package, and short soak and fuzzing runs;
# then the Windows program, its installer and zip, with its unit tests under wine
# and its end-to-end tests beside the Linux program's; then the web page
# (scripts/web.sh) with its unit tests under node and its tests in a headless browser.
#
# The work goes on in parallel lines, so that no processor waits for a serial step
# (a configure, a link, a test that waits for its program): the libraries of the
# Windows program and of the web page build from the start, beside the plain
# build (the web page's SDL, whose configure step is the longest, beside its
# other libraries); the sanitizer build and its tests, the web page and its tests,
# and the Windows program follow as soon as what each needs is built. Each line
# in the background writes to build/registros/<line>.log, shown when it fails, and
# ends it with the processor time it took.
set -euo pipefail
cd "$(dirname "$0")"
scripts/dependencias.sh --pruebas
n=$(nproc)
export PRAC5_TRABAJOS=$n

# Each phase's wall time goes to standard error, to see where the time goes.
t0=$SECONDS
fase() { echo "test.sh: $1 (at $((SECONDS - t0)) s)" >&2; }

# Each line of work in a process group of its own, which ends with the run.
set -m
registros=build/registros
mkdir -p "$registros"
declare -A lineas=()
# A line of work in the background: its name, then its command.
fondo() {
  local nombre=$1
  shift
  fase "$nombre: starts"
  ( "$@"; echo "tiempo de procesador (usuario, sistema) de la línea y de sus procesos:"; times ) \
    >"$registros/$nombre.log" 2>&1 &
  lineas[$nombre]=$!
}
# Waits for a line; one that failed shows its log and ends the run.
espera() {
  if ! wait "${lineas[$1]}"; then
    tail -n 200 "$registros/$1.log" >&2
    echo "test.sh: falló «$1» (registro entero: $registros/$1.log)" >&2
    exit 1
  fi
  unset "lineas[$1]"
  fase "$1: done ($(tail -n 1 "$registros/$1.log") of processor time)"
}
termina() {
  local p
  for p in "${lineas[@]}"; do kill -- "-$p" 2>/dev/null || true; done
}
trap termina EXIT
trap 'exit 1' INT TERM

# The cross builds need the plain build's resources: a line waits for this mark.
construida=$registros/.construida
rm -f "$construida"
esperaConstruida() {
  until [ -f "$construida" ]; do sleep 1; done
}

# Debian's sources of the cross builds' libraries, fetched one by one.
for p in libsdl2 allegro4.4 libpng1.6 zlib; do scripts/fuentes-debian.sh "$p" build/deps/fuentes >/dev/null; done
fase "Debian sources"

# The web page: its libraries (SDL beside the others), built with Emscripten, the
# unit tests under node, then the page in headless Chromium, its pictures against
# the desktop build's.
web() {
  PRAC5_BIBLIOTECAS=sdl2 scripts/bibliotecas.sh web --pruebas >"$registros/sdl2-web.log" 2>&1 &
  local sdl=$!
  PRAC5_BIBLIOTECAS="zlib png allegro gtest" scripts/bibliotecas.sh web --pruebas
  wait "$sdl" || { cat "$registros/sdl2-web.log"; return 1; }
  esperaConstruida
  scripts/web.sh --pruebas
  web/node/unitarias.sh
  cd web
  npm ci --no-audit --no-fund --loglevel=error
  # Each file of tests has its own server, browser and Xvfb: they run side by side.
  node --test --test-concurrency=4 pruebas/
}
fondo web web

# The Windows program and its unit tests under wine.
windows() {
  scripts/bibliotecas.sh windows --pruebas
  esperaConstruida
  scripts/windows.sh --pruebas
}
fondo windows windows

# The plain build: the program, its end-to-end tests and the package. Its unit
# tests and the fuzzing target are the sanitizer build's (the Windows and node
# runs check the unit tests optimised).
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPRAC5_PRUEBAS=ON -DPRAC5_ERRORES=ON \
  -DPRAC5_UNITARIAS=OFF -DPRAC5_FUZZ=OFF >/dev/null
cmake --build build -j"$n"
touch "$construida"
fase "plain build"

# The sanitizer build runs the unit, render and fuzzing tests, and the short soak
# run of the real program (the other end-to-end tests run against the plain build).
# Leak detection stays on for the unit, render and fuzzing runs.
saneado() {
  cmake -S . -B build-sanitizers -DCMAKE_BUILD_TYPE=Debug -DPRAC5_SANEAR=ON -DPRAC5_PRUEBAS=ON -DPRAC5_ERRORES=ON \
    -DPRAC5_E2E=OFF -DPRAC5_BENCH=OFF -DPRAC5_SOAK=ON >/dev/null
  cmake --build build-sanitizers -j"$n"
  ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitizers --output-on-failure -j"$n"
}
fondo saneado saneado

# The plain build's tests, those that drive the Windows program under wine once it
# is built.
ctest --test-dir build --output-on-failure -j"$n" -LE windows
fase "plain ctest"
espera windows
ctest --test-dir build --output-on-failure -j"$n" -L windows
fase "plain ctest of the Windows program"

espera saneado
espera web
echo "test.sh: tiempo de procesador (usuario, sistema) de test.sh y de sus procesos:" >&2
times >&2
