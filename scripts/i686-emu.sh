#!/usr/bin/env bash
# Runs the shipped 32-bit programs on this 64-bit-only machine: Wine's 64-bit side runs
# natively, and only the 32-bit program's process runs in QEMU's user-mode emulator.
#
#   scripts/i686-emu.sh prepare         downloads and unpacks what is missing (cached)
#   scripts/i686-emu.sh check           says why the emulation cannot run here, if it cannot
#   scripts/i686-emu.sh run CMD ARGS..  runs CMD inside the emulation's namespace
#   scripts/i686-emu.sh test EXE ARGS.. runs a 64-bit Windows test program there with wine-run,
#                                       in a prefix of its own; exit code 77 when it cannot run here
#
# The 32-bit Wine comes from Debian's i386 packages, unpacked into a folder of its own
# (installing wine32:i386 would pull in and upgrade hundreds of the system's libraries).
# `run` works in a private user and mount namespace: there it registers i386 ELF programs
# with qemu-i386-static and lays the unpacked tree under /usr/lib, so that the 32-bit
# loader `wine` lies beside wine64, which starts it for 32-bit programs, and its libraries
# where it looks for them. Nothing outside the namespace changes.
set -euo pipefail

script_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cache="${VDK_I686_CACHE:-}"
if [ -z "$cache" ]; then
  # The user's own home: test.sh points HOME into its throwaway prefix.
  if [ -w /var/cache ]; then cache=/var/cache/vdk-i686
  else cache="$(getent passwd "$(id -u)" | cut -d: -f6)/.cache/vdk-i686"; fi
fi
root="$cache/root"
qemu=/usr/bin/qemu-i386-static

# The 32-bit Wine and the libraries its loader and its X11 driver link or load.
packages=(
  wine32 libwine libc6 libgcc-s1
  libfreetype6 libfontconfig1 libexpat1 libpng16-16 zlib1g libbrotli1 libbz2-1.0
  libx11-6 libxcb1 libxau6 libxdmcp6 libbsd0 libmd0 libxext6 libxrender1 libxrandr2
  libxi6 libxfixes3 libxcursor1 libxinerama1 libxcomposite1 libxxf86vm1
)

log() { echo "i686-emu: $*" >&2; }

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# The wine64 package's version: the 32-bit side must match it.
wine_version() {
  dpkg-query -W -f='${Version}' wine64
}

install_qemu() {
  [ -x "$qemu" ] && return 0
  log "installing qemu-user-static"
  flock /tmp/vdk-apt.lock sh -c '
    export DEBIAN_FRONTEND=noninteractive
    '"$(declare -f as_root)"'
    as_root apt-get update -qq
    as_root apt-get install -y -qq --no-install-recommends qemu-user-static >/dev/null'
}

# Downloads the i386 packages (one apt at a time) and unpacks them into $root.
unpack_wine32() {
  local version stamp
  version=$(wine_version)
  stamp="$cache/.ready-$version-$(printf '%s\n' "${packages[@]}" | md5sum | cut -c1-8)"
  [ -f "$stamp" ] && [ -x "$root/usr/lib/wine/wine" ] && return 0
  log "downloading the 32-bit Wine $version into $cache"
  rm -rf "$cache/debs" "$root" "$cache"/.ready-*
  mkdir -p "$cache/debs" "$root"
  local specs=("wine32:i386=$version" "libwine:i386=$version")
  local p
  for p in "${packages[@]:2}"; do specs+=("$p:i386"); done
  (
    cd "$cache/debs"
    flock /tmp/vdk-apt.lock sh -c '
      '"$(declare -f as_root)"'
      dpkg --print-foreign-architectures | grep -qx i386 || as_root dpkg --add-architecture i386
      as_root apt-get update -qq
      apt-get download -qq "$@" >/dev/null 2>&1 || apt-get download -qq "$@"' sh "${specs[@]}"
  )
  for p in "$cache"/debs/*.deb; do dpkg -x "$p" "$root"; done
  rm -rf "$cache/debs"
  touch "$stamp"
}

prepare() {
  command -v unshare >/dev/null || { log "unshare missing (util-linux)"; return 1; }
  install_qemu
  unpack_wine32
  # Wine's 32-bit user32 imports zlib1.dll, which Debian ships for both architectures in
  # libz-mingw-w64, a package of wine64's.
  ln -sf /usr/i686-w64-mingw32/lib/zlib1.dll "$root/usr/lib/i386-linux-gnu/wine/i386-windows/"
}

# Prints the reason and fails when this machine cannot give a private user and mount
# namespace its own binfmt_misc and an overlay of /usr/lib.
check_namespace() {
  local out
  if ! out=$(unshare --user --map-root-user --mount sh -c '
      mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc &&
      test -w /proc/sys/fs/binfmt_misc/register &&
      mount -t overlay vdk-check -o "lowerdir=/usr/lib:$0" /usr/lib' "$script_dir" 2>&1); then
    echo "no private user namespace with its own binfmt_misc (Linux 6.7 or newer) and overlay here: ${out:-failed}"
    return 1
  fi
}

check() {
  check_namespace || return 1
  [ -x "$qemu" ] || { echo "qemu-i386-static is missing (scripts/i686-emu.sh prepare)"; return 1; }
  [ -x "$root/usr/lib/wine/wine" ] || { echo "the 32-bit Wine is not prepared (scripts/i686-emu.sh prepare)"; return 1; }
}

# A win64 prefix for the emulated programs, made natively (outside the namespace, so that
# wineboot starts no 32-bit process), with Wine's 32-bit DLLs linked into syswow64.
prepare_prefix() {
  source "$script_dir/wine-env.sh"
  wine_prepare_prefix
  local dll sys="$WINEPREFIX/drive_c/windows/syswow64"
  if [ ! -f "$WINEPREFIX/.vdk-i686" ]; then
    mkdir -p "$sys"
    for dll in "$root/usr/lib/i386-linux-gnu/wine/i386-windows"/*; do
      ln -sf "$dll" "$sys/"
    done
    touch "$WINEPREFIX/.vdk-i686"
  fi
}

# Runs a test program with scripts/wine-run in the namespace, with its own prefix and wineserver:
# the one of the surrounding tests runs outside and cannot see the 32-bit Wine.
run_test() {
  local reason
  if ! reason=$(check_namespace); then
    echo "SKIPPED: shipped i686 programs cannot run here: $reason"
    exit 77
  fi
  # Normally done by test.sh already; here for a test run on its own.
  mkdir -p "$cache"
  if ! (exec 8>"$cache/.lock"; flock 8; prepare) >&2; then
    echo "SKIPPED: the i686 emulation could not be prepared (see above)"
    exit 77
  fi
  local own=""
  if [ -n "${VDK_I686_PREFIX:-}" ]; then
    WINEPREFIX=$VDK_I686_PREFIX
  elif [ -n "${WINEPREFIX:-}" ]; then
    WINEPREFIX="$WINEPREFIX/i686-prefix"
  else
    WINEPREFIX=$(mktemp -d /tmp/vdk-i686-prefix.XXXXXX)
    own=$WINEPREFIX
  fi
  export WINEPREFIX
  local status=0
  (
    exec 8>"$WINEPREFIX.lock"
    flock 8
    prepare_prefix
    unshare --user --map-root-user --mount "$0" __enter sh -c \
      '"$0" "$@"; status=$?; "$WINESERVER" -k 2>/dev/null; exit $status' "$script_dir/wine-run" "$@"
  ) || status=$?
  [ -z "$own" ] || rm -rf "$own" "$own.lock"
  return $status
}

# Inside the namespace: i386 ELF through QEMU (F: the emulator is opened now, so it need
# not be visible to the programs), and the unpacked /usr/lib under the system's one (the
# system's files win). QEMU_LD_PREFIX finds the 32-bit C library; the wineserver, which
# opens Wine's DLLs by path, must run in the namespace too.
enter() {
  mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
  printf '%s' ':vdk-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:'"$qemu"':F' \
    > /proc/sys/fs/binfmt_misc/register
  mount -t overlay vdk-i686 -o "lowerdir=/usr/lib:$root/usr/lib" /usr/lib
  export QEMU_LD_PREFIX="$root"
  # A guest address space of 2 GB. Without a preloader (Debian's wine32 has none) Wine's
  # 32-bit start-up reserves the space above 2 GB, halving the range after each failed try
  # down to 64 KB pieces; QEMU places none of them where asked, and its 32,000 failed tries
  # took some 50 s. Outside the guest's space they fail at once.
  export QEMU_RESERVED_VA=0x7fff0000
  exec "$@"
}

case "${1:-}" in
  prepare) prepare ;;
  check) check ;;
  run)
    shift
    [ $# -gt 0 ] || { log "run: no command"; exit 2; }
    exec unshare --user --map-root-user --mount "$0" __enter "$@" ;;
  test)
    shift
    [ $# -gt 0 ] || { log "test: no program"; exit 2; }
    run_test "$@" ;;
  __enter)
    shift
    enter "$@" ;;
  *) echo "usage: $0 prepare|check|run CMD...|test EXE ARGS..." >&2; exit 2 ;;
esac
