#include "ui/QtDialogBackend.h"

#include "app/AppInfo.h"
#include "platform/GamePaths.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace tvx {

QStringList QtNameFilters(const QString& pipeFilter)
{
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt takes the patterns from the last parentheses of a filter.
        const QString& description = parts[i];
        filters.append(description.endsWith(QLatin1Char(')')) && description.contains(patterns)
                           ? description
                           : QStringLiteral("%1 (%2)").arg(description, patterns));
    }
    return filters;
}

int FilterIndexOf(const QStringList& nameFilters, const QString& chosen)
{
    const qsizetype index = nameFilters.indexOf(chosen);
    return index < 0 ? 1 : static_cast<int>(index) + 1;
}

bool QtDialogBackend::RunOpen(FileDialogState& dialog)
{
    return Run(dialog, false);
}

bool QtDialogBackend::RunSave(FileDialogState& dialog)
{
    return Run(dialog, true);
}

bool QtDialogBackend::Run(FileDialogState& dialog, bool save)
{
    QFileDialog fileDialog(parent_, dialog.Title);
    fileDialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    fileDialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = QtNameFilters(dialog.Filter);
    if (!filters.isEmpty()) {
        fileDialog.setNameFilters(filters);
        fileDialog.selectNameFilter(filters.value(dialog.FilterIndex - 1, filters.first()));
    }
    const QString folder = ToHostPath(dialog.InitDir);
    fileDialog.setDirectory(!dialog.InitDir.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath());
    if (!dialog.FileName.isEmpty()) {
        fileDialog.selectFile(dialog.FileName);
    }
    if (!dialog.DefaultExt.isEmpty()) {
        fileDialog.setDefaultSuffix(dialog.DefaultExt);
    }
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty()) {
        return false;
    }
    dialog.FileName = QDir::toNativeSeparators(fileDialog.selectedFiles().constFirst());
    dialog.FilterIndex = FilterIndexOf(filters, fileDialog.selectedNameFilter());
    return true;
}

void QtDialogBackend::Message(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, kAppTitle, text, QMessageBox::Ok, parent_);
    box.exec();
}

}  // namespace tvx

namespace tvx {

SaveChoice QtDialogBackend::AskToSave(const QString& text)
{
    QMessageBox box(QMessageBox::Question, kAppTitle, text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    parent_);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

}  // namespace tvx
