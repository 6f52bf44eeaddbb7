#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds Qt (with Qt Multimedia) and TagLib for Windows with mingw-w64 from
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
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

version() { dpkg-query -W -f='${Version}' "$1"; }
qt_version=$(version qt6-base-dev)
# (Its own Debian version: the same Qt release, packaged apart.)
multimedia_version=$(version qt6-multimedia-dev)
shadertools_version=$(version qt6-shadertools-dev)
tag_version=$(version libtag1-dev)
gcc_version=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
options_hash=$(cat "$0" "$toolchain" | sha256sum | cut -c1-12)
key="qt-${qt_version}_multimedia-${multimedia_version}_shadertools-${shadertools_version}_taglib-${tag_version}_gcc-${gcc_version}_${options_hash}"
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
  "qt6-base=$qt_version" "qt6-multimedia=$multimedia_version" "taglib=$tag_version" >&2)
# Unpacking applies the packages' own patches (debian/patches).
for dsc in "$work"/src/*.dsc; do
  name=$(basename "$dsc" .dsc)
  (cd "$work/src" && dpkg-source --no-check -x "$(basename "$dsc")" "${name%%_*}" >&2)
done

host_cmake=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
            -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo)

# How long each part took, for keeping an eye on CI's time.
took() { echo "deps.sh: $1 took $(($SECONDS - $2)) s with $jobs jobs" >&2; }

# Only what the programs use: no SQL, printing, OpenGL, Vulkan, Direct2D
# platform plugin, Qt Xml, GIF/JPEG readers, TLS or TUIO touch. Qt Network is
# there for Qt Multimedia, which will not build without it, and Qt Concurrent
# for its Windows plugin. Qt 6.4 builds its DirectWrite-only font database
# (an opt-in the editor does not use) with Direct2D alone, so it goes too, or
# the Windows platform plugin would not link. The offscreen platform plugin,
# which the widget tests use, needs FreeType.
if [ ! -f "$prefix/.qt-complete" ]; then
echo "Cross-building Qt for Windows (minutes)" >&2
started=$SECONDS
mkdir -p "$work/qtbase"
(cd "$work/qtbase" && "$work/src/qt6-base/configure" -prefix "$prefix" \
  -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32- -qt-host-path /usr \
  -release -shared -nomake examples -nomake tests -no-opengl -no-dbus -no-icu -no-zstd -qt-freetype \
  -no-feature-vulkan -no-feature-sql -no-feature-printsupport -no-feature-tabletevent \
  -no-feature-direct2d -no-feature-directwrite3 -no-feature-xml -no-feature-gif -no-feature-jpeg -no-libjpeg \
  -no-openssl -no-feature-ssl -no-feature-networklistmanager -no-feature-tuiotouch \
  -qt-zlib -qt-pcre -qt-libpng -qt-harfbuzz -qt-doubleconversion \
  -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${host_cmake[@]}" >&2)
cmake --build "$work/qtbase" --parallel "$jobs" >&2
cmake --install "$work/qtbase" >&2
touch "$prefix/.qt-complete"
took qtbase "$started"
fi

# Qt Multimedia with its Windows Media Foundation backend (the editor's
# preview), which needs Qt Network and, on the host, Qt Shader Tools' qsb.
# Its search for the Media Foundation libraries asks for mixed-case names that
# mingw-w64 has in lower case.
echo "Cross-building Qt Multimedia for Windows" >&2
started=$SECONDS
mingw_lib=$(dirname "$(x86_64-w64-mingw32-gcc-posix -print-file-name=libmfplat.a)")
wmf=()
for library in strmiids amstrmid dmoguids uuid msdmo ole32 oleaut32 mf mfuuid mfplat mfcore propsys; do
  wmf+=("-DWMF_${library^^}_LIBRARY=$mingw_lib/lib$library.a")
done
# It also includes some headers by mixed-case names (<Mferror.h>, "QUrl.h") that
# Linux's file system does not find among mingw-w64's and Qt's lower-case ones:
# a folder of links under those names.
mingw_include=$(dirname "$mingw_lib")/include
mkdir -p "$work/include-case"
grep -rhoE '#include [<"][A-Za-z0-9_]*[A-Z][A-Za-z0-9_]*\.h[>"]' "$work/src/qt6-multimedia/src" |
  sed -E 's/.*[<"](.*)[>"]/\1/' | sort -u | while read -r header; do
  lower=${header,,}
  for found in "$mingw_include/$lower" "$prefix"/include/Qt*/"$lower"; do
    if [ ! -e "$mingw_include/$header" ] && [ -e "$found" ]; then
      ln -sf "$found" "$work/include-case/$header"
      break
    fi
  done
done
wmf+=("-DCMAKE_CXX_FLAGS=-idirafter $work/include-case")
# Its video shaders are compiled by the host's qsb, which is all it wants of Qt
# Shader Tools: the host's package stands in for a Windows build of that
# library, which nothing ships. Spatial audio, and the Resonance Audio library
# only it uses, the preview does without.
src=$work/src/qt6-multimedia/src/CMakeLists.txt
sed -i -e '/^add_subdirectory(resonance-audio)$/d' \
  -e 's/^add_subdirectory(multimedia)$/&\nif(QT_FEATURE_spatialaudio)\n    add_subdirectory(resonance-audio)\nendif()/' "$src"
grep -qx '    add_subdirectory(resonance-audio)' "$src"
mkdir -p "$work/qtmultimedia"
(cd "$work/qtmultimedia" && "$prefix/bin/qt-configure-module" "$work/src/qt6-multimedia" \
  -- -G Ninja "${host_cmake[@]}" -DQt6ShaderTools_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6ShaderTools \
  -DFEATURE_ffmpeg=OFF -DFEATURE_gstreamer=OFF -DFEATURE_spatialaudio=OFF "${wmf[@]}" >&2)
cmake --build "$work/qtmultimedia" --parallel "$jobs" >&2
cmake --install "$work/qtmultimedia" >&2
took "Qt Multimedia" "$started"

echo "Cross-building TagLib for Windows" >&2
started=$SECONDS
# No zlib for mingw in Debian: TagLib goes without compressed ID3v2 frames. Its
# UTF-8 code comes from the host's header-only utfcpp, as Debian builds it.
cmake -S "$work/src/taglib" -B "$work/taglib" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=ON -DWITH_ZLIB=OFF \
  -DBUILD_TESTING=OFF -DBUILD_EXAMPLES=OFF -DBUILD_BINDINGS=OFF -DCMAKE_CXX_FLAGS="-isystem /usr/include/utf8cpp" >&2
cmake --build "$work/taglib" --parallel "$jobs" >&2
cmake --install "$work/taglib" >&2
took TagLib "$started"

touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
