// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Dialogs.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace tvx {

// The pipe filter "Desc|*.a|Desc 2|*.b;*.c" as Qt's name filters.
QStringList QtNameFilters(const QString& pipeFilter);
// The 1-based index of the chosen Qt name filter, 1 when it is not among them.
int FilterIndexOf(const QStringList& nameFilters, const QString& chosen);

// The editor's dialogs: Qt's file dialogs and message box.
class QtDialogBackend : public DialogBackend {
public:
    void setParent(QWidget* parent) { parent_ = parent; }

    bool RunOpen(FileDialogState& dialog) override;
    bool RunSave(FileDialogState& dialog) override;
    void Message(const QString& text) override;
    SaveChoice AskToSave(const QString& text) override;
    bool Confirm(const QString& text) override;
    bool RunFolder(FileDialogState& dialog) override;
    int Choose(const QString& text, const QStringList& choices) override;
    std::unique_ptr<ProgressDialog> ShowProgress(const QString& text) override;

private:
    bool Run(FileDialogState& dialog, bool save);

    QPointer<QWidget> parent_;
};

}  // namespace tvx
