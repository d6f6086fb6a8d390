#!/usr/bin/env bash
# Installs, on a Debian machine, whatever the build and the tests need and is not
# there yet. Needs root (or sudo) only when something is missing.
set -euo pipefail

paquetes=(
  cmake g++ make pkg-config
  liballegro4-dev libsdl2-dev
  unifont
  libgtest-dev libbenchmark-dev
  xvfb libxtst-dev x11-utils xdotool desktop-file-utils
  clang libclang-rt-14-dev
)

faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done

if [ ${#faltan[@]} -eq 0 ]; then
  exit 0
fi

echo "Instalando: ${faltan[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${faltan[@]}"
