#!/usr/bin/env bash
# The whole suite built for Windows and run under Wine in a fresh prefix of its
# own (widget tests offscreen), so the Windows branches run: the system code page,
# drive letters, listings, the registry through advapi32, the dialogs seam. Then
# the programs of the release folder themselves: the editor's window in Xvfb, and
# the command line against the game's key written by Wine's own "reg add".
#
#   tests/windows/run.sh BUILD-DIR LINUX-BUILD-DIR
# (the Linux build reads back what the Windows command line wrote)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
absolute() { case "$1" in /*) echo "$1" ;; *) echo "$root/$1" ;; esac; }
build=$(absolute "${1:-build-windows}")
linux=$(absolute "${2:-build}")

wine=$(command -v wine64 || true)
[ -n "$wine" ] || wine=/usr/lib/wine/wine64
wineserver=$(command -v wineserver || true)
[ -n "$wineserver" ] || wineserver=/usr/lib/wine/wineserver
[ -x "$wine" ] || { echo "wine64 is not installed" >&2; exit 1; }

deps=$("$root/packaging/windows/deps.sh" | tail -n 1)
"$root/packaging/windows/build.sh" "$build" "$deps" -DTVX_WERROR=ON
rm -rf "$build/release"
cmake --install "$build" --prefix "$build/release" >/dev/null

prefix=$(mktemp -d)
number=$(mktemp)
xvfb=
cleanup() {
  WINEPREFIX="$prefix" "$wineserver" -k >/dev/null 2>&1 || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$prefix" "$number"
}
trap cleanup EXIT
# A virtual display of the run's own, as Windows always has a desktop: Wine's
# windows (even the hidden one behind Qt's timers) need one, and the editor's
# main window is drawn on it in the smoke run. The widget tests draw offscreen.
unset WAYLAND_DISPLAY
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$number" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$number" ] && break; sleep 0.1; done
[ -s "$number" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$number")
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
"$wine" wineboot -i >/dev/null 2>&1 || true
"$wineserver" -w

# Qt's offscreen plugin on Windows takes its fonts from the "fonts" folder of
# Qt's library folder only, not from the system: the widget tests get the fonts
# they have on Linux, through a qt.conf beside them.
mkdir -p "$prefix/drive_c/qt/lib/fonts"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf "$prefix/drive_c/qt/lib/fonts/"
# (qt.conf is an INI file: forward slashes.)
printf '[Paths]\nPrefix=C:/qt\nPlugins=Z:%s/plugins\n' "$deps" >"$build/tests/qt.conf"

# Every test CTest knows of, each suite as one Wine process (see tests/CMakeLists.txt).
ctest --test-dir "$build" --output-on-failure --timeout 600

"$here/smoke.sh" "$build/release" "$linux"
