#!/usr/bin/env bash
# Brings Debian's own source of a package into a cache folder, once:
#   scripts/fuentes-debian.sh PAQUETE CARPETA
# prints the path of the unpacked source tree (CARPETA/<paquete>.d/arbol). The
# source entries (deb-src) are those of the repositories the machine already
# uses, derived from its own apt configuration and added only when missing.
set -euo pipefail
paquete=$1
carpeta=$2
mkdir -p "$carpeta"
carpeta=$(cd "$carpeta" && pwd)  # the tree's path is recorded whole, whoever asks from where

# A stamp file records the unpacked tree of each package once it is whole.
if [ -f "$carpeta/.$paquete" ] && [ -d "$(cat "$carpeta/.$paquete")" ]; then
  cat "$carpeta/.$paquete"
  exit 0
fi

como=()
[ "$(id -u)" -ne 0 ] && como=(sudo)

# Source entries: one deb-src for every deb entry the machine has, in the same
# format (deb822 .sources files or one-line .list entries).
hay_fuentes() {
  grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/ 2>/dev/null
}
if ! hay_fuentes; then
  nuevo=/etc/apt/sources.list.d/prac5-fuentes
  tmp=$(mktemp)
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed -n '/^Types:/,$p' "$f" | sed 's/^Types:.*$/Types: deb-src/' >>"$tmp"
    echo >>"$tmp"
  done
  if [ -s "$tmp" ]; then
    "${como[@]}" install -m 644 "$tmp" "$nuevo.sources"
  fi
  : >"$tmp"
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n 's/^deb \(.*\)$/deb-src \1/p' "$f" >>"$tmp"
  done
  if [ -s "$tmp" ]; then
    "${como[@]}" install -m 644 "$tmp" "$nuevo.list"
  fi
  rm -f "$tmp"
  "${como[@]}" apt-get update -qq
fi

# Each version the archive lists, newest first, until one comes whole; a mirror
# may lack a version's Debian files, so where only the original tarball came it is
# unpacked as it is (the program needs no Debian patch of these libraries).
fuente=$(apt-cache showsrc "$paquete" | sed -n 's/^Package: //p' | head -n 1)
[ -n "$fuente" ] || { echo "No hay fuente de $paquete en las fuentes de apt" >&2; exit 1; }
destino="$carpeta/$paquete.d"
rm -rf "$destino"
mkdir -p "$destino"
for v in $(apt-cache showsrc "$paquete" | sed -n 's/^Version: //p' | sort -rV -u); do
  (cd "$destino" && apt-get source -qq --download-only "$paquete=$v" >/dev/null 2>&1) || true
  u=${v#*:}; u=${u%-*}
  dsc=$(ls "$destino"/"${fuente}_${v#*:}".dsc 2>/dev/null || true)
  if [ -n "$dsc" ] && (cd "$destino" && dpkg-source -q -x --no-check "$(basename "$dsc")" arbol >/dev/null 2>&1); then
    break
  fi
  orig=$(ls "$destino"/"${fuente}_${u}".orig.tar.* 2>/dev/null | head -n 1 || true)
  if [ -n "$orig" ]; then
    mkdir -p "$destino/arbol"
    tar -xf "$orig" -C "$destino/arbol" --strip-components=1
    break
  fi
done
[ -d "$destino/arbol" ] || { echo "No se pudo traer la fuente de $paquete" >&2; exit 1; }
echo "$destino/arbol" >"$carpeta/.$paquete"
echo "$destino/arbol"
