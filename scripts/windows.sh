#!/usr/bin/env bash
# Builds the Windows program on this Debian machine, with mingw-w64:
#   scripts/windows.sh            the libraries (once), prac5.exe, its tests, the installer and the zip
#   scripts/windows.sh --pruebas  that, and runs the tests under wine
# The libraries come from scripts/bibliotecas.sh (into build/deps/mingw); the
# program and its packages go to build/windows/. PRAC5_TRABAJOS: parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$PWD
construccion=${PRAC5_CONSTRUCCION:-$raiz/build}
prefijo=$construccion/deps/mingw
destino=$construccion/windows
trabajos=${PRAC5_TRABAJOS:-$(nproc)}
toolchain=$raiz/cmake/mingw-w64.cmake

case "$*" in
  "") conPruebas=0 ;;
  --pruebas) conPruebas=1 ;;
  *) echo "Uso: $0 [--pruebas]" >&2; exit 2 ;;
esac

scripts/bibliotecas.sh windows "$@"

# The resource files come from the Linux build, which has the generators.
if [ ! -f "$construccion/CMakeCache.txt" ]; then
  cmake -S . -B "$construccion" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# One build of that folder at a time: the web page's and the Windows program's
# may be made side by side (test.sh does).
flock "$construccion/.recursos" cmake --build "$construccion" -j"$trabajos" --target recursos icono_windows >/dev/null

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
  -DCMAKE_CXX_FLAGS="-Wno-error=restrict" -DCMAKE_CROSSCOMPILING_EMULATOR="$raiz/tests/windows/wine-unitaria.sh" \
  -DCMAKE_BUILD_TYPE=Release -DPRAC5_RECURSOS_NATIVOS="$construccion" -DPRAC5_ERRORES=ON \
  $([ "$conPruebas" -eq 1 ] && echo -DPRAC5_PRUEBAS=ON -DPRAC5_FUZZ=OFF || echo -DPRAC5_PRUEBAS=OFF) \
  -DPRAC5_E2E=OFF -DPRAC5_BENCH=OFF >/dev/null
# wine's own folder for the unit tests (and the end-to-end ones of the Linux build),
# made once: quiet, without the .NET and HTML engines it would offer to fetch.
export WINEPREFIX="$destino/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ "$conPruebas" -eq 1 ] && [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot -i
fi
cmake --build "$destino" -j"$trabajos"
(cd "$destino" && cpack -G "NSIS;ZIP" >/dev/null)
ls -l "$destino"/prac5-*-windows.exe "$destino"/prac5-*-windows.zip | awk '{print $5, $NF}'

# The unit tests, each run under wine.
if [ "$conPruebas" -eq 1 ]; then
  ctest --test-dir "$destino" --output-on-failure -j"$trabajos"
fi
