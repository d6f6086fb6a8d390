#!/usr/bin/env bash
# Runs the unit tests built for node (scripts/web.sh --pruebas) less those listed
# in excluidas.txt, from their build folder as ctest runs them on the desktop.
set -euo pipefail
cd "$(dirname "$0")/../.."
carpeta=build/web-obra/tests
fuera=$(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' web/node/excluidas.txt | paste -sd: -)
cd "$carpeta"
exec node --no-experimental-fetch --stack-size=4000 pruebas_unitarias.js --gtest_filter="-$fuera" "$@"
