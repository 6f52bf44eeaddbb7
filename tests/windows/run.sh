#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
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

deps=$("$root/packaging/windows/deps.sh" | tail -n 1)
"$root/packaging/windows/build.sh" "$build" "$deps" -DTVX_WERROR=ON
rm -rf "$build/release"
cmake --install "$build" --prefix "$build/release" >/dev/null

. "$here/wine-env.sh"
prefix=$WINEPREFIX
# The editor's main window is drawn on the display in the smoke run; the widget
# tests draw offscreen.
wine_start_display
wine_boot

# Qt's offscreen plugin on Windows takes its fonts from the "fonts" folder of
# Qt's library folder only, not from the system: the widget tests get the fonts
# they have on Linux, through a qt.conf beside them.
mkdir -p "$prefix/drive_c/qt/lib/fonts"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf "$prefix/drive_c/qt/lib/fonts/"
# (qt.conf is an INI file: forward slashes.)
printf '[Paths]\nPrefix=C:/qt\nPlugins=Z:%s/plugins\n' "$deps" >"$build/tests/qt.conf"

# A release with Qt Multimedia must preview under Wine, whose audio driver
# gives an output even without a sound card.
if [ -e "$build/release/Qt6Multimedia.dll" ]; then
  export TVX_EXPECT_PREVIEW=1
fi
# Every test CTest knows of, each suite as one Wine process (see tests/CMakeLists.txt).
ctest --test-dir "$build" --output-on-failure --timeout 600

"$here/smoke.sh" "$build/release" "$linux"
