#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How CTest runs a program of the Windows build: under Wine, in the prefix the
# caller made for the run (tests/windows/run.sh), with the DLLs and plugins of
# the cross-built Qt and TagLib and of the compiler's runtime.
#
#   tests/windows/wine-run.sh DEPS-PREFIX PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
deps=$1
shift
# The suites write to drive C: and the registry of the machine they run on.
[ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX/drive_c" ] ||
  { echo "no Wine prefix made for this run: use make test-windows" >&2; exit 1; }
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
winpath() { echo "Z:${1//\//\\}"; }
gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
pthread_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
export WINEPATH="$(winpath "$deps/bin");$(winpath "$gcc_runtime");$(winpath "$pthread_runtime")"
export QT_PLUGIN_PATH=$(winpath "$deps/plugins")
exec "$wine" "$@"
