#!/usr/bin/env bash
# Builds the Debian package, checks what it holds, unpacks it into a scratch root
# and starts the installed program there once, through its launcher, under a
# private X server: the working folder is prepared and the program runs until
# left Control + left Shift + Esc ends it with 0.
#   prueba_paquete.sh <build folder>
set -euo pipefail
build=$(cd "$1" && pwd)
raiz=$(mktemp -d /tmp/prac5-paquete.XXXXXX)
xvfb=""
limpia() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$raiz"
}
trap limpia EXIT
falla() { echo "FALLO: $*" >&2; exit 1; }

cd "$build"
rm -f prac5_*.deb
cpack -G DEB >/dev/null
deb=$(ls prac5_*.deb)
contenido=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/prac5 ./usr/libexec/prac5/prac5 ./usr/share/prac5/MAC_OS.fnt \
         ./usr/share/prac5/iconos.pcx ./usr/share/prac5/prac5.pcx \
         ./usr/share/prac5/dibujos/casa.txt ./usr/share/applications/prac5.desktop \
         ./usr/share/icons/hicolor/48x48/apps/prac5.png; do
  grep -qxF "$f" <<<"$contenido" || falla "el paquete no lleva $f"
done
dpkg-deb -f "$deb" Depends | grep -q "liballegro4.4" || falla "falta la dependencia de Allegro"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$build/../resources/escritorio/prac5.desktop" 2>/dev/null ||
    desktop-file-validate "$(dirname "$0")/../../resources/escritorio/prac5.desktop"
fi

dpkg-deb -x "$deb" "$raiz/sistema"
mkdir -p "$raiz/casa"

# A free display number for a private server.
for n in $(seq 300 399); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { pantalla=":$n"; break; }
done
Xvfb "$pantalla" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do xdpyinfo -display "$pantalla" >/dev/null 2>&1 && break; sleep 0.05; done

HOME="$raiz/casa" DISPLAY="$pantalla" "$raiz/sistema/usr/bin/prac5" >"$raiz/salida" 2>&1 &
programa=$!
for _ in $(seq 200); do
  xwininfo -display "$pantalla" -root -tree 2>/dev/null | grep -q "640x480" && break
  sleep 0.05
done
kill -0 "$programa" 2>/dev/null || falla "el programa instalado no arranca: $(cat "$raiz/salida")"
trabajo="$raiz/casa/prac5"
[ -L "$trabajo/MAC_OS.fnt" ] || falla "el lanzador no enlaza los recursos"
[ -f "$trabajo/dibujos/casa.txt" ] || falla "el lanzador no copia los dibujos"
sleep 0.3
DISPLAY="$pantalla" xdotool keydown Control_L keydown Shift_L keydown Escape
sleep 0.1
DISPLAY="$pantalla" xdotool keyup Escape keyup Shift_L keyup Control_L
codigo=0
for _ in $(seq 100); do kill -0 "$programa" 2>/dev/null || break; sleep 0.05; done
wait "$programa" || codigo=$?
[ "$codigo" -eq 0 ] || falla "el programa instalado terminó con $codigo: $(cat "$raiz/salida")"
[ ! -s "$raiz/salida" ] || falla "salida inesperada: $(cat "$raiz/salida")"
echo "paquete correcto: $deb"
