#!/bin/sh
# The program with a hostile catalogue in its working folder (hostil.po, plus its
# help translated as "%s ... %n"): the help to a full disk, to a pipe and to a
# closed output, and a bad sheet, each end as they do in Spanish, with the
# original texts of those entries.
# Usage: prueba_hostil.sh PROGRAM MSGFMT HOSTIL.PO
set -u
prac5=$1 msgfmt=$2 po=$3
carpeta=$(mktemp -d "${TMPDIR:-/tmp}/prac5-hostil.XXXXXX") || exit 1
trap 'rm -rf "$carpeta"' EXIT
cd "$carpeta" || exit 1
fallos=0
falla() {
  echo "FALLA: $1" >&2
  fallos=$((fallos + 1))
}

# The Spanish help, as a msgid: each line with its "\n", quotes and backslashes escaped.
LANGUAGE=es "$prac5" --idioma es --help >ayuda.txt || falla "la ayuda en español"
{
  cat "$po"
  printf '\nmsgid ""\n'
  sed 's/\\/\\\\/g; s/"/\\"/g; s/^/"/; s/$/\\n"/' ayuda.txt
  printf 'msgstr "%%s %%s %%s %%s %%s %%s %%s %%s %%n\\n"\n'
} >hostil.po
"$msgfmt" -o en.mo hostil.po || { echo "msgfmt no compila el catálogo" >&2; exit 1; }

# compara WHAT EXPECTED_CODE CODE EXPECTED_FILE FILE
compara() {
  [ "$3" = "$2" ] || falla "$1: termina con $3 en lugar de $2; dice: $(cat errores.txt)"
  cmp -s "$4" "$5" || falla "$1: escribe «$(cat "$5")» en lugar de «$(cat "$4")»"
}

"$prac5" --idioma en --help >/dev/full 2>errores.txt
codigo=$?
printf 'prac5: no se puede escribir en la salida estándar: no queda espacio\n' >esperado.txt
compara "--help > /dev/full" 1 "$codigo" esperado.txt errores.txt

{ "$prac5" --idioma en --help 2>errores.txt; echo $? >codigo.txt; } | cat >salida.txt
compara "--help | cat" 0 "$(cat codigo.txt)" ayuda.txt salida.txt

"$prac5" --idioma en --help >&- 2>errores.txt
codigo=$?
printf 'prac5: no se puede escribir en la salida estándar: está cerrada\n' >esperado.txt
compara "--help >&-" 1 "$codigo" esperado.txt errores.txt

printf 'recortar ventana 1 2 3 4 segmento 1 2 3 4\n' >mala.txt
"$prac5" --idioma en --hoja mala.txt >salida.txt 2>errores.txt
codigo=$?
printf 'prac5: hoja «mala.txt», línea 1: se esperaba «recorte» o «vision» y pone «recortar»\n' >esperado.txt
compara "--hoja mala.txt" 2 "$codigo" esperado.txt errores.txt

[ "$fallos" -eq 0 ] && echo "el catálogo hostil no cambia nada de lo que el programa dice"
[ "$fallos" -eq 0 ]
