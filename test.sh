#!/usr/bin/env bash
# Builds both architectures and runs every test under Wine, in a throwaway prefix.
# Extra arguments go to ctest (e.g. ./test.sh -R Wenboot).
set -euo pipefail
cd "$(dirname "$0")"
./build.sh --tests

source scripts/wine-env.sh
export WINEPREFIX
WINEPREFIX=$(mktemp -d /tmp/vdk-test-prefix.XXXXXX)
export HOME="$WINEPREFIX/home"
mkdir -p "$HOME"

cleanup() {
  "$WINESERVER" -k 2>/dev/null || true
  stop_display
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT

start_display
wine_prepare_prefix
# Tests that run the tools as on Japanese Windows set LC_ALL=ja_JP.UTF-8; with that Unix
# locale at hand Wine can also name files with Japanese characters.
if ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf8'; then
  mkdir -p "$WINEPREFIX/locale"
  localedef -i ja_JP -f UTF-8 "$WINEPREFIX/locale/ja_JP.UTF-8" 2>/dev/null || true
  export LOCPATH="$WINEPREFIX/locale"
fi
# One wineserver and its helper processes (services, the desktop) for the whole run:
# started here, they do not hold the output pipes of the tests, so CTest need not wait
# for them after each test. Asking for the desktop window starts the desktop process.
"$WINESERVER" -p
"$WINE64" rundll32.exe user32.dll,GetDesktopWindow >/dev/null 2>&1 || true

# The shipped i686 programs run under QEMU in the tests labelled "shipped"; this fetches
# their 32-bit Wine once (cached). Where that fails, those tests report themselves skipped.
reason=""
if ! scripts/i686-emu.sh prepare || ! reason=$(scripts/i686-emu.sh check); then
  echo "test.sh: the shipped i686 tests will report skipped: ${reason:-preparation failed}" >&2
fi

cd "${BUILD_DIR:-build}/x86_64"
ctest --output-on-failure --timeout 180 -j "${TEST_JOBS:-1}" "$@"
