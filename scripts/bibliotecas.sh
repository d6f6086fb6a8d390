#!/usr/bin/env bash
# Builds the libraries a cross-built program links, from Debian's own source
# packages, for one target:
#   scripts/bibliotecas.sh windows [--pruebas]   mingw-w64, into build/deps/mingw
#   scripts/bibliotecas.sh web [--pruebas]       Emscripten, into build/deps/web
# SDL2, zlib, libpng and Allegro 4.4, and with --pruebas GoogleTest (from the
# sources Debian ships with libgtest-dev). Each library is built once: its stamp
# (<prefix>/.<name>) holds a hash of the package's version, of this script and of
# the target's compiler, and a library whose stamp still matches is not built
# again. The compilers' chatter goes to one log per library and target
# (build/deps/mingw-sdl2.log, ...; fetching a source: build/deps/fuentes/<package>.log);
# a step that fails names the library and the step and shows the log's end.
#   PRAC5_TRABAJOS      parallel jobs (by default one per processor)
#   PRAC5_CONSTRUCCION  the build folder (by default build/)
#   PRAC5_BIBLIOTECAS   only these libraries, by name (sdl2 zlib png allegro gtest):
#                       two runs on different ones may go side by side (test.sh's
#                       do, as each configure step is one process)
# A new target is one more branch of the `case "$objetivo"` below, and a function
# <library>_<target> for each library it builds.
set -euo pipefail
esta=$(readlink -f "$0")
cd "$(dirname "$0")/.."
raiz=$PWD
construccion=${PRAC5_CONSTRUCCION:-$raiz/build}
trabajos=${PRAC5_TRABAJOS:-$(nproc)}
fuentes=$construccion/deps/fuentes

uso() { echo "Uso: $0 windows|web [--pruebas]" >&2; exit 2; }
[ $# -ge 1 ] || uso
objetivo=$1
shift
conPruebas=0
for a in "$@"; do
  case "$a" in
    --pruebas) conPruebas=1 ;;
    *) uso ;;
  esac
done

# The libraries, in building order: name and Debian source package (or a folder
# of sources). A target builds those it has a function <name>_<target> for.
bibliotecas=(sdl2:libsdl2 zlib:zlib png:libpng1.6 allegro:allegro4.4)
[ "$conPruebas" -eq 1 ] && bibliotecas+=(gtest:/usr/src/googletest)

# ------------------------------------------------------------------ the targets
# Each sets the prefix, says what names its compiler (a part of every stamp) and
# how CMake is run for it.
case "$objetivo" in
  windows)
    prefijo=$construccion/deps/mingw
    toolchain=$raiz/cmake/mingw-w64.cmake
    compilador() { cat "$toolchain" "${toolchain%.cmake}"-*.cmake; }
    configura() {
      cmake -G "Unix Makefiles" -Wno-dev -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DPRAC5_PREFIJO_WINDOWS="$prefijo" "$@"
    }
    ;;
  web)
    prefijo=$construccion/deps/web
    # Debian's emcc finds its own node modules only here.
    export NODE_PATH=/usr/share/nodejs EM_PKG_CONFIG_PATH=$prefijo/lib/pkgconfig
    # Built for size: the page's weight is what a first visit waits for, and its
    # drawing keeps up with the screen all the same (web/medidas.mjs).
    export CFLAGS="-Oz" CXXFLAGS="-Oz"
    compilador() { emcc --version | head -n 1; }
    # Every check of a configure step is a small CMake project that reads
    # Emscripten's toolchain file again: handed the compiler's versions, it does not
    # ask emcc for them twice a check, and LLVM's archiver is called as it is, not
    # through emar and emranlib (each a Python start, as emcc -v is). A configure
    # step takes half the time, with the same results.
    configura() {
      local llvm sufijo
      llvm=$(em-config LLVM_ROOT)
      sufijo=$(em-config LLVM_ADD_VERSION)
      case "$sufijo" in None | "") sufijo="" ;; *) sufijo=-$sufijo ;; esac
      emcmake cmake -DCMAKE_TRY_COMPILE_PLATFORM_VARIABLES="CMAKE_C_COMPILER_VERSION;CMAKE_CXX_COMPILER_VERSION;EMSCRIPTEN_VERSION" \
        -DCMAKE_AR="$llvm/llvm-ar$sufijo" -DCMAKE_RANLIB="$llvm/llvm-ranlib$sufijo" \
        -DCMAKE_C_FLAGS_RELEASE="-Oz -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-Oz -DNDEBUG" "$@"
    }
    ;;
  *) uso ;;
esac

# What building needs, installed where missing.
scripts/dependencias.sh --"$objetivo"
mkdir -p "$prefijo" "$fuentes"

# ------------------------------------------------------------------ the steps
# A step of a library's build that failed: the end of its log, and which library,
# target and step; the script ends there.
falla() {
  tail -n 40 "$2" >&2
  echo "No se pudo construir $nombre para $objetivo: falló el paso «$1» (registro: $2)" >&2
  exit 1
}
# One step of a library's build, its output to the library's log.
# Its wall time goes to standard error.
paso() {
  local que=$1 desde=$SECONDS
  shift
  "$@" >>"$registro" 2>&1 || falla "$que" "$registro"
  echo "  $nombre para $objetivo, $que: $((SECONDS - desde)) s" >&2
}

# The library's tree, copied into its build folder (and removed with it) with
# its patch for the target (scripts/<name>-<target>.patch). The build itself
# goes beside the copy: the caller says `local obra=$obra/obra`.
parcheado() {
  paso parchear sh -c 'mkdir -p "$2" && cp -r "$1/." "$2" && patch -d "$2" -p1 <"$3"' - "$arbol" "$obra/fuente" "$parche"
  arbol=$obra/fuente
}

# A library with CMake from its tree, with the given options, into the prefix.
con_cmake() {
  paso configurar configura -S "$arbol" -B "$obra" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefijo" "$@"
  paso compilar cmake --build "$obra" -j"$trabajos"
  paso instalar cmake --install "$obra"
}

# The version of a source package, from the files fuentes-debian.sh brought
# (the .dsc, or the original tarball where that came alone); of a folder of
# sources, that of the Debian package that installed it.
version() {
  local paquete=$1
  if [ -d "$paquete" ]; then
    dpkg-query -W -f='${Version}' "$(dpkg-query -S "$paquete" | head -n 1 | cut -d: -f1)"
  else
    ls "$fuentes/$paquete.d" | sed -n 's/\.dsc$//p; s/\.orig\.tar\..*$//p' | sort | tail -n 1
  fi
}

# ------------------------------------------------------------------ the libraries
# SDL2 with only what the program uses: the window, events, timer and audio; no
# joystick, haptic, HID, sensor, GL.
sdl2_opciones=(-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF
  -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_OPENGL=OFF
  -DSDL_OPENGLES=OFF)
# On Windows the window is drawn through GDI: no renderer, DirectX or Vulkan.
sdl2_windows() {
  con_cmake "${sdl2_opciones[@]}" -DSDL2_DISABLE_UNINSTALL=ON -DSDL_RENDER=OFF -DSDL_VULKAN=OFF \
    -DSDL_DIRECTX=OFF -DSDL_RENDER_D3D=OFF -DSDL_XINPUT=OFF -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF \
    -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF
  # The program has its own main, which mingw's start-up calls in a window
  # program too: SDL's renaming of main (for its own WinMain) is left out.
  paso ajustar sed -i 's/ -Dmain=SDL_main//' "$prefijo/lib/pkgconfig/sdl2.pc"
}
# In the page the program writes the picture's pixels into the window's own
# surface, which SDL hands to the canvas: no renderer, and none of SDL's surface
# blitters, RLE or YUV conversions (SDL_LEAN_AND_MEAN), which nothing there calls.
# A page has no threads, no file system of its own and no shared objects.
# Emscripten links each of the few hundred checks of SDL's configure step into a
# whole program: compiled only, they take a third less and give the same
# SDL_config.h (Emscripten's C library declares only what it has; a symbol it
# lacked would fail the page's link). iconv, which compiling alone would take for a
# library of its own, is in that C library; the shared library's link check does
# not apply. Its resampler's filter is computed when first used, not shipped
# (scripts/sdl2-web.patch).
sdl2_web() {
  parcheado
  local obra=$obra/obra
  con_cmake "${sdl2_opciones[@]}" -DSDL_THREADS=OFF -DSDL_FILESYSTEM=OFF -DSDL_LOADSO=OFF -DSDL_RENDER=OFF \
    -DCMAKE_C_FLAGS="-O2 -DSDL_LEAN_AND_MEAN=1" -DCMAKE_C_FLAGS_RELEASE="-O3 -DNDEBUG" \
    -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY -DHAVE_LIBICONV= -DHAVE_NO_UNDEFINED=
}

# zlib: on Windows Debian's mingw zlib (libz-mingw-w64-dev) is used as it is. For
# the page: Debian's tree lacks what its CMake expects; its C files compile as
# they are, with the CRC's tables made when first used rather than shipped (some
# 20 KB of numbers that do not compress; the page has one thread).
zlib_web() {
  paso compilar compila_zlib_web
  paso instalar instala_zlib_web
}
compila_zlib_web() {
  mkdir -p "$obra" && cp "$arbol/zconf.h.in" "$obra/zconf.h" &&
    for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
             inftrees trees uncompr zutil; do
      echo "emcc -Oz -DHAVE_UNISTD_H -DDYNAMIC_CRC_TABLE -I$obra -c $arbol/$c.c -o $obra/$c.o"
    done | xargs -P "$trabajos" -I{} sh -c '{}'
}
instala_zlib_web() {
  local v
  v=$(sed -n 's/^#define ZLIB_VERSION "\(.*\)"/\1/p' "$arbol/zlib.h")
  mkdir -p "$prefijo/include" "$prefijo/lib/pkgconfig" && emar rcs "$prefijo/lib/libz.a" "$obra"/*.o &&
    cp "$arbol/zlib.h" "$obra/zconf.h" "$prefijo/include/" &&
    printf 'prefix=%s\nlibdir=${prefix}/lib\nincludedir=${prefix}/include\n\nName: zlib\nDescription: zlib\nVersion: %s\nLibs: -L${libdir} -lz\nCflags: -I${includedir}\n' \
      "$prefijo" "$v" >"$prefijo/lib/pkgconfig/zlib.pc"
}

png_opciones=(-DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF)
png_windows() { con_cmake "${png_opciones[@]}" -DPNG_HARDWARE_OPTIMIZATIONS=OFF; }
png_web() {
  con_cmake "${png_opciones[@]}" -DZLIB_INCLUDE_DIR="$prefijo/include" \
    -DZLIB_LIBRARY="$prefijo/lib/libz.a" -DM_LIBRARY=m
  # Static libraries only: what links libpng links zlib too.
  paso ajustar sed -i 's/^Libs: \(.*\)-lpng16$/Libs: \1-lpng16 -lz/' "$prefijo/lib/pkgconfig/libpng16.pc"
}

# Allegro 4.4: only its bitmaps, palettes and PCX files are used, with no system
# driver and no addon.
allegro_opciones=(-DSHARED=OFF -DWANT_EXAMPLES=OFF -DWANT_TOOLS=OFF -DWANT_TESTS=OFF -DWANT_ALLEGROGL=OFF
  -DWANT_LOADPNG=OFF -DWANT_LOGG=OFF -DWANT_JPGALLEG=OFF -DWANT_DOCS=OFF)
allegro_windows() { con_cmake "${allegro_opciones[@]}"; }
# For the page, from a copy of the tree with scripts/allegro-web.patch: only what
# the page calls (8-bit drawing), a third of the library's weight there.
allegro_web() {
  parcheado
  local obra=$obra/obra
  con_cmake "${allegro_opciones[@]}" -DRT_LIBRARY=c -DWANT_X11=OFF -DWANT_MODULES=OFF -DWANT_OSS=OFF \
    -DWANT_ALSA=OFF -DWANT_JACK=OFF -DWANT_SGIAUDIO=OFF -DWANT_LINUX_CONSOLE=OFF
}

gtest_windows() { con_cmake -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=OFF; }
gtest_web() { con_cmake -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=ON -DCMAKE_CXX_FLAGS="-O2 -fexceptions"; }

# ------------------------------------------------------------------ the build
for b in "${bibliotecas[@]}"; do
  nombre=${b%%:*}
  paquete=${b#*:}
  declare -F "${nombre}_$objetivo" >/dev/null || continue
  if [ -n "${PRAC5_BIBLIOTECAS:-}" ] && [[ " $PRAC5_BIBLIOTECAS " != *" $nombre "* ]]; then continue; fi
  arbol=$paquete
  if [ ! -d "$arbol" ]; then
    arbol=$(scripts/fuentes-debian.sh "$paquete" "$fuentes" 2>"$fuentes/$paquete.log") ||
      falla "traer la fuente" "$fuentes/$paquete.log"
  fi
  sello=$prefijo/.$nombre
  # A library's patch for a target (scripts/<name>-<target>.patch) is a part of it.
  parche=$raiz/scripts/$nombre-$objetivo.patch
  huella=$( { version "$paquete"; compilador; cat "$esta"; [ ! -f "$parche" ] || cat "$parche"; } | sha256sum | cut -c1-16)
  if [ "$(cat "$sello" 2>/dev/null)" = "$huella" ]; then continue; fi
  echo "Compilando $nombre para $objetivo"
  registro=$construccion/deps/$(basename "$prefijo")-$nombre.log
  : >"$registro"
  obra=$construccion/deps/obra-$(basename "$prefijo")/$nombre
  rm -rf "$obra" "$sello"
  "${nombre}_$objetivo"
  rm -rf "$obra"
  echo "$huella" >"$sello"
done

# Allegro and Debian's mingw zlib install no pkg-config file on Windows: these say
# how to link them statically (Allegro with the system libraries it calls). They
# name this prefix, so they are written on every run.
if [ "$objetivo" = windows ]; then
  cat >"$prefijo/lib/pkgconfig/allegro.pc" <<FIN
prefix=$prefijo
Name: allegro
Description: Allegro 4.4, static, for Windows
Version: 4.4
Cflags: -I\${prefix}/include -DALLEGRO_STATICLINK -DALLEGRO_NO_MAGIC_MAIN
Libs: -L\${prefix}/lib -lalleg -lddraw -ldxguid -ldinput -ldsound -lwinmm -lole32 -lgdi32 -luser32 -lkernel32
FIN
  cat >"$prefijo/lib/pkgconfig/zlib.pc" <<FIN
Name: zlib
Description: zlib from libz-mingw-w64-dev
Version: 1.2
Libs: -lz
FIN
fi
