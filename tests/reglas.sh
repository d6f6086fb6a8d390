#!/usr/bin/env bash
# Rules of the source tree that no compiler checks: includes are written from the
# project's include roots, never with "../"; the toolkit's state record
# (gui/estado.h) is included by the toolkit's own files alone; and every
# parametrised test shows a readable parameter in the test list, never a raw byte
# dump. Usage:
#   reglas.sh SOURCE_DIR [GTEST_PROGRAM...]
set -uo pipefail
fuente=$1
shift
fallos=0

relativos=$(cd "$fuente" && grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"\.\./' \
  --include='*.c' --include='*.cpp' --include='*.h' --include='*.hpp' --include='*.inc' \
  --exclude-dir='.git' --exclude-dir='build*' --exclude-dir='node_modules' .)
if [ -n "$relativos" ]; then
  echo "Includes con \"../\" (se escriben desde las raíces del proyecto):"
  echo "$relativos"
  fallos=1
fi

ajenos=$(cd "$fuente" && grep -rlE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"gui/estado\.h"' \
  --include='*.cpp' --include='*.h' --exclude-dir='.git' --exclude-dir='build*' --exclude-dir='node_modules' . |
  grep -v '^\./gui/')
if [ -n "$ajenos" ]; then
  echo "Fuera del conjunto de herramientas nadie incluye gui/estado.h (su estado se usa por sus llamadas GUI_):"
  echo "$ajenos"
  fallos=1
fi

for programa in "$@"; do
  if ! lista=$("$programa" --gtest_list_tests 2>&1); then
    echo "$programa --gtest_list_tests falló:"
    echo "$lista"
    fallos=1
    continue
  fi
  volcados=$(grep -- '-byte object <' <<<"$lista")
  if [ -n "$volcados" ]; then
    echo "Pruebas de $(basename "$programa") cuyo parámetro se muestra como bytes (denle un PrintTo):"
    echo "$volcados"
    fallos=1
  fi
done
exit "$fallos"
