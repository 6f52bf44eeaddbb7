// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/GameRegistryAnsi.h"

#include <QString>
#include <QVariant>

namespace tvx::GameRegistry {

// The module's functions for the program's 16-bit text: key paths and value
// names go to the registry in the code page, text data come back from it.
bool RegKeyExists(regapi::Key root, const QString& keyPath);
// A QString, or an int for a 32-bit number.
QVariant RegQueryValue(regapi::Key root, const QString& keyPath, const QString& valueName);

}  // namespace tvx::GameRegistry
