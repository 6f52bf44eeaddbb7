// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Dialogs.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace tvx::test {

// Answers the window's dialogs from a script and keeps what they were asked.
class ScriptedDialogs : public DialogBackend {
public:
    struct Answer {
        bool accept = true;
        QString fileName;
        int filter = 0;  // which of the request's filters, from 0
    };

    void Choose(const QString& fileName, int filter = 0) { answers.append({true, fileName, filter}); }
    void Cancel() { answers.append({false, {}, 0}); }

    std::optional<ChosenFile> OpenFile(const FileRequest& request) override { return Answer(request, false); }
    std::optional<ChosenFile> SaveFile(const FileRequest& request) override { return Answer(request, true); }
    // Folder dialogs take their answers from the same script; askedSave says false.
    std::optional<QString> ChooseFolder(const QString& title, const QString& folder) override
    {
        const std::optional<ChosenFile> chosen = Answer({title, {}, folder}, false);
        return chosen ? std::optional<QString>(chosen->path) : std::nullopt;
    }
    // Questions with choices take the next of choices (-1: Cancel).
    std::optional<int> Choose(const QString& text, const QStringList& offered) override
    {
        questions.append(text + QLatin1Char(' ') + offered.join(QLatin1Char('/')));
        if (choices.isEmpty()) {
            ADD_FAILURE() << "a choice was asked for that the test did not expect";
            return std::nullopt;
        }
        const int choice = choices.takeFirst();
        return choice < 0 ? std::nullopt : std::optional<int>(choice);
    }
    void Message(const QString& text) override { messages.append(text); }
    SaveChoice AskToSave(const QString& text) override
    {
        questions.append(text);
        if (saveChoices.isEmpty()) {
            ADD_FAILURE() << "asked to save when the test did not expect it";
            return SaveChoice::Cancel;
        }
        return saveChoices.takeFirst();
    }

    // Yes-or-no questions go to confirmations, answered from confirmAnswers.
    bool Confirm(const QString& text) override
    {
        confirmations.append(text);
        if (confirmAnswers.isEmpty()) {
            ADD_FAILURE() << "asked to confirm when the test did not expect it: " << text.toStdString();
            return false;
        }
        return confirmAnswers.takeFirst();
    }
    QStringList confirmations;
    QList<bool> confirmAnswers;

    // Progress dialogs: every label shown and every count they were given. A
    // dialog calls onShow as it appears. It answers "cancelled" once cancelAt
    // items are done (never when < 0), and then calls onCancel.
    std::unique_ptr<ProgressDialog> ShowProgress(const QString& text) override
    {
        progressTexts.append(text);
        if (onShow) {
            onShow();
        }
        return std::make_unique<ScriptedProgress>(*this);
    }

    QStringList progressTexts;
    QList<std::pair<qsizetype, qsizetype>> progressCounts;
    qsizetype cancelAt = -1;
    std::function<void()> onShow;
    std::function<void()> onCancel;

    QList<FileRequest> asked;
    QList<bool> askedSave;
    QStringList messages;
    QStringList questions;
    QList<SaveChoice> saveChoices;
    QList<int> choices;
    QList<struct Answer> answers;
    // For each file dialog answered: the folder choosing the answer's filter
    // moved it to (empty: it stayed).
    QStringList filterFolders;

private:
    class ScriptedProgress : public ProgressDialog {
    public:
        explicit ScriptedProgress(ScriptedDialogs& owner) : owner_(owner) { }
        bool Update(qsizetype done, qsizetype total) override
        {
            owner_.progressCounts.append({done, total});
            if (owner_.cancelAt < 0 || done < owner_.cancelAt) {
                return true;
            }
            if (owner_.onCancel) {
                owner_.onCancel();
            }
            return false;
        }

    private:
        ScriptedDialogs& owner_;
    };

    std::optional<ChosenFile> Answer(const FileRequest& request, bool save)
    {
        asked.append(request);
        askedSave.append(save);
        if (answers.isEmpty()) {
            ADD_FAILURE() << "a dialog was shown that the test did not expect";
            return std::nullopt;
        }
        const struct Answer answer = answers.takeFirst();
        // The user picks the answer's filter first, without browsing: where the
        // dialog would go then.
        const QStringList filters = SplitFilters(request.filters);
        const QString opened = request.selectedFilter.isEmpty() ? filters.value(0) : request.selectedFilter;
        const QString chosen = filters.value(answer.filter);
        filterFolders.append(FolderOnFilterChange(request, opened, chosen, request.folder));
        if (!answer.accept) {
            return std::nullopt;
        }
        return ChosenFile{answer.fileName, chosen};
    }
};

}  // namespace tvx::test
