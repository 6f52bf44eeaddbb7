// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Dialogs.h"

#include <QDir>

namespace tvx {

QString FolderOnFilterChange(const FileRequest& request, const QString& fromFilter, const QString& toFilter,
                             const QString& shownFolder)
{
    const QStringList filters = SplitFilters(request.filters);
    const qsizetype from = filters.indexOf(fromFilter);
    const qsizetype to = filters.indexOf(toFilter);
    const QString target = request.filterFolders.value(to);
    if (target.isEmpty() || from == to) {
        return {};
    }
    // Windows paths may come with either separator, and any folder with a
    // separator at its end.
    const auto same = [](QString a, QString b) {
        return !a.isEmpty() && !b.isEmpty() &&
            QDir::cleanPath(a.replace(QLatin1Char('\\'), QLatin1Char('/'))) ==
            QDir::cleanPath(b.replace(QLatin1Char('\\'), QLatin1Char('/')));
    };
    // A folder the user browsed to is theirs: the filter does not take it away.
    if (!same(shownFolder, request.folder) && !same(shownFolder, request.filterFolders.value(from))) {
        return {};
    }
    return same(shownFolder, target) ? QString() : target;
}

}  // namespace tvx
