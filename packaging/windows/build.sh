#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the programs and the test suite for Windows with the cross-built Qt and
# TagLib (made once by deps.sh) and the same CMake project as on Linux.
#
#   packaging/windows/build.sh BUILD-DIR QT-PREFIX|"" [extra CMake options...]
# With an empty QT-PREFIX, deps.sh makes (or finds in its cache) Qt and TagLib.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$1
prefix=${2:-}
shift 2
[ -n "$prefix" ] || prefix=$("$here/deps.sh" | tail -n 1)
# A build folder made with another Qt for Windows (deps.sh's cache key changed)
# starts anew: its cache would keep finding the old one.
toolchain=$prefix/lib/cmake/Qt6/qt.toolchain.cmake
if [ -f "$build/CMakeCache.txt" ] && ! grep -qxE "CMAKE_TOOLCHAIN_FILE:[A-Z]+=$toolchain" "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
# TagLib is found through pkg-config: its Windows build, not the host's.
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=
cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo \
  -DCMAKE_BUILD_TYPE=Release -DTVX_BUILD_BENCH=OFF -DTVX_GTEST_SOURCE_DIR=/usr/src/googletest \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$root/tests/windows/wine-run.sh;$prefix" "$@"
cmake --build "$build" --parallel "${JOBS:-$(nproc 2>/dev/null || echo 2)}"
