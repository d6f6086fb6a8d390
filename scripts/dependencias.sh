#!/usr/bin/env bash
# Installs, on a Debian machine, what is missing:
#   scripts/dependencias.sh            what building, packaging and running need
#   scripts/dependencias.sh --windows  that, and what building the Windows program needs
#   scripts/dependencias.sh --web      that, and what building the web page needs
#   scripts/dependencias.sh --pruebas  all of that, and what the tests need as well
# Add --lista to print the packages instead of installing them. Installing needs
# root, or a user who may use sudo, and only when something is missing.
set -euo pipefail

programa=(
  cmake g++ make pkg-config
  liballegro4-dev libsdl2-dev libpng-dev
  unifont
  dpkg-dev help2man locales gettext
)
windows=(g++-mingw-w64-x86-64 libz-mingw-w64-dev nsis)
web=(emscripten binaryen terser)
pruebas=(
  clang libclang-rt-14-dev
  libgtest-dev libbenchmark-dev libgmp-dev
  xvfb libx11-dev libxtst-dev x11-utils xdotool desktop-file-utils openbox weston
  lintian appstream
  libreoffice-calc-nogui
  "${windows[@]}" wine wine64 unzip
  "${web[@]}" chromium x11-apps
)
# Commands the tests need from whichever package the machine has them (node and npm
# may come from another repository than Debian's): Debian's package only when the
# command is missing.
ordenes=(node:nodejs npm:npm)

conPruebas=0
soloLista=0
paquetes=("${programa[@]}")
for a in "$@"; do
  case "$a" in
    --pruebas) conPruebas=1; paquetes+=("${pruebas[@]}") ;;
    --windows) paquetes+=("${windows[@]}") ;;
    --web) paquetes+=("${web[@]}") ;;
    --lista) soloLista=1 ;;
    *) echo "Uso: $0 [--windows] [--web] [--pruebas] [--lista]" >&2; exit 2 ;;
  esac
done

if [ "$soloLista" -eq 1 ]; then
  printf '%s\n' "${paquetes[@]}"
  [ "$conPruebas" -eq 1 ] && printf '%s\n' "${ordenes[@]#*:}"
  exit 0
fi

faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if [ "$conPruebas" -eq 1 ]; then
  for o in "${ordenes[@]}"; do
    command -v "${o%%:*}" >/dev/null || faltan+=("${o#*:}")
  done
fi
[ ${#faltan[@]} -eq 0 ] && exit 0

como=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Faltan paquetes (${faltan[*]}) y no hay sudo: instálalos como root con" >&2
    echo "  apt-get install ${faltan[*]}" >&2
    exit 1
  fi
  como=(sudo)
fi
echo "Instalando: ${faltan[*]}"
export DEBIAN_FRONTEND=noninteractive
"${como[@]}" apt-get update -qq
"${como[@]}" apt-get install -y -qq --no-install-recommends "${faltan[@]}"
