#!/usr/bin/env bash
# Makes the README's and the manual's screenshots: drives the real program under a
# private X server with xdotool, takes the screens with the program's own capture
# keys (left Control + left Shift + T) and copies the PNG twin of each capture to
# docs/.
#   scripts/capturas.sh [build folder]      (default: build)
# Needs xvfb and xdotool.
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

arranca() {  # arguments: the program started in the working folder, past its title
  (cd "$trabajo" && exec ./prac5 "$@") &
  programa=$!
  ventana=""
  for _ in $(seq 100); do
    ventana=$(xdotool search --pid "$programa" 2>/dev/null | head -1) && [ -n "$ventana" ] && break
    sleep 0.05
  done
  sleep 1.5
}
termina() {  # the emergency exit, and the wait for it
  xdotool keydown Control_L keydown Shift_L keydown Escape
  sleep 0.1
  xdotool keyup Escape keyup Shift_L keyup Control_L
  wait "$programa" && programa=""
}
# Positions are the program window's own, wherever the window sits.
clic() {  # x y [button]: a press held a moment, after the screen has settled
  sleep 0.3
  xdotool mousemove --window "$ventana" "$1" "$2" sleep 0.03 mousedown "${3:-1}" sleep 0.05 mouseup "${3:-1}"
}
escribe() {  # text, then Enter
  sleep 0.2
  xdotool type --delay 40 "$1"
  xdotool key Return
}
capturas=0
captura() {  # name: the program's own capture, converted to docs/<name>.png
  sleep 0.4
  xdotool mousemove --window "$ventana" 636 476   # inside the window, which has the keyboard under the pointer
  xdotool keydown Control_L keydown Shift_L keydown t
  sleep 0.05
  xdotool keyup t keyup Shift_L keyup Control_L
  local f
  f=$(printf "%s/capt%04d.pcx" "$trabajo" "$capturas")
  for _ in $(seq 100); do [ -s "${f%.pcx}.png" ] && break; sleep 0.05; done
  sleep 0.2
  cp "${f%.pcx}.png" "$raiz/docs/$1.png"
  capturas=$((capturas + 1))
  echo "docs/$1.png"
}
campo() {  # x y value: one value of the coordinate form
  clic "$1" "$2"
  escribe "$3"
}
formulario() {  # the form's four points, by rows (x y each): window corners, then segment ends
  campo 266 192 "$1"; campo 374 192 "$2"
  campo 266 214 "$3"; campo 374 214 "$4"
  campo 266 274 "$5"; campo 374 274 "$6"
  campo 266 296 "$7"; campo 374 296 "$8"
}
principal() {  # past the title and the resolution dialog ("640 x 480")
  clic 320 300; sleep 1; clic 320 237; sleep 0.5
}

mkdir -p "$raiz/docs"
arranca
captura titulo
clic 320 300            # past the title
sleep 1
clic 320 237            # "640 x 480"
sleep 0.5
captura pantalla-principal

# 1ª Parte: window (100, 60)-(420, 300), segment (30, 340)-(520, 20).
clic 40 458
formulario 100 60 420 300 30 340 520 20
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

termina

# The step mode (the manual's "Paso a paso"): the segment (0, 100)-(400, 150)
# against (100, 50)-(300, 200), its regions and its first pass; the house's factors.
arranca --pasos
principal
clic 40 458
formulario 100 50 300 200 0 100 400 150
clic 320 340            # "Aceptar": the regions
captura pasos-regiones
clic 500 60             # the first pass
captura pasos-pasada
clic 500 60; clic 500 60; clic 500 60
sleep 0.5
# A small window near the corner leaves room for the whole listing.
clic 40 458
formulario 40 30 160 110 10 70 220 90
clic 320 340
clic 500 300
captura pasos-pasada-cerca
clic 500 300; clic 500 300; clic 500 300
sleep 0.5
clic 120 458
escribe dibujos/casa.txt
sleep 1
campo 266 214 500; campo 374 214 360   # the second corner first: no corner may equal the other
campo 266 192 300; campo 374 192 60
clic 320 264            # "Sin Deformación"
clic 500 60; clic 500 60
captura pasos-factores
termina

# The practice mode: the same segment, E2's code answered wrong twice: the right
# one and its reason. Then, again, both codes right and the next question.
arranca --practica --alumno Ana
principal
clic 40 458
formulario 100 50 300 200 0 100 400 150
clic 320 340            # "Aceptar"
escribe 1000            # E1's code, right
clic 160 328            # "Seguir"
escribe 0101            # E2's, wrong
escribe 0101            # and wrong at the second try
captura practica-error
termina
arranca --practica --alumno Ana
principal
clic 40 458
formulario 100 50 300 200 0 100 400 150
clic 320 340
escribe 1000; clic 160 328
escribe 0100; clic 160 328
clic 500 60             # past the first step
captura practica-pregunta
termina

# A segment inside the window, answered right to the end: the score.
arranca --practica --alumno Ana
principal
clic 40 458
formulario 100 50 300 200 150 100 250 150
clic 320 340
escribe 0000; clic 160 328
escribe 0000; clic 160 328
clic 500 60             # past the first step
clic 167 328            # "Aceptar"
clic 160 344            # "Seguir"
clic 500 60             # past the last step
captura practica-fin
termina
