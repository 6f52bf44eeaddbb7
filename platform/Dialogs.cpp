// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Dialogs.h"

#include <QDir>

namespace tvx {

void CommonDialog::Show(bool save)
{
    FileDialogState request = *this;
    const bool chosen = save ? backend_->RunSave(request) : backend_->RunOpen(request);
    if (!chosen) {
        if (CancelError) {
            throw DialogCancelled();
        }
        FileName.clear();
        return;
    }
    FileName = request.FileName;
    FilterIndex = request.FilterIndex;
}

QString FolderOnFilterChange(const FileDialogState& dialog, int fromIndex, int toIndex, const QString& shownDir)
{
    const QString target = dialog.FilterDirs.value(toIndex - 1);
    if (target.isEmpty() || fromIndex == toIndex) {
        return {};
    }
    // Game paths and Windows paths may come with either separator.
    const auto same = [](QString a, QString b) {
        return !a.isEmpty() && !b.isEmpty() &&
            QDir::cleanPath(a.replace(QLatin1Char('\\'), QLatin1Char('/'))) ==
            QDir::cleanPath(b.replace(QLatin1Char('\\'), QLatin1Char('/')));
    };
    // A folder the user browsed to is theirs: the filter does not take it away.
    if (!same(shownDir, dialog.InitDir) && !same(shownDir, dialog.FilterDirs.value(fromIndex - 1))) {
        return {};
    }
    return same(shownDir, target) ? QString() : target;
}

}  // namespace tvx
