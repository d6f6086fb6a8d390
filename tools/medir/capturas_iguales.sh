#!/usr/bin/env bash
# Compares two builds of the program capture by capture: drives both through the
# same flows, each under private X servers with xdotool, takes the program's own
# captures (left Control + left Shift + T, PCX) and compares each pair byte for
# byte. Prints every pair that differs, with its first differing pixel; exit 0
# only when every capture of one build is the same file as the other's.
#   tools/medir/capturas_iguales.sh ANTES DESPUES
# ANTES and DESPUES are build folders (their run/ is used) or ready-to-run folders
# (holding prac5, its resources and dibujos/), e.g.
#   tools/medir/capturas_iguales.sh /work/wt/base/build build
# With CAPTURAS_GUARDA=folder the captures (PCX, and their PNG twins to look at)
# are copied there, one folder per build and group of flows (antes-640,
# despues-640, ...); without, they are kept only when some pair differs (the
# folder is named at the end).
# The flows, at 640 x 480 and 1280 x 1024: the title and the main screen; the
# clipping exercise (form, first picture, result) and the viewing one (prompt,
# form, both deformations' first pictures and results); the screen after the
# authors (whose box is animated: not captured itself); the step mode (steps of
# each exercise with the listing); the practice (a code question, a right and a
# wrong answer's verdicts, a choice, the end panel); and at 640 x 480 a sheet and
# the clipping exercise in English. The groups run side by side, each on its own
# X server: about 15 s on an idle machine.
# Every input waits for the program's echo (it has handled it and waits again) and
# every capture for its file: no fixed pauses.
# A tool for comparing builds by hand (a change that must not move a pixel), not
# part of ./test.sh. Needs Xvfb, xdotool and a C++ compiler with Xlib's headers.
set -euo pipefail
aqui=$(cd "$(dirname "$0")" && pwd)

carpetaRun() {  # a build folder or a ready-to-run folder: the latter
  if [ -x "$1/run/prac5" ]; then (cd "$1/run" && pwd)
  elif [ -x "$1/prac5" ]; then (cd "$1" && pwd)
  else echo "capturas_iguales: no hay prac5 en $1 ni en $1/run" >&2; exit 2
  fi
}
[ $# -eq 2 ] || { sed -n 2,12p "$0" >&2; exit 2; }
antes=$(carpetaRun "$1")
despues=$(carpetaRun "$2")

inicio=$SECONDS
trabajo=$(mktemp -d /tmp/prac5-capturas-iguales.XXXXXX)
ayuda="$trabajo/capturas_ayuda"
c++ -std=c++17 -O1 -o "$ayuda" "$aqui/capturas_ayuda.cpp" -lX11

# ------------------------------------------------------------------ one lane
# A lane is one build's run of one group of flows on its own X server; its
# captures go to $trabajo/<build>/<name>.pcx. Everything below runs in a lane.

falla() {
  echo "capturas_iguales: $carril: $*" >&2
  [ -n "${programa:-}" ] && { echo "--- lo que imprimió:" >&2; cat "${dir:-}/salida.txt" >&2 || true; }
  exit 1
}
espera() {  # the program has handled all input so far, shown it and waits again
  eco=$((eco + 1))
  "$ayuda" eco "$dir/eco.txt" "$eco" || falla "sin eco tras: $ultimo"
}
ventana() { ventanaId=$(xdotool search --sync --pid "$programa" --onlyvisible 2>/dev/null | tail -1); }
arranca() {  # options: a fresh copy of the ready-to-run folder, the program started there
  dir=$(mktemp -d "$trabajo/$carril.XXXX")
  cp -r "$run/." "$dir/carpeta"
  rm -f "$dir"/carpeta/capt*
  mkdir -p "$dir/casa"
  [ -n "${hoja:-}" ] && printf '%s' "$hoja" >"$dir/carpeta/hoja.txt"
  : >"$dir/eco.txt"
  (cd "$dir/carpeta" && exec env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME="$dir/casa" \
    XDG_CONFIG_HOME="$dir/casa" XDG_DATA_HOME="$dir/casa" LANGUAGE=es SDL_AUDIODRIVER=dummy \
    PRAC5_ECO="$dir/eco.txt" ./prac5 --escala 1 "$@" >"$dir/salida.txt" 2>&1) &
  programa=$!
  ultimo="arranque $*"
  capturas=0
  W=640 H=480
  ventana
  espera
}
termina() {  # the emergency exit, and the wait for it
  xdotool keydown Control_L keydown Shift_L keydown Escape keyup Escape keyup Shift_L keyup Control_L
  wait "$programa" || true
  programa=""
}
mueve() { xdotool mousemove --window "$ventanaId" "$1" "$2"; }
clic() {  # x y: press and release, each handled before the next
  ultimo="clic $1 $2"
  mueve "$1" "$2"; espera
  xdotool mousedown 1; espera
  xdotool mouseup 1; espera
}
escribe() {  # text, then Enter
  ultimo="escribe $1"
  xdotool type --delay 15 "$1"
  xdotool key Return
  espera
}
captura() {  # name: the program's own capture, kept as <name>.pcx
  ultimo="captura $1"
  mueve $((W - 4)) $((H - 4)); espera
  xdotool keydown Control_L keydown Shift_L keydown t keyup t keyup Shift_L keyup Control_L
  local f k
  f=$(printf "%s/carpeta/capt%04d" "$dir" "$capturas")
  for k in $(seq 2000); do [ -s "$f.png" ] && break; sleep 0.01; done
  [ -s "$f.png" ] || falla "la captura $1 no aparece"
  espera
  mv "$f.pcx" "$salida/$1.pcx"
  mv "$f.png" "$salida/$1.png"
  capturas=$((capturas + 1))
}
# Positions by the mode's size: the form and boxes are centred, the menu at the foot.
modo() {  # the click on the title, then the mode's row in the resolution dialog
  clic 320 240
  case "$1" in 640) clic 320 236 ;; 1280) clic 320 311; W=1280 H=1024 ;; esac
  ventana
}
cx() { echo $((W / 2 + $1)); }
cy() { echo $((H / 2 + $1)); }
menu() { clic "$1" $((H - 22)); }   # x of a menu button: 40 "1ª Parte", 120 "2ª Parte"
campo() { clic "$(cx "$1")" "$(cy "$2")"; escribe "$3"; }
formulario() {  # the form's rows (x y each): window corners, then the segment's ends
  campo -54 -48 "$1"; campo 54 -48 "$2"
  campo -54 -26 "$3"; campo 54 -26 "$4"
  campo -54 34 "$5"; campo 54 34 "$6"
  campo -54 56 "$7"; campo 54 56 "$8"
}
aceptar() { clic "$(cx 0)" "$(cy 100)"; }

# ------------------------------------------------------------------ the flows

ejercicios() {  # $1: mode (640 or 1280); the plain program
  local m=$1
  arranca
  captura "$m-titulo"
  modo "$m"
  captura "$m-principal"
  menu 40
  formulario 100 60 420 300 30 340 520 20
  captura "$m-recorte-formulario"
  aceptar
  captura "$m-recorte-antes"
  clic 300 200
  captura "$m-recorte-despues"
  menu 120
  captura "$m-vision-pide"
  escribe dibujos/casa.txt
  captura "$m-vision-formulario"
  campo -54 -48 60; campo 54 -48 60
  campo -54 -26 500; campo 54 -26 360
  clic "$(cx 0)" "$(cy 24)"        # "Sin Deformación"
  captura "$m-vision-sin"
  clic 300 200
  captura "$m-vision-sin-resultado"
  menu 120
  escribe dibujos/casa.txt
  clic "$(cx 0)" "$(cy 52)"        # "Con Deformación"
  captura "$m-vision-con"
  clic 300 200
  captura "$m-vision-con-resultado"
  menu $((W - 40))                 # "Autores": animated, so not captured
  clic 300 200
  captura "$m-final"
  termina
}

pasos() {
  local m=$1 i
  arranca --pasos
  modo "$m"
  menu 40
  formulario 100 50 300 200 0 100 400 150
  aceptar
  captura "$m-pasos-regiones"
  for i in 1 2 3 4 5 6; do clic 500 60; captura "$m-pasos-recorte-$i"; done
  menu 40
  formulario 40 30 160 110 10 70 220 90
  aceptar
  for i in 1 2 3 4 5; do clic 500 300; captura "$m-pasos-cerca-$i"; done
  menu 120
  escribe dibujos/casa.txt
  campo -54 -26 500; campo 54 -26 360
  campo -54 -48 300; campo 54 -48 60
  clic "$(cx 0)" "$(cy 24)"        # "Sin Deformación"
  for i in 1 2 3 4; do clic 500 60; captura "$m-pasos-vision-$i"; done
  termina
}

practica() {
  # "Seguir" under a verdict, under a wrong one's reason, "Aceptar" and "Seguir"
  # of the inside segment: the panel stands where it leaves the segment in sight,
  # elsewhere at 1280 x 1024.
  local m=$1 seguir=(160 328) seguirE=(162 360) aceptarP=(167 328) seguirP=(160 344)
  [ "$m" = 1280 ] && seguir=(802 871) seguirE=(802 904) aceptarP=(802 871) seguirP=(802 887)
  arranca --practica --alumno Ana
  modo "$m"
  menu 40
  formulario 100 50 300 200 0 100 400 150
  aceptar
  captura "$m-practica-pregunta"
  escribe 1000
  captura "$m-practica-correcto"
  clic "${seguir[@]}"
  escribe 0101
  escribe 0101
  captura "$m-practica-error"
  clic "${seguirE[@]}"
  clic 500 60
  captura "$m-practica-eleccion"
  termina
  # A segment inside the window, answered right to the end: the score.
  arranca --practica --alumno Ana
  modo "$m"
  menu 40
  formulario 100 50 300 200 150 100 250 150
  aceptar
  escribe 0000; clic "${seguir[@]}"
  escribe 0000; clic "${seguir[@]}"
  clic 500 60
  captura "$m-practica-dentro"
  clic "${aceptarP[@]}"
  captura "$m-practica-aceptado"
  clic "${seguirP[@]}"
  clic 500 60
  captura "$m-practica-fin"
  termina
}

hojaYIngles() {
  hoja=$'recorte ventana 300 200 100 50 segmento 20 20 400,5 300\nvision ventana 200 100 400 400 dibujo dibujos/casa.txt sin\n'
  arranca --hoja hoja.txt
  modo 640
  captura 640-hoja-principal
  menu 40
  captura 640-hoja-recorte
  aceptar
  clic 300 200
  menu 120
  captura 640-hoja-vision
  clic "$(cx 0)" "$(cy 24)"
  clic 300 200
  captura 640-hoja-terminada
  termina
  hoja=""
  arranca --idioma en
  captura 640-en-titulo
  modo 640
  captura 640-en-principal
  menu 40
  formulario 100 60 420 300 30 340 520 20
  captura 640-en-recorte-formulario
  aceptar
  clic 300 200
  captura 640-en-recorte-despues
  termina
}

finCarril() {
  [ -n "${programa:-}" ] && kill "$programa" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  rmdir "$cerrojo"
}
carril() {  # build name, its run folder, the flows
  carril=$1 run=$2
  shift 2
  salida="$trabajo/$carril"
  mkdir -p "$salida"
  local n
  for n in $(seq 400 499); do
    mkdir "/tmp/prac5-capturas-iguales-X$n.cerrojo" 2>/dev/null || continue
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
    rmdir "/tmp/prac5-capturas-iguales-X$n.cerrojo"
  done
  export DISPLAY=":$n"
  cerrojo="/tmp/prac5-capturas-iguales-X$n.cerrojo"
  Xvfb "$DISPLAY" -screen 0 1600x1200x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb=$!
  trap finCarril EXIT
  local k
  for k in $(seq 500); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.01; done
  eco=0 programa="" hoja=""
  local f
  for f in "$@"; do $f; done
}

# ------------------------------------------------------------------ the run

lineas=()
fin() {
  local p
  for p in "${lineas[@]}"; do kill "$p" 2>/dev/null || true; done
  if [ -n "${guarda:-}" ]; then echo "capturas en $guarda" >&2; else rm -rf "$trabajo"; fi
}
trap fin EXIT
guarda=""
for b in antes despues; do
  [ $b = antes ] && r=$antes || r=$despues
  ( carril "$b-640" "$r" "ejercicios 640" "pasos 640" ) &
  lineas+=($!)
  ( carril "$b-1280" "$r" "ejercicios 1280" "pasos 1280" ) &
  lineas+=($!)
  ( carril "$b-otros" "$r" "practica 640" "practica 1280" hojaYIngles ) &
  lineas+=($!)
done
fallo=0
for p in "${lineas[@]}"; do wait "$p" || fallo=1; done
lineas=()
[ $fallo -eq 0 ] || { guarda=$trabajo; echo "capturas_iguales: un recorrido no terminó" >&2; exit 2; }

distintas=0 total=0
for a in "$trabajo"/antes-*/*.pcx; do
  nombre=$(basename "$a")
  carpeta=$(basename "$(dirname "$a")")
  d="$trabajo/despues-${carpeta#antes-}/$nombre"
  total=$((total + 1))
  if [ ! -e "$d" ]; then
    echo "${nombre%.pcx}: falta en $2"; distintas=$((distintas + 1))
  elif ! cmp -s "$a" "$d"; then
    echo "${nombre%.pcx}: $("$ayuda" compara "$a" "$d")"; distintas=$((distintas + 1))
  fi
done
for d in "$trabajo"/despues-*/*.pcx; do
  carpeta=$(basename "$(dirname "$d")")
  [ -e "$trabajo/antes-${carpeta#despues-}/$(basename "$d")" ] || { echo "$(basename "$d" .pcx): falta en $1"; distintas=$((distintas + 1)); }
done
echo "$total capturas, $distintas distintas ($((SECONDS - inicio)) s)"
[ -n "${CAPTURAS_GUARDA:-}" ] && { mkdir -p "$CAPTURAS_GUARDA"; cp -r "$trabajo"/antes-* "$trabajo"/despues-* "$CAPTURAS_GUARDA"/; }
[ $distintas -eq 0 ] || { guarda=$trabajo; exit 1; }
