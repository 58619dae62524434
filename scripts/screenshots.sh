#!/usr/bin/env bash
# Makes the pictures of the README: builds the 64-bit programs, the test doubles and the
# screenshot driver (tests/screenshots/), starts every window of the two tools under Wine on
# a private Xvfb display in a throwaway prefix, and saves each window, cropped to its frame,
# as docs/screenshots/<name>.png.
#
#   scripts/screenshots.sh [--only-existing] [name.png ...]
#
# --only-existing skips the windows that are still to be built (the driver's entries with
# "needs"); names limit the run to those pictures. Exits non-zero, naming the window, when
# a window did not appear.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

driver_args=()
for arg in "$@"; do
  case "$arg" in
    --only-existing) driver_args+=(--only-existing) ;;
    -h|--help) sed -n '2,11p' "$0"; exit 0 ;;
    -*) echo "screenshots: unknown option $arg" >&2; exit 2 ;;
    *) driver_args+=("$arg") ;;
  esac
done

# ---- build: the tools, the doubles and the driver, 64-bit (the architecture Wine runs here)
scripts/setup.sh
build="${BUILD_DIR:-build}/x86_64"
cmake -S . -B "$build" -G "Unix Makefiles" \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DVDK_BUILD_TESTS=ON -DVDK_DIST_DIR="${DIST_DIR:-$root/dist}/x86_64" --no-warn-unused-cli >/dev/null
if ! cmake --build "$build" --target screenshot_driver -j "$(nproc)" > "$build/screenshots.log" 2>&1; then
  grep -v -E '^\[ *[0-9]+%\]' "$build/screenshots.log" >&2
  echo "screenshots: build failed ($build/screenshots.log)" >&2
  exit 1
fi
driver="$build/tests/screenshots/screenshot_driver.exe"

# ---- a throwaway prefix on a display of our own: no window manager, the test settings
source scripts/wine-env.sh
unset DISPLAY
wine_session shots
ack=$(mktemp -d /tmp/vdk-shots-ack.XXXXXX)
trap 'wine_session_end; rm -rf "$ack"' EXIT

# ---- the run: the driver names each window's screen rectangle, the root window is cut there
out="$root/docs/screenshots"
mkdir -p "$out"
failed=0
while IFS=' ' read -r kind file rest; do
  rest=${rest%$'\r'}
  file=${file%:}
  case "$kind" in
    SHOT)
      read -r x y w h <<<"$rest"
      if import -window root -crop "${w}x${h}+${x}+${y}" +repage -strip "png:$out/$file"; then
        echo "screenshots: docs/screenshots/$file (${w}x${h})"
      else
        echo "screenshots: $file: could not cut ${w}x${h}+${x}+${y} out of the display" >&2
        failed=1
      fi
      touch "$ack/$file.done"
      ;;
    SKIP) echo "screenshots: skipped $file, $rest" ;;
    FAIL) echo "screenshots: $file: $rest" >&2; failed=1 ;;
    END) [ "${file%$'\r'}" = 0 ] || failed=1 ;;
    *) echo "screenshots: driver: $kind $file $rest" >&2 ;;
  esac
done < <(LC_ALL=ja_JP.UTF-8 "$WINE64" "$(winepath_of "$driver")" --ack "$ack" "${driver_args[@]}"; echo "END $?")

if [ "$failed" != 0 ]; then
  echo "screenshots: FAILED: not every window appeared (see above)" >&2
  exit 1
fi
echo "screenshots: done"
