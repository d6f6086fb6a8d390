#!/bin/sh
# One unit test of the Windows program under wine (the build's emulator). On a busy
# machine wine now and then ends at once, with status 1 and not a byte written,
# before the program starts: a test program always writes its first line. Such a
# start is made again, up to three times in all; a test that ran and failed, or
# said anything at all, is never run again.
salida=$(mktemp "${TMPDIR:-/tmp}/prac5-wine.XXXXXX") || exit 1
trap 'rm -f "$salida"' EXIT
intento=1
while :; do
  wine "$@" >"$salida" 2>&1
  estado=$?
  if [ "$estado" -eq 0 ] || [ -s "$salida" ] || [ "$intento" -ge 3 ]; then break; fi
  echo "wine terminó con $estado sin arrancar el programa: intento $((intento + 1))" >&2
  intento=$((intento + 1))
done
cat "$salida"
exit "$estado"
