#!/usr/bin/env bash
# Builds both architectures and runs every test under Wine, in a throwaway prefix.
# Extra arguments go to ctest (e.g. ./test.sh -R Wenboot).
set -euo pipefail
cd "$(dirname "$0")"
./build.sh --tests

source scripts/wine-env.sh
wine_session test

# The shipped i686 programs run under QEMU in the tests labelled "shipped"; this fetches
# their 32-bit Wine once (cached). Where that fails, those tests report themselves skipped.
reason=""
if ! scripts/i686-emu.sh prepare || ! reason=$(scripts/i686-emu.sh check); then
  echo "test.sh: the shipped i686 tests will report skipped: ${reason:-preparation failed}" >&2
fi

cd "${BUILD_DIR:-build}/x86_64"
ctest --output-on-failure --timeout 180 -j "${TEST_JOBS:-1}" "$@"
