# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run Windows programs under Wine: finds Wine, sets
# up a prefix of the run's own and a virtual display (Wine's windows need one,
# as Windows always has a desktop), and takes both away again on exit.
#
#   . tests/windows/wine-env.sh; wine_start_display; wine_boot
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
[ -x "$wine" ] || { echo "wine64 is not installed" >&2; exit 1; }
WINEPREFIX=$(mktemp -d)
# No menu entries or icons of the programs installed in the prefix land in the
# user's own desktop (winemenubuilder), and no Mono or Gecko installer asks.
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" WINEARCH=win64
unset WAYLAND_DISPLAY
# A home of the run's own: Wine's user folders and the programs' settings stay
# out of the user's, and ALSA's default device is its null device, so that
# Wine has an audio output (the editor's preview) on a machine without a sound
# card.
export HOME=$WINEPREFIX/home
mkdir -p "$HOME"
printf 'pcm.!default {\n  type null\n}\n' >"$HOME/.asoundrc"
wine_xvfb=
wine_display_number=$(mktemp)
wine_cleanup() {
  "$wineserver" -k >/dev/null 2>&1 || true
  [ -z "$wine_xvfb" ] || kill "$wine_xvfb" 2>/dev/null || true
  rm -rf "$WINEPREFIX" "$wine_display_number"
}
trap wine_cleanup EXIT
trap 'exit 1' INT TERM

wine_start_display() {
  Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$wine_display_number" >/dev/null 2>&1 &
  wine_xvfb=$!
  for _ in $(seq 100); do [ -s "$wine_display_number" ] && break; sleep 0.1; done
  [ -s "$wine_display_number" ] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=:$(head -n 1 "$wine_display_number")
}

# A new prefix, which Wine makes as Windows 7 would be: made Windows 10, the
# oldest that Qt 6 runs on.
wine_boot() {
  "$wine" wineboot -i >/dev/null 2>&1 || true
  "$wineserver" -w
  "$wine" winecfg -v win10
}

# Waits up to a minute for a shown window whose title matches the pattern.
wine_wait_for_window() {
  for _ in $(seq 120); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
    sleep 0.5
  done
  return 1
}
