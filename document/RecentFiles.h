// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Settings.h"

#include <QStringList>

namespace tvx {

// The playlists opened or saved last, newest first, kept in the settings given.
class RecentFiles {
public:
    static constexpr qsizetype kLimit = 8;

    explicit RecentFiles(Settings& settings) : settings_(settings) { }

    QStringList files() const;
    // Puts the file first; the oldest beyond the limit goes.
    void Add(const QString& file);
    void Remove(const QString& file);

private:
    void Store(const QStringList& files);

    Settings& settings_;
};

}  // namespace tvx
