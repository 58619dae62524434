# Sourced by run.sh and test.sh: the Wine environment the programs run in.
# The 64-bit loader is called directly; /usr/bin/wine picks the 32-bit one, which this kernel cannot run.
WINE64=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
export WINELOADER=$WINE64
export WINESERVER

_wine_env_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# wine_prepare_prefix: creates $WINEPREFIX when it is new, with fonts and window settings.
wine_prepare_prefix() {
  if [ ! -f "$WINEPREFIX/.vdk-ready" ]; then
    mkdir -p "$WINEPREFIX"
    "$WINE64" wineboot -i >/dev/null 2>&1 || true
    local reg="$WINEPREFIX/vdk-settings.reg"
    { printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE "$_wine_env_dir/wine-settings.reg.txt" | sed 's/\x0a\x00/\x0d\x00\x0a\x00/g'; } > "$reg"
    "$WINE64" regedit /S "$(winepath_of "$reg")" >/dev/null 2>&1
    local fonts="$WINEPREFIX/drive_c/windows/Fonts"
    mkdir -p "$fonts"
    [ -f /usr/share/wine/fonts/marlett.ttf ] && cp /usr/share/wine/fonts/marlett.ttf "$fonts/"
    "$WINESERVER" -w
    touch "$WINEPREFIX/.vdk-ready"
  fi
}

# winepath_of PATH: the Windows name of a path of this machine.
winepath_of() {
  printf 'Z:%s' "$(realpath "$1" | tr '/' '\\')"
}

# start_display: an Xvfb display when there is none; sets DISPLAY and XVFB_PID.
start_display() {
  XVFB_PID=""
  if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    return 0
  fi
  local fdfile
  fdfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
  XVFB_PID=$!
  local i
  for i in $(seq 100); do
    [ -s "$fdfile" ] && break
    sleep 0.1
  done
  export DISPLAY=":$(head -n1 "$fdfile")"
  rm -f "$fdfile"
}

stop_display() {
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
}

# wine_session TAG: a throwaway prefix with its own HOME, a display, the Japanese Unix
# locale at hand, and one wineserver with the desktop for the whole run. Everything is
# ended and removed at exit (wine_session_end; callers with more to remove set their own
# EXIT trap that calls it).
wine_session() {
  WINEPREFIX=$(mktemp -d "/tmp/vdk-$1-prefix.XXXXXX")
  export WINEPREFIX
  export HOME="$WINEPREFIX/home"
  mkdir -p "$HOME"
  trap wine_session_end EXIT
  start_display
  wine_prepare_prefix
  # Programs run as on Japanese Windows get LC_ALL=ja_JP.UTF-8; with that Unix locale at
  # hand Wine can also name files with Japanese characters.
  if ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf8'; then
    mkdir -p "$WINEPREFIX/locale"
    localedef -i ja_JP -f UTF-8 "$WINEPREFIX/locale/ja_JP.UTF-8" 2>/dev/null || true
    export LOCPATH="$WINEPREFIX/locale"
  fi
  # Started here, the wineserver and its helper processes (services, the desktop) do not
  # hold the output pipes of the programs run later, so nobody waits for them after each
  # program. Asking for the desktop window starts the desktop process.
  "$WINESERVER" -p
  "$WINE64" rundll32.exe user32.dll,GetDesktopWindow >/dev/null 2>&1 || true
}

wine_session_end() {
  "$WINESERVER" -k 2>/dev/null || true
  stop_display
  rm -rf "$WINEPREFIX"
}
