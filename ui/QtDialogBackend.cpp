// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtDialogBackend.h"

#include "app/AppInfo.h"
#include "platform/GamePaths.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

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
    // The form takes the start folder as the game names it or as the host does.
    const QString folder = HostPathOfTyped(dialog.InitDir).text();
    fileDialog.setDirectory(!dialog.InitDir.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath());
    if (!dialog.FileName.isEmpty()) {
        fileDialog.selectFile(dialog.FileName);
    }
    if (!dialog.DefaultExt.isEmpty()) {
        fileDialog.setDefaultSuffix(dialog.DefaultExt);
    }
    // Each format has its folder: a filter chosen moves the dialog there, unless
    // the user has browsed elsewhere.
    // The dialog shows host paths; the folders may be given as the game names them.
    FileDialogState hostForm = dialog;
    hostForm.InitDir = fileDialog.directory().absolutePath();
    for (QString& filterDir : hostForm.FilterDirs) {
        filterDir = HostPathOfTyped(filterDir).text();
    }
    int shownFilter = FilterIndexOf(filters, fileDialog.selectedNameFilter());
    QObject::connect(&fileDialog, &QFileDialog::filterSelected, &fileDialog, [&](const QString& chosen) {
        const int index = FilterIndexOf(filters, chosen);
        const QString target =
            FolderOnFilterChange(hostForm, shownFilter, index, fileDialog.directory().absolutePath());
        shownFilter = index;
        if (!target.isEmpty() && QFileInfo(target).isDir()) {
            fileDialog.setDirectory(target);
        }
    });
    if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty()) {
        return false;
    }
    dialog.FileName = QDir::toNativeSeparators(fileDialog.selectedFiles().constFirst());
    dialog.FilterIndex = FilterIndexOf(filters, fileDialog.selectedNameFilter());
    return true;
}

bool QtDialogBackend::RunFolder(FileDialogState& dialog)
{
    QFileDialog folderDialog(parent_, dialog.Title);
    folderDialog.setFileMode(QFileDialog::Directory);
    folderDialog.setOption(QFileDialog::ShowDirsOnly);
    folderDialog.setDirectory(QFileInfo(dialog.InitDir).isDir() ? dialog.InitDir : QDir::homePath());
    if (folderDialog.exec() != QDialog::Accepted || folderDialog.selectedFiles().isEmpty()) {
        return false;
    }
    dialog.FileName = folderDialog.selectedFiles().constFirst();
    return true;
}

int QtDialogBackend::Choose(const QString& text, const QStringList& choices)
{
    QMessageBox box(QMessageBox::Question, kAppTitle, text, QMessageBox::Cancel, parent_);
    QList<QAbstractButton*> buttons;
    for (const QString& choice : choices) {
        QPushButton* button = box.addButton(choice, QMessageBox::AcceptRole);
        if (buttons.isEmpty()) {
            box.setDefaultButton(button);
        }
        buttons.append(button);
    }
    box.exec();
    return static_cast<int>(buttons.indexOf(box.clickedButton()));
}

void QtDialogBackend::Message(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, kAppTitle, text, QMessageBox::Ok, parent_);
    box.exec();
}

bool QtDialogBackend::Confirm(const QString& text)
{
    QMessageBox box(QMessageBox::Question, kAppTitle, text, QMessageBox::Yes | QMessageBox::No, parent_);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

SaveChoice QtDialogBackend::AskToSave(const QString& text)
{
    QMessageBox box(QMessageBox::Question, kAppTitle, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save: return SaveChoice::Save;
    case QMessageBox::Discard: return SaveChoice::Discard;
    default: return SaveChoice::Cancel;
    }
}

namespace {
class QtProgress : public ProgressDialog {
public:
    QtProgress(const QString& text, QWidget* parent)
        : text_(text), dialog_(text, QStringLiteral("Cancel"), 0, 0, parent)
    {
        dialog_.setWindowTitle(kAppTitle);
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setAutoClose(false);
        dialog_.setAutoReset(false);
        dialog_.setMinimumDuration(0);
        dialog_.show();
    }

    bool Update(qsizetype done, qsizetype total) override
    {
        // The count in the label too: a bar alone does not say how far 32767 tracks are.
        dialog_.setLabelText(QStringLiteral("%1\n%2 of %3").arg(text_).arg(done).arg(total));
        dialog_.setMaximum(static_cast<int>(total));
        dialog_.setValue(static_cast<int>(done));
        return !dialog_.wasCanceled();
    }

private:
    QString text_;
    QProgressDialog dialog_;
};
}  // namespace

std::unique_ptr<ProgressDialog> QtDialogBackend::ShowProgress(const QString& text)
{
    return std::make_unique<QtProgress>(text, parent_);
}

}  // namespace tvx
