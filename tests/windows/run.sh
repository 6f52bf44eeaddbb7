#!/usr/bin/env bash
# Cross-builds the registry tests for Windows and runs them under Wine in a fresh
# prefix of their own, so the keys come from Wine's "reg add" and the reads from
# Wine's advapi32.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build-windows}
case "$build" in /*) ;; *) build="$root/$build" ;; esac

wine=$(command -v wine64 || true)
[ -n "$wine" ] || wine=/usr/lib/wine/wine64
wineserver=$(command -v wineserver || true)
[ -n "$wineserver" ] || wineserver=/usr/lib/wine/wineserver
[ -x "$wine" ] || { echo "wine64 is not installed" >&2; exit 1; }

cmake -S "$here" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DGTEST_SOURCE_DIR=/usr/src/googletest/googletest -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)"

# The rest of the Windows-only code needs Qt for Windows, which Debian does not
# ship: compile it for Windows as far as the compiler front end goes, against
# Debian's Qt headers, so its branches at least stay well-formed.
qt=$(pkg-config --variable=includedir Qt6Core 2>/dev/null || echo /usr/include/x86_64-linux-gnu/qt6)
# TagLib's headers, alone: the rest of /usr/include is Linux's.
taglib=$(mktemp -d)
ln -s "$(pkg-config --variable=includedir taglib 2>/dev/null || echo /usr/include)/taglib" "$taglib/taglib"
version=$(sed -n 's/^project(.* VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
echo "Checking the Windows branches of the Qt code"
find "$root/platform" "$root/app" "$root/tracks" "$root/playlists" "$root/ui" "$root/programs" -name '*.cpp' \
    ! -name RegistryApiWine.cpp -print0 |
  xargs -0 -n 1 -P "$(nproc 2>/dev/null || echo 2)" x86_64-w64-mingw32-g++-posix -fsyntax-only -std=c++20 \
    -Wall -Wextra -Wpedantic -Werror -I"$root" -isystem "$qt" -isystem "$qt/QtCore" -isystem "$qt/QtGui" \
    -isystem "$qt/QtWidgets" -isystem "$taglib" -DQT_NO_CAST_FROM_ASCII -DTVX_VERSION="\"$version\""

prefix=$(mktemp -d)
cleanup() {
  WINEPREFIX="$prefix" "$wineserver" -k >/dev/null 2>&1 || true
  rm -rf "$prefix" "$taglib"
}
trap cleanup EXIT
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
"$wine" wineboot -i >/dev/null 2>&1 || true
"$wineserver" -w
"$wine" "$build/registry_tests.exe" --gtest_color=no
