#!/usr/bin/env bash
# Cross-builds Qt and TagLib for Windows with mingw-w64 from
# Debian's own source packages, the same versions as the host's Qt (whose tools
# serve as the host tools), and installs them into a cache outside the clone.
# The cache is keyed by the versions, the compiler and this script, so a second
# run costs nothing. Prints the prefix on its last line.
#
#   packaging/windows/deps.sh [work-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
toolchain=$root/cmake/mingw-w64-x86_64.cmake
jobs=$(nproc 2>/dev/null || echo 2)

version() { dpkg-query -W -f='${Version}' "$1"; }
qt_version=$(version qt6-base-dev)
tag_version=$(version libtag1-dev)
gcc_version=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
options_hash=$(cat "$0" "$toolchain" | sha256sum | cut -c1-12)
key="qt-${qt_version}_taglib-${tag_version}_gcc-${gcc_version}_${options_hash}"
key=${key//[^A-Za-z0-9._-]/_}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tvx-windows
prefix=$cache/$key

mkdir -p "$cache"
exec 9>"$prefix.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "Using the cached Windows Qt and TagLib in $prefix" >&2
  echo "$prefix"
  exit 0
fi
# Qt, once installed, is kept when what comes after it failed.
[ -f "$prefix/.qt-complete" ] || rm -rf "$prefix"
work=${1:-$prefix.work}
rm -rf "$work"
mkdir -p "$work/apt/lists/partial" "$work/apt/sources" "$work/src"

# The machine's apt sources carry binary packages only. A private apt
# configuration with the same entries for source packages fetches them
# without touching the system's.
for f in /etc/apt/sources.list.d/*.sources; do
  [ -e "$f" ] || continue
  sed -E 's/^Types:.*/Types: deb deb-src/I' "$f" >"$work/apt/sources/$(basename "$f")"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -e "$f" ] || continue
  sed -nE 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$f" >"$work/apt/sources/$(basename "$f")"
done
apt_opts=(-o "Dir::Etc::SourceParts=$work/apt/sources" -o Dir::Etc::SourceList=/dev/null
          -o "Dir::State::Lists=$work/apt/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
          -o Debug::NoLocking=1)
echo "Fetching the source packages of Qt $qt_version and TagLib $tag_version" >&2
apt-get "${apt_opts[@]}" -qq update >&2
(cd "$work/src" && apt-get "${apt_opts[@]}" -qq source --download-only \
  "qt6-base=$qt_version" "taglib=$tag_version" >&2)
# Unpacking applies the packages' own patches (debian/patches).
for dsc in "$work"/src/*.dsc; do
  name=$(basename "$dsc" .dsc)
  (cd "$work/src" && dpkg-source --no-check -x "$(basename "$dsc")" "${name%%_*}" >&2)
done

host_cmake=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
            -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo)

# The offscreen platform plugin, which the widget tests use, needs FreeType.
if [ ! -f "$prefix/.qt-complete" ]; then
echo "Cross-building Qt for Windows (minutes)" >&2
mkdir -p "$work/qtbase"
(cd "$work/qtbase" && "$work/src/qt6-base/configure" -prefix "$prefix" \
  -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32- -qt-host-path /usr \
  -release -shared -nomake examples -nomake tests -no-opengl -no-dbus -no-icu -no-zstd -qt-freetype \
  -no-feature-vulkan -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-tabletevent \
  -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-harfbuzz -qt-doubleconversion \
  -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${host_cmake[@]}" >&2)
cmake --build "$work/qtbase" --parallel "$jobs" >&2
cmake --install "$work/qtbase" >&2
touch "$prefix/.qt-complete"
fi

echo "Cross-building TagLib for Windows" >&2
# No zlib for mingw in Debian: TagLib goes without compressed ID3v2 frames. Its
# UTF-8 code comes from the host's header-only utfcpp, as Debian builds it.
cmake -S "$work/src/taglib" -B "$work/taglib" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=ON -DWITH_ZLIB=OFF \
  -DBUILD_TESTING=OFF -DBUILD_EXAMPLES=OFF -DBUILD_BINDINGS=OFF -DCMAKE_CXX_FLAGS="-isystem /usr/include/utf8cpp" >&2
cmake --build "$work/taglib" --parallel "$jobs" >&2
cmake --install "$work/taglib" >&2

touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
