#!/usr/bin/env bash
# Makes the README's screenshots: drives the real program under a private X server
# with xdotool, takes the screens with the program's own capture keys (left
# Control + left Shift + T) and converts the PCX captures to PNG in docs/.
#   scripts/capturas.sh [build folder]      (default: build)
# Needs xvfb, xdotool and imagemagick.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$raiz/build"}
cmake -S "$raiz" -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target prac5 recursos dibujos >/dev/null

trabajo=$(mktemp -d /tmp/prac5-capturas.XXXXXX)
xvfb=""
programa=""
fin() {
  [ -n "$programa" ] && kill "$programa" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$trabajo"
}
trap fin EXIT
cp -r "$build/run/." "$trabajo/"
rm -f "$trabajo"/capt*.pcx

for n in $(seq 400 499); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { export DISPLAY=":$n"; break; }
done
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

(cd "$trabajo" && exec ./prac5) &
programa=$!

clic() {  # x y: a press held a moment, after the screen has settled
  sleep 0.3
  xdotool mousemove "$1" "$2" sleep 0.03 mousedown 1 sleep 0.05 mouseup 1
}
escribe() {  # text, then Enter
  sleep 0.2
  xdotool type --delay 40 "$1"
  xdotool key Return
}
capturas=0
captura() {  # name: the program's own capture, converted to docs/<name>.png
  sleep 0.4
  xdotool mousemove 636 476   # inside the window, which has the keyboard under the pointer
  xdotool keydown Control_L keydown Shift_L keydown t
  sleep 0.05
  xdotool keyup t keyup Shift_L keyup Control_L
  local f
  f=$(printf "%s/capt%04d.pcx" "$trabajo" "$capturas")
  for _ in $(seq 100); do [ -s "$f" ] && break; sleep 0.05; done
  sleep 0.2
  convert "$f" "$raiz/docs/$1.png"
  capturas=$((capturas + 1))
  echo "docs/$1.png"
}
campo() {  # x y value: one value of the coordinate form
  clic "$1" "$2"
  escribe "$3"
}

mkdir -p "$raiz/docs"
sleep 1.5
captura titulo
clic 320 300            # past the title
clic 320 237            # "640 x 480"
sleep 0.5
captura pantalla-principal

# 1ª Parte: window (100, 60)-(420, 300), segment (30, 340)-(520, 20).
clic 40 458
campo 266 192 100; campo 374 192 60
campo 266 214 420; campo 374 214 300
campo 266 274 30;  campo 374 274 340
campo 266 296 520; campo 374 296 20
captura recorte-formulario
clic 320 340            # "Aceptar": the segment as entered
captura recorte-antes
clic 300 200            # the clipped segment
captura recorte-despues

# 2ª Parte: the house, mapped with deformation into (60, 60)-(500, 360).
clic 120 458
escribe dibujos/casa.txt
campo 266 192 60;  campo 374 192 60
campo 266 214 500; campo 374 214 360
clic 320 264            # "Sin Deformación"
clic 300 200
captura vision-sin-deformacion
clic 120 458
escribe dibujos/casa.txt
clic 320 292            # "Con Deformación"
clic 300 200
captura vision-con-deformacion

clic 600 458            # "Autores"
sleep 0.5
captura autores
clic 300 200

xdotool keydown Control_L keydown Shift_L keydown Escape
sleep 0.1
xdotool keyup Escape keyup Shift_L keyup Control_L
wait "$programa" && programa=""
