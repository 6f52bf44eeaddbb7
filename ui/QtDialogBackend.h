// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Dialogs.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace tvx {

// The editor's dialogs: Qt's file dialogs and message box.
class QtDialogBackend : public DialogBackend {
public:
    // The window the dialogs open over, which stays owned by others. It applies to dialogs opened
    // from now on.
    void setParent(QWidget* parent) { parent_ = parent; }

    std::optional<ChosenFile> OpenFile(const FileRequest& request) override;
    std::optional<ChosenFile> SaveFile(const FileRequest& request) override;
    void Message(const QString& text) override;
    SaveChoice AskToSave(const QString& text) override;
    bool Confirm(const QString& text) override;
    std::optional<QString> ChooseFolder(const QString& title, const QString& folder) override;
    std::optional<int> Choose(const QString& text, const QStringList& choices) override;
    std::unique_ptr<ProgressDialog> ShowProgress(const QString& text) override;

private:
    // The common body of OpenFile and SaveFile; save decides the accept mode and whether the file
    // must already exist.
    std::optional<ChosenFile> Run(const FileRequest& request, bool save);

    // Becomes null when the window is destroyed, so a later dialog opens without a parent and not
    // on a dangling pointer.
    QPointer<QWidget> parent_;
};

}  // namespace tvx
