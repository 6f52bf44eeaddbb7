// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/AppInfo.h"

#include <QSettings>

namespace tvx {

// What the editor remembers between runs: the last folder, the window's size and
// place and the track list's columns, beside the game folder the user chose.
class EditorSettings : public QSettings {
public:
    EditorSettings() : QSettings(QSettings::NativeFormat, QSettings::UserScope, kAppTitle, kAppTitle) { }
};

}  // namespace tvx
