#!/bin/sh
# The Windows program under wine, in the current folder, with the arguments given:
# PRAC5_EXE names it; WINEPREFIX and the rest of wine's settings come from the test.
exec wine "$PRAC5_EXE" "$@"
