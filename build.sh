#!/usr/bin/env bash
# Builds the programs for both architectures: dist/i686 (shipped) and dist/x86_64 (tested).
# With --tests the x86_64 build also builds the test programs.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh

tests=OFF
[ "${1:-}" = "--tests" ] && tests=ON
jobs=$(nproc)

for arch in i686 x86_64; do
  build_tests=OFF
  [ "$arch" = x86_64 ] && build_tests=$tests
  cmake -S . -B "build/$arch" -G "Unix Makefiles" \
    -DCMAKE_TOOLCHAIN_FILE="cmake/mingw-$arch.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DVDK_BUILD_TESTS="$build_tests" --no-warn-unused-cli >/dev/null
  if ! cmake --build "build/$arch" -j "$jobs" > "build/$arch.log" 2>&1; then
    grep -v -E '^\[ *[0-9]+%\]' "build/$arch.log" >&2
    echo "build failed for $arch (build/$arch.log)" >&2
    exit 1
  fi
  # Show warnings and anything else the compilers said, without the progress lines.
  grep -v -E '^\[ *[0-9]+%\]|^Consolidate compiler|^gmake|^make' "build/$arch.log" || true
done
echo "built: $(ls dist/i686 | tr '\n' ' ')"
