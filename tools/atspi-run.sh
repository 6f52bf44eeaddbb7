#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the editor on $DISPLAY under a session bus of its own with Qt's
# accessibility on, dumps its AT-SPI tree (tools/atspi-dump.py), ends it.
#   tools/atspi-run.sh EDITOR [editor arguments...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately & launcher=$!
  sleep 1
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$@" & editor=$!
  sleep 3
  status=0
  /usr/bin/python3 "'"$here"'/atspi-dump.py" || status=$?
  kill $editor $launcher 2>/dev/null || true
  exit $status' bash "$@"
