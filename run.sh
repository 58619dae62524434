#!/usr/bin/env bash
# Builds the programs and starts VELDRAKE Config under Wine, in the prefix $WINEPREFIX
# (default ~/.wine-veldrake). With no display, it runs under Xvfb, saves a screenshot of the
# window to dist/ and ends the program.
set -euo pipefail
cd "$(dirname "$0")"
./build.sh

source scripts/wine-env.sh
export WINEPREFIX="${WINEPREFIX:-$HOME/.wine-veldrake}"
program="dist/x86_64/VELDRAKE Config.exe"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  wine_prepare_prefix
  exec "$WINE64" "$(winepath_of "$program")"
fi

start_display
trap 'stop_display' EXIT
wine_prepare_prefix
"$WINE64" "$(winepath_of "$program")" &
pid=$!
shot="dist/VELDRAKE Config.png"
for i in $(seq 100); do
  sleep 0.2
  # Window appears: at least one mapped top-level child of the root besides Wine's own.
  if xwininfo -root -tree 2>/dev/null | grep -q '"VELDRAKE Config"'; then
    sleep 1
    break
  fi
done
xwd -root -silent | convert xwd:- -trim "$shot" 2>/dev/null && echo "screenshot: $shot"
kill "$pid" 2>/dev/null || true
"$WINESERVER" -k 2>/dev/null || true
