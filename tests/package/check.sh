#!/usr/bin/env bash
# Unpacks the Debian package into a temporary root and starts both programs
# from there: the command-line tool with --version, the editor offscreen until
# its window shows.
set -euo pipefail
package=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$package" "$root"
for file in usr/bin/tvx-playlist usr/bin/tvx-playlist-editor usr/share/applications/tvx-playlist-editor.desktop \
            usr/share/icons/hicolor/scalable/apps/tvx-playlist-editor.svg \
            usr/share/icons/hicolor/256x256/apps/tvx-playlist-editor.png usr/share/man/man1/tvx-playlist.1; do
  [ -e "$root/$file" ] || { echo "missing from the package: /$file" >&2; exit 1; }
done
dpkg-deb -f "$package" Depends | grep -q libqt6core6 || { echo "the package names no Qt dependency" >&2; exit 1; }
# The programs, the man page and the package all carry the project's one version.
version=$(dpkg-deb -f "$package" Version)
[ "$("$root/usr/bin/tvx-playlist" --version)" = "tvx-playlist $version" ]
[ "$("$root/usr/bin/tvx-playlist-editor" --version)" = "tvx-playlist-editor $version" ]
gzip -dcf "$root/usr/share/man/man1/tvx-playlist.1"* | head -n 1 | grep -qF "\"TvxPlayListEditor $version\"" ||
  { echo "the man page does not carry version $version" >&2; exit 1; }
WINEPREFIX="$root/no-prefix" QT_QPA_PLATFORM=offscreen timeout 60 "$root/usr/bin/tvx-playlist-editor" --quit-when-shown
echo "package check passed: $(basename "$package")"
