#!/usr/bin/env bash
# Builds the release programs and the bench programs, then prints one line per figure with
# its goal: sizes of the shipped i686 programs (whole and without the resource section),
# start-to-visible-dialog of each tool against its floor, heap allocations per controller
# poll and per watch tick, idle CPU of each open tool. Timings and allocations run the
# x86_64 build under Wine (this machine cannot run 32-bit code). Not a test.
# BENCH_RUNS sets the number of timed starts (default 9), BENCH_IDLE_SECONDS the idle window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

root="$PWD"
build="$root/build/bench"
dist="$build/dist"
runs="${BENCH_RUNS:-9}"
idle_seconds="${BENCH_IDLE_SECONDS:-20}"
log="$build/bench.log"
mkdir -p "$build"
: > "$log"

# ---- build -------------------------------------------------------------------------------
for arch in i686 x86_64; do
  bench=OFF
  [ "$arch" = x86_64 ] && bench=ON
  cmake -S . -B "$build/$arch" -G "Unix Makefiles" \
    -DCMAKE_TOOLCHAIN_FILE="cmake/mingw-$arch.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DVDK_BUILD_TESTS=OFF -DVDK_BUILD_BENCH=$bench -DVDK_DIST_DIR="$dist/$arch" \
    --no-warn-unused-cli >>"$log" 2>&1
  if ! cmake --build "$build/$arch" -j "$(nproc)" >>"$log" 2>&1; then
    echo "bench: build failed for $arch ($log)" >&2
    exit 1
  fi
done
bin="$build/x86_64/bench-bin"

# ---- sizes -------------------------------------------------------------------------------
# u32 FILE OFFSET: a little-endian 32-bit number of the file.
u32() { od -An -t u4 -j "$2" -N 4 "$1" | tr -d ' '; }
u16() { od -An -t u2 -j "$2" -N 2 "$1" | tr -d ' '; }

# rsrc_bytes FILE: the bytes the resource section takes in the file (its raw data size).
rsrc_bytes() {
  local f="$1" pe sections opt table i name
  pe=$(u32 "$f" 60)
  sections=$(u16 "$f" $((pe + 6)))
  opt=$(u16 "$f" $((pe + 20)))
  table=$((pe + 24 + opt))
  for ((i = 0; i < sections; i++)); do
    name=$(dd if="$f" bs=1 skip=$((table + 40 * i)) count=8 2>/dev/null | tr -d '\0')
    if [ "$name" = ".rsrc" ]; then
      u32 "$f" $((table + 40 * i + 16))
      return
    fi
  done
  echo 0
}

verdict() { if [ "$1" = 1 ]; then echo ok; else echo OVER; fi; }

size_line() {
  local name="$1" goal="$2" f="$dist/i686/$1" whole rsrc lean
  whole=$(stat -c %s "$f")
  rsrc=$(rsrc_bytes "$f")
  lean=$((whole - rsrc))
  printf '%-34s %8d B whole, %8d B without .rsrc   goal <= %d B without .rsrc   %s\n' \
    "size  $name" "$whole" "$lean" "$goal" "$(verdict $((lean <= goal)))"
}

size_line wenboot.exe $((16 * 1024))
size_line VdkJoyConfig.exe $((200 * 1024))
size_line "VELDRAKE Config.exe" $((200 * 1024))

# ---- Wine --------------------------------------------------------------------------------
source scripts/wine-env.sh
wine_session bench

harness() { "$WINE64" "$(winepath_of "$bin/bench_harness.exe")" "$@" 2>>"$log" | tr -d '\r'; }

# ---- start-up ----------------------------------------------------------------------------
# start_line NAME KIND [LABEL]: the tool's start against the floor of KIND; without a
# label the line carries the goal.
start_line() {
  local name="$1" kind="$2" label="${3:-}" out tool floor
  out=$(harness start "$runs" "$(winepath_of "$dist/x86_64/$name")" "$(winepath_of "$bin/bench_floor.exe")" "$kind")
  if ! read -r tool floor <<<"$out" || [ "$tool" = failed ] || [ -z "$floor" ]; then
    printf '%-34s failed (%s)\n' "start $name" "$log"
    return
  fi
  awk -v n="start $name" -v t="$tool" -v f="$floor" -v r="$runs" -v l="$label" 'BEGIN {
    ratio = t / f
    if (l != "")
      printf "%-34s %8.1f ms, %s %.1f ms, ratio %.2f (median of %d)   no goal\n", n, t, l, f, ratio, r
    else
      printf "%-34s %8.1f ms, floor %.1f ms, ratio %.2f (median of %d)   goal <= 1.10   %s\n",
        n, t, f, ratio, r, (ratio <= 1.10 ? "ok" : "OVER") }'
}
start_line VdkJoyConfig.exe joy
start_line "VELDRAKE Config.exe" config
# The share of the six pages the configuration tool must create at its start: the same
# start against the floor that also creates them with the plain system call.
start_line "VELDRAKE Config.exe" config-pages "floor with its pages"

# ---- allocations -------------------------------------------------------------------------
alloc_line() {
  local what="$1" unit="$2" out count n
  out="$3"
  if ! read -r count n <<<"$out" || [ -z "$n" ]; then
    printf '%-34s failed (%s)\n' "alloc $what" "$log"
    return
  fi
  awk -v w="alloc $what" -v c="$count" -v n="$n" -v u="$unit" 'BEGIN {
    printf "%-34s %8.2f per %s (%d in %d)   goal 0   %s\n", w, c / n, u, c, n, (c == 0 ? "ok" : "OVER") }'
}
poll_out=$(WINEDLLOVERRIDES="$WINEDLLOVERRIDES;dinput8=n,b" \
  "$WINE64" "$(winepath_of "$bin/pad/bench_pad_poll.exe")" 2>>"$log" | tr -d '\r')
alloc_line "CPadInput::Poll" "poll" "$poll_out"
result="$WINEPREFIX/watch-result.txt"
watch_out=$(harness watch 120 "$(winepath_of "$WINEPREFIX")\\watch-result.txt" \
  "$(winepath_of "$bin/bench_config_watch.exe")")
alloc_line "config watch" "100 ms tick" "$watch_out"

# ---- idle CPU ----------------------------------------------------------------------------
# CPU time (user + system, clock ticks) of the Wine process whose command line begins with
# the Windows path PATH; empty when there is none.
cpu_ticks() {
  local f
  for f in $(grep -lF -- "$1" /proc/[0-9]*/cmdline 2>/dev/null); do
    if [ "$(tr '\0' '\n' <"$f" 2>/dev/null | head -n1)" = "$1" ]; then
      # Fields after the command name, which may hold spaces: utime and stime are 12th and 13th.
      sed 's/.*) //' "${f%/cmdline}/stat" | awk '{ print $12 + $13 }'
      return
    fi
  done
  echo ""
}

idle_line() {
  local name="$1" out="$WINEPREFIX/hold.txt" i before after hz program
  hz=$(getconf CLK_TCK)
  program=$(winepath_of "$dist/x86_64/$name")
  : >"$out"
  # Straight into the file: a filter between would hold the line back until the end.
  "$WINE64" "$(winepath_of "$bin/bench_harness.exe")" hold $((idle_seconds + 4)) "$program" \
    >"$out" 2>>"$log" &
  local holder=$!
  for i in $(seq 600); do
    grep -q -E 'visible|failed' "$out" && break
    sleep 0.1
  done
  sleep 2
  before=$(cpu_ticks "$program")
  sleep "$idle_seconds"
  after=$(cpu_ticks "$program")
  wait "$holder" || true
  if ! grep -q visible "$out" || [ -z "$before" ] || [ -z "$after" ]; then
    printf '%-34s failed (%s)\n' "idle  $name" "$log"
    return
  fi
  awk -v n="idle  $name" -v b="$before" -v a="$after" -v hz="$hz" -v s="$idle_seconds" 'BEGIN {
    pct = (a - b) / hz / s * 100
    printf "%-34s %8.2f %% of one core over %d s   goal < 0.5 %%   %s\n", n, pct, s, (pct < 0.5 ? "ok" : "OVER") }'
}
idle_line VdkJoyConfig.exe
idle_line "VELDRAKE Config.exe"
