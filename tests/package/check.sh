#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Unpacks the Debian package into a temporary root and checks it as the desktop
# meets it: both programs start from there (the command line with --version,
# the editor offscreen until its window shows), the desktop entry and the
# software centres' metadata pass their validators, and with the root's MIME
# types and desktop entries made known (as dpkg's triggers do on install) a
# playlist of either format is known by its name and by its first lines, and
# opening it starts the editor with it.
#
#   tests/package/check.sh PACKAGE.deb
set -euo pipefail
# (Output is read whole before grep -q looks at it: a writer cut off by grep's
# early exit would fail the pipeline.)
package=$1
root=$(mktemp -d)
xvfb=
display_number=$(mktemp)
cleanup() {
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$root" "$display_number"
}
trap cleanup EXIT
fail() { echo "package check: $*" >&2; exit 1; }
dpkg-deb -x "$package" "$root"
share=usr/share
for file in usr/bin/tvx-playlist usr/bin/tvx-playlist-editor $share/applications/tvx-playlist-editor.desktop \
            $share/mime/packages/tvx-playlist-editor.xml $share/metainfo/org.example.TvxPlayListEditor.metainfo.xml \
            $share/icons/hicolor/scalable/apps/tvx-playlist-editor.svg \
            $share/man/man1/tvx-playlist.1.gz $share/man/man1/tvx-playlist-editor.1.gz \
            $share/doc/tvx-playlist-editor/copyright $share/doc/tvx-playlist-editor/changelog.gz; do
  [ -e "$root/$file" ] || fail "missing from the package: /$file"
done
for size in 16 24 32 48 64 128 256; do
  icon=$root/$share/icons/hicolor/${size}x$size/apps/tvx-playlist-editor.png
  [ -e "$icon" ] || fail "no ${size}px icon"
  [ "$(file -b "$icon" | grep -o '[0-9]* x [0-9]*')" = "$size x $size" ] || fail "the ${size}px icon is $(file -b "$icon")"
done
grep -q libqt6core6 <<<"$(dpkg-deb -f "$package" Depends)" || fail "the package names no Qt dependency"
# The preview's player, loaded after the window's first paint, and the sound
# system it needs.
find "$root/usr/lib" -path '*/tvx-playlist-editor/libtvx_preview_player.so' | grep -q . ||
  fail "the preview's player is missing from the package"
grep -q libqt6multimedia6 <<<"$(dpkg-deb -f "$package" Depends)" || fail "the package names no Qt Multimedia dependency"
# The tag reader, which both programs load the first time they read a tag:
# neither program links TagLib itself.
find "$root/usr/lib" -path '*/tvx-playlist-editor/libtvx_tag_reader.so' | grep -q . ||
  fail "the tag reader is missing from the package"
grep -q libtag1v5 <<<"$(dpkg-deb -f "$package" Depends)" || fail "the package names no TagLib dependency"
for program in tvx-playlist tvx-playlist-editor; do
  if grep -q 'NEEDED.*libtag' <<<"$(readelf -d "$root/usr/bin/$program")"; then
    fail "$program links TagLib"
  fi
done
grep -q 'License: GPL-3.0-or-later' "$root/$share/doc/tvx-playlist-editor/copyright" || fail "no licence in copyright"

# The programs, the man pages, the changelog, the metadata and the package all
# carry the project's one version.
version=$(dpkg-deb -f "$package" Version)
[ "$("$root/usr/bin/tvx-playlist" --version)" = "tvx-playlist $version" ]
[ "$("$root/usr/bin/tvx-playlist-editor" --version)" = "tvx-playlist-editor $version" ]
for page in tvx-playlist tvx-playlist-editor; do
  grep -m 1 '^\.TH' <<<"$(gzip -dc "$root/$share/man/man1/$page.1.gz")" | grep -qF "\"TvxPlayListEditor $version\"" ||
    fail "the man page of $page does not carry version $version"
done
grep -qF "($version)" <<<"$(gzip -dc "$root/$share/doc/tvx-playlist-editor/changelog.gz" | head -n 1)" ||
  fail "the changelog's last entry is not version $version"
grep -qF "<release version=\"$version\"" "$root/$share/metainfo/org.example.TvxPlayListEditor.metainfo.xml" ||
  fail "the metainfo does not name release $version"
desktop-file-validate "$root/$share/applications/tvx-playlist-editor.desktop" | grep -v ': hint: ' && fail "the desktop entry is not valid"
appstreamcli validate --no-net "$root/$share/metainfo/org.example.TvxPlayListEditor.metainfo.xml" >/dev/null ||
  fail "the metainfo is not valid: $(appstreamcli validate --no-net "$root/$share/metainfo/"*.xml)"

WINEPREFIX="$root/no-prefix" QT_QPA_PLATFORM=offscreen timeout 60 "$root/usr/bin/tvx-playlist-editor" --quit-when-shown

# The desktop as it is once the package is installed.
export XDG_DATA_DIRS="$root/$share:/usr/share" XDG_DATA_HOME="$root/home/.local/share" XDG_CONFIG_HOME="$root/home/.config"
export HOME=$root/home PATH="$root/usr/bin:$PATH" WINEPREFIX="$root/no-prefix"
update-mime-database "$root/$share/mime"
update-desktop-database "$root/$share/applications"
mkdir -p "$root/lists" "$HOME"
{ printf '\xff\xfb\x90\x00'; head -c 413 /dev/zero; } >"$root/lists/a.mp3"
tvx-playlist convert "$root/lists/a.mp3" "$root/lists/mine.tvl" >/dev/null
tvx-playlist convert "$root/lists/a.mp3" "$root/lists/mine.t3u" >/dev/null
cp "$root/lists/mine.tvl" "$root/lists/tvl-without-extension"
cp "$root/lists/mine.t3u" "$root/lists/t3u-without-extension"
type_of() { gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
for case in mine.tvl=audio/x-tribes2-tvl-playlist tvl-without-extension=audio/x-tribes2-tvl-playlist \
            mine.t3u=audio/x-tribes2-tmms-playlist t3u-without-extension=audio/x-tribes2-tmms-playlist; do
  [ "$(type_of "$root/lists/${case%%=*}")" = "${case#*=}" ] ||
    fail "${case%%=*} is $(type_of "$root/lists/${case%%=*}"), not ${case#*=}"
done
# The editor opens its playlists and those it imports, not folders or MP3s.
for type in audio/x-tribes2-tvl-playlist audio/x-tribes2-tmms-playlist audio/x-mpegurl audio/x-scpls \
            application/xspf+xml; do
  grep -q 'tvx-playlist-editor.desktop' <<<"$(gio mime "$type")" || fail "the editor does not open $type"
done
for type in inode/directory audio/mpeg; do
  ! grep -q 'tvx-playlist-editor.desktop' <<<"$(gio mime "$type")" || fail "the editor claims $type"
done

# Opening a playlist (a double click in a file manager) starts the editor with
# it: its window, on a display of the check's own, names the playlist.
unset WAYLAND_DISPLAY
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$display_number" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$display_number" ] && break; sleep 0.1; done
[ -s "$display_number" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n 1 "$display_number") QT_QPA_PLATFORM=xcb
for name in mine.tvl mine.t3u; do
  gio open "$root/lists/$name"
  shown=
  for _ in $(seq 60); do
    window=$(xdotool search --onlyvisible --name "^$name - Tarvex's MP3 PlayList Editor" 2>/dev/null | head -n 1) &&
      [ -n "$window" ] && shown=yes && break
    sleep 0.5
  done
  [ -n "$shown" ] || fail "opening $name did not show it in the editor"
  editor=$(xdotool getwindowpid "$window")
  kill "$editor"
done
echo "package check passed: $(basename "$package")"
