#!/usr/bin/env bash
# Builds the program as a web page with Debian's Emscripten:
#   scripts/web.sh            the page in build/web/ (index.html, prac5.js,
#                             prac5.wasm, prac5.data), ready for any static server
#   scripts/web.sh --pruebas  that, and the unit tests for node (build/web-pruebas)
#   add --bibliotecas to build the libraries alone (with --pruebas: GoogleTest too)
# The libraries (SDL2, zlib, libpng, Allegro 4.4, and GoogleTest for the tests)
# are built from Debian's own sources into build/deps/web, once: a stamp per
# library keeps a second build from rebuilding them. Nothing is downloaded but
# Debian's source packages.
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$(pwd)
conPruebas=0
soloBibliotecas=0
for a in "$@"; do
  case "$a" in
    --pruebas) conPruebas=1 ;;
    --bibliotecas) soloBibliotecas=1 ;;
    *) echo "Uso: $0 [--pruebas] [--bibliotecas]" >&2; exit 2 ;;
  esac
done

# What building it needs, installed where missing (the tests' own packages come
# with scripts/dependencias.sh --pruebas, as test.sh installs them).
scripts/dependencias.sh --web

n=${PRAC5_TRABAJOS:-$(nproc)}
deps=$raiz/build/deps
fuentes=$deps/fuentes
prefijo=$deps/web
obra=$deps/web-obra
mkdir -p "$prefijo" "$obra"

# Debian's emcc finds its own node modules only here.
export NODE_PATH=/usr/share/nodejs
export EM_PKG_CONFIG_PATH=$prefijo/lib/pkgconfig
export CFLAGS="-O2" CXXFLAGS="-O2"

hecho() { [ -f "$prefijo/.$1" ]; }
marca() { touch "$prefijo/.$1"; }
fuente() { scripts/fuentes-debian.sh "$1" "$fuentes"; }

# SDL2 with only what the program uses: video, events, timer and audio.
if ! hecho sdl2; then
  src=$(fuente libsdl2)
  rm -rf "$obra/sdl2"
  emcmake cmake -S "$src" -B "$obra/sdl2" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefijo" \
    -DSDL_STATIC=ON -DSDL_SHARED=OFF -DSDL_TEST=OFF -DSDL_THREADS=OFF \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
    -DSDL_FILESYSTEM=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_LOADSO=OFF \
    -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF -DSDL_RENDER=ON >/dev/null
  cmake --build "$obra/sdl2" -j"$n" >/dev/null
  cmake --install "$obra/sdl2" >/dev/null
  marca sdl2
fi

# zlib: Debian's tree lacks what its CMake expects; its C files compile as they are.
if ! hecho zlib; then
  src=$(fuente zlib)
  rm -rf "$obra/zlib"
  mkdir -p "$obra/zlib" "$prefijo/include" "$prefijo/lib/pkgconfig"
  cp "$src/zconf.h.in" "$obra/zlib/zconf.h"
  for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees \
           uncompr zutil; do
    echo "emcc -O2 -DHAVE_UNISTD_H -I$obra/zlib -c $src/$c.c -o $obra/zlib/$c.o"
  done | xargs -P "$n" -I{} sh -c '{}'
  emar rcs "$prefijo/lib/libz.a" "$obra"/zlib/*.o
  cp "$src/zlib.h" "$obra/zlib/zconf.h" "$prefijo/include/"
  version=$(sed -n 's/^#define ZLIB_VERSION "\(.*\)"/\1/p' "$src/zlib.h")
  printf 'prefix=%s\nlibdir=${prefix}/lib\nincludedir=${prefix}/include\n\nName: zlib\nDescription: zlib\nVersion: %s\nLibs: -L${libdir} -lz\nCflags: -I${includedir}\n' \
    "$prefijo" "$version" >"$prefijo/lib/pkgconfig/zlib.pc"
  marca zlib
fi

if ! hecho png; then
  src=$(fuente libpng1.6)
  rm -rf "$obra/png"
  emcmake cmake -S "$src" -B "$obra/png" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefijo" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_INCLUDE_DIR="$prefijo/include" -DZLIB_LIBRARY="$prefijo/lib/libz.a" -DM_LIBRARY=m >/dev/null
  cmake --build "$obra/png" -j"$n" >/dev/null
  cmake --install "$obra/png" >/dev/null
  # Static libraries only: what links libpng links zlib too.
  sed -i 's/^Libs: \(.*\)-lpng16$/Libs: \1-lpng16 -lz/' "$prefijo/lib/pkgconfig/libpng16.pc"
  marca png
fi

# Allegro draws into memory bitmaps only: no drivers, no addons.
if ! hecho allegro; then
  src=$(fuente allegro4.4)
  rm -rf "$obra/allegro"
  emcmake cmake -S "$src" -B "$obra/allegro" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefijo" \
    -DSHARED=OFF -DRT_LIBRARY=c -DWANT_X11=OFF -DWANT_MODULES=OFF -DWANT_OSS=OFF -DWANT_ALSA=OFF \
    -DWANT_JACK=OFF -DWANT_SGIAUDIO=OFF -DWANT_LINUX_CONSOLE=OFF -DWANT_ALLEGROGL=OFF -DWANT_LOADPNG=OFF \
    -DWANT_LOGG=OFF -DWANT_JPGALLEG=OFF -DWANT_EXAMPLES=OFF -DWANT_TOOLS=OFF -DWANT_TESTS=OFF \
    -DWANT_DOCS=OFF >/dev/null
  cmake --build "$obra/allegro" -j"$n" >/dev/null
  cmake --install "$obra/allegro" >/dev/null
  marca allegro
fi

if [ "$conPruebas" -eq 1 ] && ! hecho gtest; then
  rm -rf "$obra/gtest"
  emcmake cmake -S /usr/src/googletest -B "$obra/gtest" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefijo" -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=ON \
    -DCMAKE_CXX_FLAGS="-O2 -fexceptions" >/dev/null
  cmake --build "$obra/gtest" -j"$n" >/dev/null
  cmake --install "$obra/gtest" >/dev/null
  marca gtest
fi

[ "$soloBibliotecas" -eq 1 ] && exit 0

# The resource files come from the Linux build, which has the generators: only
# they are built there.
recursos=$raiz/build
if [ ! -f "$recursos/CMakeCache.txt" ]; then
  cmake -S . -B "$recursos" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$recursos" -j"$n" --target recursos icono_windows >/dev/null

comun=(-DCMAKE_FIND_ROOT_PATH="$prefijo" -DCMAKE_PREFIX_PATH="$prefijo"
  -DPRAC5_RECURSOS_NATIVOS="$recursos")
emcmake cmake -S . -B build/web-obra -DCMAKE_BUILD_TYPE=MinSizeRel -DPRAC5_PRUEBAS=OFF -DPRAC5_PAGINA="$raiz/build/web" \
  "${comun[@]}" >/dev/null
cmake --build build/web-obra -j"$n" --target pagina

if [ "$conPruebas" -eq 1 ]; then
  emcmake cmake -S . -B build/web-pruebas -DCMAKE_BUILD_TYPE=Release -DPRAC5_PRUEBAS=ON -DPRAC5_ERRORES=ON \
    -DPRAC5_E2E=OFF -DPRAC5_BENCH=OFF -DPRAC5_SOAK=OFF -DPRAC5_FUZZ=OFF "${comun[@]}" >/dev/null
  cmake --build build/web-pruebas -j"$n" --target pruebas_unitarias
fi
