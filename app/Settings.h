// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>

namespace tvx {

// The settings the editor and the command-line tool share: the game folder the
// user chose and what the editor remembers. Off Windows they live in one file,
// ~/.config/TvxPlayListEditor/TvxPlayListEditor.conf (under $XDG_CONFIG_HOME),
// which is looked at through the bounded reader before QSettings opens it: a
// FIFO there would stall the program's start, a device or a huge file fill
// the memory. Such a file is neither read nor written; the settings are empty.
class Settings {
public:
    Settings();
    // Settings kept in the INI file given, looked at the same way.
    explicit Settings(const QString& iniFile);

    QVariant value(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);
    // Writes what was set to the file now.
    void sync();

    // Why the settings file cannot be used, naming it; empty when it can.
    static QString Problem();
    static QString ProblemOf(const QString& file);

private:
    std::unique_ptr<QSettings> settings_;  // null when the file cannot be used
};

}  // namespace tvx
