#!/usr/bin/env bash
# Builds the programs for both architectures: dist/i686 (shipped) and dist/x86_64 (tested).
# With --tests the x86_64 build also builds the test programs.
# BUILD_DIR and DIST_DIR let several builds of one checkout run side by side;
# ARCHES narrows the architectures (default both).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh

build_root="${BUILD_DIR:-build}"
dist_root="${DIST_DIR:-$PWD/dist}"
arches="${ARCHES:-i686 x86_64}"
with_tests=OFF
[ "${1:-}" = "--tests" ] && with_tests=ON
jobs=$(nproc)

for arch in $arches; do
  arch_tests=OFF
  [ "$arch" = x86_64 ] && arch_tests=$with_tests
  mkdir -p "$build_root"
  cmake -S . -B "$build_root/$arch" -G "Unix Makefiles" \
    -DCMAKE_TOOLCHAIN_FILE="cmake/mingw-$arch.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DVDK_BUILD_TESTS="$arch_tests" \
    -DVDK_DIST_DIR="$dist_root/$arch" --no-warn-unused-cli >/dev/null
  if ! cmake --build "$build_root/$arch" -j "$jobs" > "$build_root/$arch.log" 2>&1; then
    grep -v -E '^\[ *[0-9]+%\]' "$build_root/$arch.log" >&2
    echo "build failed for $arch ($build_root/$arch.log)" >&2
    exit 1
  fi
  # Warnings and anything else the compilers said, without the progress lines.
  grep -v -E '^\[ *[0-9]+%\]|^Consolidate compiler|^g?make' "$build_root/$arch.log" || true
done
echo "built: $(cd "$dist_root" && ls $arches | tr '\n' ' ')"
