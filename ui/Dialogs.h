// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FileError.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

namespace tvx {

// The standard file dialogs, the message boxes and the progress of a batch, behind
// an interface the window calls: the editor answers with Qt's dialogs, tests with
// a script. A user's Cancel is an answer (an empty optional, a Cancel choice),
// never an exception.

// What a file dialog asks for.
struct FileRequest {
    QString title;
    // Qt's name filters joined by ";;", as in
    // "Tarvex's PlayList (*.tvl);;TMMS PlayList (*.t3u)"; the first is selected.
    QString filters;
    // The folder the dialog opens in, a host path; the user's home when it is
    // empty or no folder.
    QString folder;
    // The filter selected when the dialog opens; empty: the first.
    QString selectedFilter{};
    // The folder that belongs to each filter (host paths), in the filters'
    // order: choosing a filter moves the dialog to its folder while the user has
    // not browsed elsewhere. Empty: the dialog stays where it is.
    QStringList filterFolders{};
};

// The file the user chose and the name filter selected when they did.
struct ChosenFile {
    QString path;    // a host path, in the platform's separators
    QString filter;  // one of the request's filters, as written there
};

// The filters of a request, one a string.
inline QStringList SplitFilters(const QString& filters)
{
    return filters.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
}

// Where the dialog goes when the user switches from one filter to another while
// it shows shownFolder: the new filter's folder when shownFolder is where the
// dialog opened or the old filter's folder; empty to stay.
QString FolderOnFilterChange(const FileRequest& request, const QString& fromFilter, const QString& toFilter,
                             const QString& shownFolder);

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
    // The file to open, or to save to (the dialog asks before replacing it);
    // nothing when the user cancels.
    virtual std::optional<ChosenFile> OpenFile(const FileRequest& request) = 0;
    virtual std::optional<ChosenFile> SaveFile(const FileRequest& request) = 0;
    // A modal box with the text and an OK button, titled with the application title.
    virtual void Message(const QString& text) = 0;
    // Asks whether to save changes first: Save, Discard or Cancel.
    virtual SaveChoice AskToSave(const QString& text) = 0;
    // A question with a button for each choice and Cancel: the index of the
    // choice, or nothing for Cancel. Backends without one cancel.
    virtual std::optional<int> Choose(const QString& text, const QStringList& choices)
    {
        static_cast<void>(text);
        static_cast<void>(choices);
        return std::nullopt;
    }
    // A folder dialog with the title, opening in the folder (a host path): the
    // folder chosen, a host path. Backends without one choose nothing.
    virtual std::optional<QString> ChooseFolder(const QString& title, const QString& folder)
    {
        static_cast<void>(title);
        static_cast<void>(folder);
        return std::nullopt;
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

}  // namespace tvx
