// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileError.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <utility>

namespace tvx {

// The standard open and save dialogs and the message box, behind an interface the
// commands call: the editor answers with Qt's dialogs, tests with a script.

// Thrown by ShowOpen and ShowSave when the user cancels and CancelError is set.
class DialogCancelled : public std::runtime_error {
public:
    DialogCancelled() : std::runtime_error("dialog cancelled") { }
};

struct FileDialogState {
    QString Title;
    // Pairs of description and pattern joined by "|", as in
    // "Tarvex's PlayList (*.tvl)|*.tvl|TMMS PlayList (*.t3u)|*.t3u".
    QString Filter;
    QString InitDir;
    QString FileName;  // in: the proposed name; out: the full path chosen
    QString DefaultExt;
    int FilterIndex = 1;  // 1-based
    bool CancelError = false;
    // The folder that belongs to each filter, in the filters' order: choosing a
    // filter moves the dialog to its folder while the user has not browsed
    // elsewhere. Empty: the dialog stays where it is.
    QStringList FilterDirs;
};

// Where the dialog goes when the user switches from filter fromIndex to toIndex
// (1-based) while it shows shownDir: the new filter's folder when shownDir is
// where the dialog opened or the old filter's folder; empty to stay.
QString FolderOnFilterChange(const FileDialogState& dialog, int fromIndex, int toIndex, const QString& shownDir);

enum class SaveChoice { Save, Discard, Cancel };

// The progress dialog of a long batch of work, open while the object lives.
class ProgressDialog {
public:
    virtual ~ProgressDialog() = default;
    // Shows how many of the items are done; false once the user has cancelled.
    virtual bool Update(qsizetype done, qsizetype total) = 0;
};

class DialogBackend {
public:
    virtual ~DialogBackend() = default;
    // Each gives true when the user chose a file, with FileName and FilterIndex set.
    virtual bool RunOpen(FileDialogState& dialog) = 0;
    virtual bool RunSave(FileDialogState& dialog) = 0;
    // A modal box with the text and an OK button, titled with the application title.
    virtual void Message(const QString& text) = 0;
    // Asks whether to save changes first: Save, Discard or Cancel.
    virtual SaveChoice AskToSave(const QString& text) = 0;
    // A question with a button for each choice and Cancel: the index of the
    // choice, or -1 for Cancel. Backends without one cancel.
    virtual int Choose(const QString& text, const QStringList& choices)
    {
        static_cast<void>(text);
        static_cast<void>(choices);
        return -1;
    }
    // A folder dialog with the Title, opening in InitDir; true when the user chose a
    // folder, with FileName set to it (a host path). Backends without one choose
    // nothing.
    virtual bool RunFolder(FileDialogState& dialog)
    {
        static_cast<void>(dialog);
        return false;
    }
    // Asks a yes-or-no question (Yes, No); true for Yes. Backends that cannot ask
    // answer No, so nothing is done that the user did not agree to.
    virtual bool Confirm(const QString& text)
    {
        static_cast<void>(text);
        return false;
    }
    // Opens the progress dialog of a batch, labelled with the text. Backends that
    // show no progress keep the default: no dialog, and nothing cancels.
    virtual std::unique_ptr<ProgressDialog> ShowProgress(const QString& text)
    {
        static_cast<void>(text);
        return nullptr;
    }
};

// Runs a step of a command; a FileError it raises (its message names the file
// and the reason) is shown in a message box. False when the step failed. The one
// catch-and-report of the windows' commands.
template <typename Step>
bool ReportFileErrors(DialogBackend& dialogs, Step&& step)
{
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const FileError& error) {
        dialogs.Message(error.message());
        return false;
    }
}

// One open or save dialog of a window, as the commands use it.
class CommonDialog : public FileDialogState {
public:
    explicit CommonDialog(DialogBackend& backend) : backend_(&backend) { }

    void ShowOpen() { Show(false); }
    void ShowSave() { Show(true); }

private:
    void Show(bool save);

    DialogBackend* backend_;
};

}  // namespace tvx
