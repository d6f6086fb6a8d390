#!/usr/bin/env bash
# Builds the Windows program on this Debian machine, with mingw-w64:
#   scripts/windows.sh            the libraries (once), prac5.exe, its tests, the installer and the zip
#   scripts/windows.sh --pruebas  that, and runs the tests under wine
# SDL2, Allegro 4.4 and libpng are cross-built from Debian's own source packages into
# build/deps/mingw (zlib comes from libz-mingw-w64-dev); each is built once and kept,
# with a stamp that records how. The program and its packages go to build/windows/.
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$PWD
construccion=${PRAC5_CONSTRUCCION:-$raiz/build}
fuentes=$construccion/deps/fuentes
prefijo=$construccion/deps/mingw
destino=$construccion/windows
hilos=${PRAC5_HILOS:-$(nproc)}
toolchain=$raiz/cmake/mingw-w64.cmake

conPruebas=0
for a in "$@"; do
  case "$a" in
    --pruebas) conPruebas=1 ;;
    *) echo "Uso: $0 [--pruebas]" >&2; exit 2 ;;
  esac
done

# What building it needs, installed where missing (the tests' own packages come
# with scripts/dependencias.sh --pruebas, as test.sh installs them).
scripts/dependencias.sh --windows

# One library with CMake, from its Debian source package (or a source folder):
# built and installed into the prefix unless its stamp says it already is, with
# these same options. The compilers' chatter goes to a log, shown if it fails.
biblioteca() {
  local nombre=$1 paquete=$2
  shift 2
  local sello="$prefijo/.$nombre" huella
  huella=$(printf '%s\n' "$paquete" "$@" | cat - "$toolchain" "${toolchain%.cmake}"-*.cmake | sha256sum | cut -c1-16)
  if [ -f "$sello" ] && [ "$(cat "$sello")" = "$huella" ]; then return 0; fi
  local arbol=$paquete
  [ -d "$arbol" ] || arbol=$(scripts/fuentes-debian.sh "$paquete" "$fuentes")
  echo "Compilando $nombre para Windows"
  local obra="$construccion/deps/obra-$nombre" registro="$construccion/deps/$nombre.log"
  rm -rf "$obra"
  if ! { cmake -S "$arbol" -B "$obra" -G "Unix Makefiles" -Wno-dev \
           -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DPRAC5_PREFIJO_WINDOWS="$prefijo" \
           -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefijo" "$@" &&
         cmake --build "$obra" -j"$hilos" && cmake --install "$obra"; } >"$registro" 2>&1; then
    tail -n 40 "$registro" >&2
    echo "No se pudo compilar $nombre para Windows (registro: $registro)" >&2
    exit 1
  fi
  rm -rf "$obra"
  echo "$huella" >"$sello"
}

mkdir -p "$prefijo"
# SDL2 with only what the program uses: the window (drawn through GDI), events,
# timer and audio; no renderer, joystick, haptic, sensor, HID or 3D API.
biblioteca sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_UNINSTALL=ON \
  -DSDL_RENDER=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
  -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF -DSDL_VULKAN=OFF \
  -DSDL_DIRECTX=OFF -DSDL_RENDER_D3D=OFF -DSDL_XINPUT=OFF -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF \
  -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF
# The program has its own main, which mingw's start-up calls in a window program
# too: SDL's renaming of main (for its own WinMain) is left out.
sed -i 's/ -Dmain=SDL_main//' "$prefijo/lib/pkgconfig/sdl2.pc"
# Allegro 4.4: only its bitmaps, palettes and PCX files are used, with no system driver.
biblioteca allegro allegro4.4 -DSHARED=OFF -DWANT_EXAMPLES=OFF -DWANT_TOOLS=OFF -DWANT_TESTS=OFF \
  -DWANT_ALLEGROGL=OFF -DWANT_LOADPNG=OFF -DWANT_LOGG=OFF -DWANT_JPGALLEG=OFF -DWANT_DOCS=OFF
biblioteca png libpng1.6 -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DPNG_HARDWARE_OPTIMIZATIONS=OFF
# GoogleTest from the sources Debian ships with libgtest-dev, for the unit tests.
if [ "$conPruebas" -eq 1 ]; then
  biblioteca gtest /usr/src/googletest -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=OFF
fi

# Allegro installs no pkg-config file on Windows: this one says how to link it
# statically, with the system libraries it calls.
cat >"$prefijo/lib/pkgconfig/allegro.pc" <<FIN
prefix=$prefijo
Name: allegro
Description: Allegro 4.4, static, for Windows
Version: 4.4
Cflags: -I\${prefix}/include -DALLEGRO_STATICLINK -DALLEGRO_NO_MAGIC_MAIN
Libs: -L\${prefix}/lib -lalleg -lddraw -ldxguid -ldinput -ldsound -lwinmm -lole32 -lgdi32 -luser32 -lkernel32
FIN
# Nor does Debian's mingw zlib, which libpng's names.
cat >"$prefijo/lib/pkgconfig/zlib.pc" <<FIN
Name: zlib
Description: zlib from libz-mingw-w64-dev
Version: 1.2
Libs: -lz
FIN

# The resource files come from the Linux build, which has the generators.
if [ ! -f "$construccion/CMakeCache.txt" ]; then
  cmake -S . -B "$construccion" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$construccion" -j"$hilos" --target recursos icono_windows >/dev/null

echo "Compilando prac5.exe"
# A changed toolchain or library prefix asks for a fresh configuration: CMake keeps
# the libraries it found in its cache.
huella=$(cat "$toolchain" "${toolchain%.cmake}"-*.cmake "$prefijo"/.[a-z]* 2>/dev/null | sha256sum | cut -c1-16)
if [ "$(cat "$destino/.configuracion" 2>/dev/null)" != "$huella" ]; then
  rm -rf "$destino/CMakeCache.txt" "$destino/CMakeFiles"
fi
mkdir -p "$destino"
echo "$huella" >"$destino/.configuracion"
# mingw's GCC 12 sees a false overlap in std::string's inlined copies (GCC bug
# 105329): that one warning stays a warning.
cmake -S . -B "$destino" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DPRAC5_PREFIJO_WINDOWS="$prefijo" \
  -DCMAKE_CXX_FLAGS="-Wno-error=restrict" -DCMAKE_CROSSCOMPILING_EMULATOR=wine \
  -DCMAKE_BUILD_TYPE=Release -DPRAC5_RECURSOS_NATIVOS="$construccion" -DPRAC5_ERRORES=ON \
  $([ "$conPruebas" -eq 1 ] && echo -DPRAC5_PRUEBAS=ON -DPRAC5_FUZZ=OFF || echo -DPRAC5_PRUEBAS=OFF) \
  -DPRAC5_E2E=OFF -DPRAC5_BENCH=OFF >/dev/null
# wine's own folder for the unit tests (and the end-to-end ones of the Linux build),
# made once: quiet, without the .NET and HTML engines it would offer to fetch.
export WINEPREFIX="$destino/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ "$conPruebas" -eq 1 ] && [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot -i
fi
cmake --build "$destino" -j"$hilos"
(cd "$destino" && cpack -G "NSIS;ZIP" >/dev/null)
ls -l "$destino"/prac5-*-windows.exe "$destino"/prac5-*-windows.zip | awk '{print $5, $NF}'

# The unit tests, each run under wine.
if [ "$conPruebas" -eq 1 ]; then
  ctest --test-dir "$destino" --output-on-failure -j"$hilos"
fi
