#!/usr/bin/env bash
# Builds the program as a web page with Debian's Emscripten:
#   scripts/web.sh            the page in build/web/ (index.html, prac5.js,
#                             prac5.wasm, prac5.data), ready for any static server
#   scripts/web.sh --pruebas  that, and the unit tests for node (build/web-obra/tests)
#   add --bibliotecas to build the libraries alone (with --pruebas: GoogleTest too)
# The libraries come from scripts/bibliotecas.sh (into build/deps/web).
# PRAC5_TRABAJOS: parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$PWD
construccion=${PRAC5_CONSTRUCCION:-$raiz/build}
prefijo=$construccion/deps/web
trabajos=${PRAC5_TRABAJOS:-$(nproc)}
conPruebas=0
soloBibliotecas=0
for a in "$@"; do
  case "$a" in
    --pruebas) conPruebas=1 ;;
    --bibliotecas) soloBibliotecas=1 ;;
    *) echo "Uso: $0 [--pruebas] [--bibliotecas]" >&2; exit 2 ;;
  esac
done

scripts/bibliotecas.sh web $([ "$conPruebas" -eq 1 ] && echo --pruebas)
[ "$soloBibliotecas" -eq 1 ] && exit 0

# The page is built with the libraries' flags (for size), and Debian's emcc finds
# its own node modules only in NODE_PATH. The program's own code is also optimised
# across its files at the link (-flto, below), without the type information and
# exception tables it never uses: a few KB less to fetch.
export NODE_PATH=/usr/share/nodejs EM_PKG_CONFIG_PATH=$prefijo/lib/pkgconfig CFLAGS="-Oz" CXXFLAGS="-Oz"

# The resource files come from the Linux build, which has the generators: only
# they are built there.
if [ ! -f "$construccion/CMakeCache.txt" ]; then
  cmake -S . -B "$construccion" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# One build of that folder at a time: the web page's and the Windows program's
# may be made side by side (test.sh does).
flock "$construccion/.recursos" cmake --build "$construccion" -j"$trabajos" --target recursos icono_windows >/dev/null

# With --pruebas the unit tests are built in the same tree, from the layers the page
# links, compiled once (and the program's warnings are errors there).
objetivos=(pagina)
pruebas=(-DPRAC5_PRUEBAS=OFF)
if [ "$conPruebas" -eq 1 ]; then
  objetivos+=(pruebas_unitarias)
  pruebas=(-DPRAC5_PRUEBAS=ON -DPRAC5_ERRORES=ON -DPRAC5_E2E=OFF -DPRAC5_BENCH=OFF -DPRAC5_SOAK=OFF -DPRAC5_FUZZ=OFF)
fi
emcmake cmake -S . -B "$construccion/web-obra" -DCMAKE_BUILD_TYPE=MinSizeRel "${pruebas[@]}" \
  -DCMAKE_CXX_FLAGS_MINSIZEREL="-Oz -DNDEBUG -flto" -DCMAKE_EXE_LINKER_FLAGS="-flto" \
  "-DPRAC5_OPCIONES_EXTRA=-fno-rtti;-fno-exceptions" \
  -DCMAKE_FIND_ROOT_PATH="$prefijo" -DCMAKE_PREFIX_PATH="$prefijo" -DPRAC5_RECURSOS_NATIVOS="$construccion" \
  -DPRAC5_PAGINA="$construccion/web" >/dev/null
cmake --build "$construccion/web-obra" -j"$trabajos" --target "${objetivos[@]}"
