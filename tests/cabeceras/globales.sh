#!/usr/bin/env bash
# Fails, listing them, if a header shares a mutable object: an `extern`
# declaration (or a C++17 `inline` variable, the same thing written in the
# header) of an object that is not const. What a function may change is then seen
# in its parameters. The platform's headers are read too: its SDL backend keeps
# its state in one record that its entry points hold and hand down.
#   globales.sh <source tree>
# (tests/cabeceras/muestra/ is a tree of what it must find and leave, checked by
# its own test.)
set -euo pipefail
cd "$1"

# The shared mutable objects that are known and are still to go, one
# "<header> <name>" a line. Only these may be shared; a new one fails.
permitidos=()

# Prints "<line> <name>" for every shared mutable object a header declares. The
# header is read without its comments, one declaration (up to a ';') at a time.
mutables() {
  sed -e 's://.*$::' -e 's:/\*.*\*/::g' -e '/\/\*/,/\*\//s/.*//' "$1" | awk -v RS=';' '
    function linea(p) { return antes + gsub(/\n/, "\n", p) + 1 }
    {
      r = $0
      d = ""
      if (match(r, /(^|[^A-Za-z0-9_])extern[ \t\n]/)) {
        d = substr(r, RSTART + RLENGTH)
        if (d ~ /^[ \t\n]*("C"|"C\+\+")[ \t\n]*\{/ || d ~ /^[ \t\n]*template[^A-Za-z0-9_]/) d = ""
        sub(/^[ \t\n]*("C"|"C\+\+")/, "", d)
      } else if (match(r, /(^|[^A-Za-z0-9_])inline[ \t\n]/)) {
        d = substr(r, RSTART + RLENGTH)
      }
      if (d != "") {
        donde = linea(substr(r, 1, RSTART))
        # Without its initializer (after "=", or in braces before any parenthesis).
        sub(/=.*/, "", d)
        if (index(d, "{") && (!index(d, "(") || index(d, "{") < index(d, "("))) sub(/\{.*/, "", d)
        gsub(/\[[^]]*\]/, "", d)
        gsub(/[ \t\n]+/, " ", d)
        inmutable = 0
        if (index(d, "(")) {
          # A function, unless the first parenthesis names a pointer to one.
          if (!match(d, /\( ?[*&] ?(const )?[A-Za-z_][A-Za-z0-9_]* ?\)/) || index(d, "(") < RSTART) d = ""
          else {
            nombre = substr(d, RSTART, RLENGTH)
            inmutable = nombre ~ /const/
            gsub(/[^A-Za-z0-9_]|const/, "", nombre)
          }
        } else {
          sub(/ $/, "", d)
          match(d, /[A-Za-z_][A-Za-z0-9_]*$/)
          nombre = substr(d, RSTART)
          tipo = substr(d, 1, RSTART - 1)
          # constexpr makes the object itself const, whatever its type.
          if (tipo ~ /(^|[^A-Za-z0-9_])constexpr([^A-Za-z0-9_]|$)/) inmutable = 1
          else if (tipo ~ /(^|[^A-Za-z0-9_])const ?$/) inmutable = 1
          else if (tipo ~ /&/) inmutable = tipo ~ /(^|[^A-Za-z0-9_])const[^&]*&/
          else if (tipo !~ /\*/) inmutable = tipo ~ /(^|[^A-Za-z0-9_])const([^A-Za-z0-9_]|$)/
        }
        if (d != "" && !inmutable) print donde, nombre
      }
      antes += gsub(/\n/, "\n", r)
    }'
}

fallos=0
while IFS= read -r cabecera; do
  while read -r linea nombre; do
    for p in "${permitidos[@]}"; do
      [ "$p" = "$cabecera $nombre" ] && continue 2
    done
    echo "$cabecera:$linea: objeto mutable compartido: $nombre" >&2
    fallos=$((fallos + 1))
  done < <(mutables "$cabecera")
done < <(find . -path './build*' -prune -o -path ./web/node_modules -prune \
           -o -path ./tests/cabeceras/muestra -prune -o -name '*.h' -print | sed 's:^\./::' | sort)
# An entry that no longer names a shared object is said, to be taken off the list.
for p in "${permitidos[@]}"; do
  grep -qw "${p#* }" "${p%% *}" 2>/dev/null || echo "Ya no hace falta permitir «$p»: quítalo de $0"
done
if [ "$fallos" -gt 0 ]; then
  echo "$fallos objetos mutables compartidos en cabeceras: pásalos como parámetros" >&2
  exit 1
fi
