#!/usr/bin/env bash
# Builds the Debian package, checks what it holds, unpacks it into a scratch root
# and starts the installed program there once, through its launcher, under a
# private X server: the working folder is prepared and the program runs until
# left Control + left Shift + Esc ends it with 0.
#   prueba_paquete.sh <build folder>
set -euo pipefail
build=$(cd "$1" && pwd)
fuente=$(cd "$(dirname "$0")/../.." && pwd)
raiz=$(mktemp -d /tmp/prac5-paquete.XXXXXX)
xvfb=""
limpia() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$raiz"
}
trap limpia EXIT
falla() { echo "FALLO: $*" >&2; exit 1; }
# Waits (up to 10 s) until the process rests in its wait for input: its main thread
# asleep, none of its threads running or waiting for a processor, and none using
# the processor for 40 ms (a wait paced by the clock would). It has then shown its
# window and reads its input.
reposa() {
  local pid=$1 antes="" desde=0 ahora estados t
  for _ in $(seq 1000); do
    ahora=$(cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {print s + 0}')
    estados=$(sed 's/.*) //' /proc/"$pid"/task/*/stat 2>/dev/null | cut -c1 | tr -d '\n')
    t=$(date +%s%N)
    if [ "$(sed 's/.*) //' /proc/"$pid"/stat 2>/dev/null | cut -c1)" != S ] || [[ "$estados" == *[RD]* ]] ||
       [ "$ahora" != "$antes" ]; then
      antes=$ahora
      desde=$t
    elif [ $((t - desde)) -ge 40000000 ]; then
      return 0
    fi
    sleep 0.01  # the spacing of the looks
  done
  return 1
}

cd "$build"
rm -f prac5_*.deb
empaquetado=$(cpack -G DEB 2>&1) || falla "cpack no hace el paquete: $empaquetado"
deb=$(ls prac5_*.deb)
contenido=$(dpkg-deb -c "$deb" | awk '{print $6}')
iconos=""
for t in 16 24 32 48 64 128 256; do iconos+=" ./usr/share/icons/hicolor/${t}x${t}/apps/prac5.png"; done
for f in ./usr/bin/prac5 ./usr/libexec/prac5/prac5 ./usr/share/prac5/MAC_OS.fnt \
         ./usr/share/prac5/iconos.pcx ./usr/share/prac5/prac5.pcx ./usr/share/prac5/en.mo \
         ./usr/share/prac5/dibujos/casa.txt ./usr/share/applications/prac5.desktop \
         ./usr/share/doc/prac5/copyright ./usr/share/doc/prac5/changelog.gz \
         ./usr/share/doc/prac5/manual.md ./usr/share/man/man1/prac5.1.gz ./usr/share/man/en/man1/prac5.1.gz \
         ./usr/share/metainfo/invalid.zolt.prac5.metainfo.xml $iconos; do
  grep -qxF "$f" <<<"$contenido" || falla "el paquete no lleva $f"
done
dpkg-deb -x "$deb" "$raiz/sistema"
sistema="$raiz/sistema"

# Depends names the package of every library the installed program needs.
depends=$(dpkg-deb -f "$deb" Depends)
nombres=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/[[:space:]]//g' | grep -v '^$')
binario="$sistema/usr/libexec/prac5/prac5"
necesarias=$(readelf -d "$binario" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[ -n "$necesarias" ] || falla "readelf no ve las bibliotecas del programa"
resueltas=$(ldd "$binario")
for lib in $necesarias; do
  ruta=$(awk -v l="$lib" '$1 == l && $2 == "=>" {print $3}' <<<"$resueltas")
  [ -n "$ruta" ] || falla "no se encuentra $lib en esta máquina"
  paquete=""
  # With the merged /usr a library may be known to dpkg under either path.
  for r in "$ruta" "$(readlink -f "$ruta")" "/usr$ruta" "${ruta#/usr}"; do
    paquete=$(dpkg -S "$r" 2>/dev/null | head -1 | cut -d: -f1) && [ -n "$paquete" ] && break
  done
  [ -n "$paquete" ] || falla "ningún paquete instalado da $ruta ($lib)"
  grep -qxF "$paquete" <<<"$nombres" || falla "Depends no lleva $paquete, que da $lib: $depends"
done

# The program is stripped; the documentation is Debian's.
readelf -S "$binario" | grep -q '\.symtab' && falla "el programa instalado no está despojado de símbolos"
head -1 "$sistema/usr/share/doc/prac5/copyright" |
  grep -qxF "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
  falla "copyright no está en el formato de Debian"
# A native package: its changelog is changelog.gz.
cambios="$sistema/usr/share/doc/prac5/changelog.gz"
gzip -t "$cambios" || falla "changelog.gz no es gzip"
# gzip -9n: no time stamp in the header (bytes 4 to 7), best compression (byte 8 = 2).
[ "$(od -An -tx1 -j4 -N5 "$cambios" | tr -d ' ')" = "0000000002" ] ||
  falla "changelog.gz no está hecho con gzip -9n"
zcat "$cambios" | head -1 | grep -q "^prac5 (" || falla "changelog.gz no empieza por prac5"

# A distribution's checker finds nothing to complain about: no error and no
# warning from lintian (an override would need its reason written beside it).
command -v lintian >/dev/null || falla "falta lintian (paquete lintian)"
informe=$(lintian --fail-on error,warning "$deb" 2>&1) || falla "lintian se queja: $informe"
grep -q '^[EW]: ' <<<"$informe" && falla "lintian se queja: $informe"

# The copyright file names the project's licence and keeps the font's own terms.
copyright="$sistema/usr/share/doc/prac5/copyright"
grep -qxF "Copyright: 2026 The Práctica 5 de ZOLT authors" "$copyright" || falla "copyright no nombra a los autores"
grep -qxF "License: Expat" "$copyright" || falla "copyright no lleva la licencia MIT (Expat)"
awk '/^Files: .*MAC_OS.fnt$/ {f = 1} f && /^License:/ {print; exit}' "$copyright" | grep -qxF "License: GPL-2+" ||
  falla "copyright no deja la fuente con los términos de GNU Unifont"

# The AppStream metadata validates without a warning, together with the desktop
# entry it launches (the installed tree), and each screenshot it names is one of
# the project's own. --no-net: the screenshots' host is not looked up.
command -v appstreamcli >/dev/null || falla "falta appstreamcli (paquete appstream)"
metainfo="$sistema/usr/share/metainfo/invalid.zolt.prac5.metainfo.xml"
validacion=$(appstreamcli validate-tree --no-net "$sistema" 2>&1) || falla "appstreamcli no la valida: $validacion"
grep -qF "invalid.zolt.prac5.metainfo.xml" <<<"$validacion" || falla "appstreamcli no ve la metainformación: $validacion"
grep -qE '^ *[EW]: ' <<<"$validacion" && falla "appstreamcli avisa: $validacion"
capturas=$(grep -o '<image>[^<]*</image>' "$metainfo" | sed -E 's|<image>.*/([^/<]*)</image>|\1|')
[ -n "$capturas" ] || falla "la metainformación no lleva capturas"
for c in $capturas; do
  [ -f "$fuente/docs/$c" ] || falla "la metainformación nombra una captura que no existe: $c"
done

# The manual page: Spanish, clean for man, every option of --help and the
# hand-written sections.
pagina="$sistema/usr/share/man/man1/prac5.1.gz"
[ "$(od -An -tx1 -j4 -N5 "$pagina" | tr -d ' ')" = "0000000002" ] || falla "prac5.1.gz no está hecho con gzip -9n"
avisos=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$pagina" 2>&1 >/dev/null) || falla "man no la lee: $avisos"
[ -z "$avisos" ] && texto=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$pagina" 2>/dev/null) ||
  falla "man avisa de la página: $avisos"
for seccion in NOMBRE SINOPSIS DESCRIPCIÓN OPCIONES EJERCICIOS "ARCHIVOS DE DIBUJO" "PASO A PASO" \
               "CAPTURAS Y TECLAS" "ESTADO DE SALIDA" ARCHIVOS; do
  grep -qx "$seccion" <<<"$texto" || falla "la página de manual no tiene la sección $seccion"
done
grep -q "prac5 - recorte de segmentos y transformación de visión" <<<"$texto" ||
  falla "la página de manual no empieza por su nombre"
for o in $("$sistema/usr/libexec/prac5/prac5" --help | grep -o '^  --[a-z-]*'); do
  grep -qE "^ +$o( |$)" <<<"$texto" || falla "la página de manual no explica $o"
done

# The user's manual shows only pictures it carries beside it.
manual="$sistema/usr/share/doc/prac5/manual.md"
imagenes=$(grep -o '](\([^)]*\.png\))' "$manual" | sed 's/^](//; s/)$//' | sort -u)
[ -n "$imagenes" ] || falla "el manual no muestra ninguna captura"
for i in $imagenes; do
  [ -f "$sistema/usr/share/doc/prac5/$i" ] || falla "el manual muestra $i, que el paquete no lleva"
done

# Every icon is a PNG of its own size.
for t in 16 24 32 48 64 128 256; do
  icono="$sistema/usr/share/icons/hicolor/${t}x${t}/apps/prac5.png"
  cabeza=$(od -An -tx1 -N24 "$icono" | tr -d ' \n')
  esperada=$(printf '89504e470d0a1a0a0000000d49484452%08x%08x' "$t" "$t")
  [ "$cabeza" = "$esperada" ] || falla "el icono de ${t}x${t} no es un PNG de ese tamaño"
done

# The desktop entry validates without a word, names the window's class and
# offers the step-by-step and practice modes.
command -v desktop-file-validate >/dev/null || falla "falta desktop-file-validate (paquete desktop-file-utils)"
entrada="$sistema/usr/share/applications/prac5.desktop"
aviso=$(desktop-file-validate "$entrada" 2>&1) || falla "la entrada de escritorio no es válida: $aviso"
[ -z "$aviso" ] || falla "desktop-file-validate avisa: $aviso"
grep -qxF "StartupWMClass=prac5" "$entrada" || falla "la entrada no lleva StartupWMClass=prac5"
grep -qxF "Exec=prac5 --pasos" "$entrada" || falla "la entrada no ofrece el paso a paso"
grep -qxF "Exec=prac5 --practica" "$entrada" || falla "la entrada no ofrece la práctica"
grep -qxF "Name=Práctica 5 de ZOLT" "$entrada" || falla "la entrada no lleva su nombre en español"
grep -qxF "Name[en]=ZOLT Practical 5" "$entrada" || falla "la entrada no lleva su nombre en inglés"
grep -q "^Comment\[en\]=" "$entrada" || falla "la entrada no lleva su comentario en inglés"

# The start command installs only what building and running need.
orden=$(grep -o 'scripts/dependencias\.sh[^;&|]*' "$fuente/run.sh" | head -1)
[ -n "$orden" ] || falla "run.sh no instala sus dependencias con scripts/dependencias.sh"
lista=$(cd "$fuente" && eval "$orden --lista")
for p in clang libclang-rt-14-dev libgtest-dev libbenchmark-dev xvfb libxtst-dev x11-utils xdotool \
         desktop-file-utils openbox weston imagemagick lintian appstream; do
  grep -qxF "$p" <<<"$lista" && falla "la orden de arranque instala $p, que solo piden las pruebas"
done
for p in cmake g++ liballegro4-dev libpng-dev unifont dpkg-dev help2man locales gettext; do
  grep -qxF "$p" <<<"$lista" || falla "la orden de arranque no instala $p"
done

mkdir -p "$raiz/casa"

# The launcher passes its arguments on to the program.
version=$(HOME="$raiz/casa" DISPLAY= "$sistema/usr/bin/prac5" --version) || falla "prac5 --version falla"
grep -q "^prac5 " <<<"$version" || falla "el lanzador no pasa los argumentos: $version"

# The help and the version prepare no folder; one that cannot be written ends
# with a failure, from the program and through the launcher alike.
lanzador="$sistema/usr/bin/prac5"
for o in --help --version; do
  HOME="$raiz/casa" "$lanzador" "$o" >/dev/null || falla "prac5 $o falla"
  for orden in "$lanzador" "$binario"; do
    codigo=0
    HOME="$raiz/casa" "$orden" "$o" >/dev/full 2>"$raiz/errores" || codigo=$?
    [ "$codigo" -ne 0 ] || falla "$orden $o >/dev/full termina con 0"
    grep -qF "prac5: no se puede escribir en la salida estándar: no queda espacio" "$raiz/errores" ||
      falla "$orden $o >/dev/full no dice por qué: $(cat "$raiz/errores")"
  done
done
[ ! -e "$raiz/casa/prac5" ] || falla "--help o --version preparan la carpeta de trabajo"

# The class summary runs in the teacher's own folder, without a display, with the
# installed font for its chart; it prepares no working folder either.
mkdir -p "$raiz/clase"
printf '\357\273\277fecha,alumno,hoja,hoja_ejercicio,hoja_total,semilla,dibujo,ejercicio,datos,pregunta,enunciado,intento,respuesta,valor,correcta,resultado\n2027-01-02 10:00:00,Ana,,,,,,recorte,d,codigo,e,1,r,v,c,bien\n' \
  >"$raiz/clase/ana.csv"
resumen=$(cd "$raiz/clase" && HOME="$raiz/casa" DISPLAY= "$lanzador" --resumen ana.csv) || falla "prac5 --resumen falla"
grep -qxF "Ana,2027-01-02 10:00:00,recorte,,,1,1,0,100.0" <<<"$resumen" || falla "prac5 --resumen no resume: $resumen"
[ -s "$raiz/clase/resumen.png" ] || falla "prac5 --resumen no deja resumen.png en la carpeta del profesor"
[ ! -e "$raiz/casa/prac5" ] || falla "--resumen prepara la carpeta de trabajo"

# A sheet or a case named from the teacher's folder is read from there, though the
# program runs in its working folder: its own fault is said, not that it is missing.
printf 'recorte ventana 1 2 x 4 segmento 1 2 3 4\n' >"$raiz/clase/caso.txt"
for o in --hoja --caso; do
  (cd "$raiz/clase" && HOME="$raiz/casa" DISPLAY= "$lanzador" "$o" caso.txt >/dev/null 2>"$raiz/errores") || true
  grep -qF "no es un número" "$raiz/errores" || falla "prac5 $o caso.txt no lee el de la carpeta del profesor: $(cat "$raiz/errores")"
done

# A working folder that cannot be made or written is reported, never a silent
# failure: on standard error with code 1, in a terminal and without one. Each
# case: a name, a HOME (set up below) and the reason.
mkdir -p "$raiz/hoja" "$raiz/ajena"
: >"$raiz/hoja/prac5"
ln -s /proc/sys "$raiz/ajena/prac5"  # a folder not even root may write in
casos=(
  "hoja|$raiz/hoja|$raiz/hoja/prac5: ya existe y no es una carpeta"
  "ajena|$raiz/ajena|$raiz/ajena/prac5: no se puede escribir en ella"
  "proc|/proc|/proc/prac5: no se puede crear"
  "vacia||~/prac5: la variable HOME está vacía"
)
for caso in "${casos[@]}"; do
  IFS='|' read -r nombre casa motivo <<<"$caso"
  esperado="prac5: No se puede preparar la carpeta de trabajo $motivo"
  codigo=0
  HOME="$casa" DISPLAY= "$lanzador" 2>"$raiz/errores" || codigo=$?
  [ "$codigo" -eq 1 ] || falla "$nombre: sin terminal, el lanzador termina con $codigo"
  grep -qF "$esperado" "$raiz/errores" || falla "$nombre: sin terminal no dice «$esperado»: $(cat "$raiz/errores")"
  codigo=0
  terminal=$(HOME="$casa" DISPLAY= script -qec "$lanzador" /dev/null) || codigo=$?
  [ "$codigo" -eq 1 ] || falla "$nombre: en una terminal, el lanzador termina con $codigo"
  grep -qF "$esperado" <<<"$terminal" || falla "$nombre: en la terminal no dice «$esperado»: $terminal"
done

# A private server on a display it picks itself (no race with other servers
# starting at the same time); it writes the number once it accepts connections.
# -noreset: it would reset each time its last client leaves (each xwininfo and
# xdotool below is one), refusing a program that connects just then.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$raiz/pantalla" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 200); do [ -s "$raiz/pantalla" ] && break; sleep 0.05; done
[ -s "$raiz/pantalla" ] || falla "Xvfb no arranca"
pantalla=":$(tr -d '[:space:]' <"$raiz/pantalla")"

# Started from the desktop (no terminal), the launcher's failure is shown in a
# message box; closing it ends the run with 1.
HOME="$raiz/ajena" DISPLAY="$pantalla" "$lanzador" 2>"$raiz/errores" &
programa=$!
caja=""
for _ in $(seq 200); do
  caja=$(xwininfo -display "$pantalla" -root -tree 2>/dev/null | grep -F '"Práctica 5 de ZOLT"') && break
  sleep 0.05
done
[ -n "$caja" ] || falla "no aparece la caja con el fallo del lanzador: $(cat "$raiz/errores")"
read -r id w h x y < <(sed -E 's/^ *(0x[0-9a-f]+) .* ([0-9]+)x([0-9]+)\+(-?[0-9]+)\+(-?[0-9]+) .*/\1 \2 \3 \4 \5/' <<<"$caja")
# The box may be listed before it is shown and reads input: once it is viewable
# it gets Return, with the pointer over it (no window manager: the focus follows
# the pointer), then a click on its one button (centred near its bottom edge),
# and both again should the first ones come too early.
for _ in $(seq 200); do
  xwininfo -display "$pantalla" -id "$id" 2>/dev/null | grep -q "IsViewable" && break
  sleep 0.05
done
codigo=0
for _ in $(seq 5); do
  DISPLAY="$pantalla" xdotool mousemove $((x + w / 2)) $((y + h - 36)) key Return
  for _ in $(seq 10); do kill -0 "$programa" 2>/dev/null || break 2; sleep 0.05; done
  DISPLAY="$pantalla" xdotool click 1
  for _ in $(seq 10); do kill -0 "$programa" 2>/dev/null || break 2; sleep 0.05; done
done
kill -0 "$programa" 2>/dev/null &&
  falla "ni Intro ni un clic cierran la caja del fallo del lanzador: $caja; $(cat "$raiz/errores")"
wait "$programa" || codigo=$?
[ "$codigo" -eq 1 ] || falla "tras la caja, el lanzador termina con $codigo"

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
reposa "$programa" || falla "el programa instalado no queda esperando: $(cat "$raiz/salida")"
DISPLAY="$pantalla" xdotool keydown Control_L keydown Shift_L keydown Escape
sleep 0.1  # the keys held a moment, as a hand holds them: input, not a wait
DISPLAY="$pantalla" xdotool keyup Escape keyup Shift_L keyup Control_L
codigo=0
for _ in $(seq 100); do kill -0 "$programa" 2>/dev/null || break; sleep 0.05; done
wait "$programa" || codigo=$?
[ "$codigo" -eq 0 ] || falla "el programa instalado terminó con $codigo: $(cat "$raiz/salida")"
[ ! -s "$raiz/salida" ] || falla "salida inesperada: $(cat "$raiz/salida")"
echo "paquete correcto: $deb"
