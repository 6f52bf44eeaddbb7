// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Dialogs.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <functional>

namespace tvx {

// Runs a long batch of work over many items (files, mostly) on a worker thread
// while the window keeps painting. Use it for anything that touches many files:
//
//     QList<Result> results(items.size());
//     const BatchRunner::Outcome outcome = runner.Run(QStringLiteral("Naming tracks"), items.size(),
//         [&](qsizetype i) { results[i] = Work(items[i]); });
//     // results[0 .. outcome.done) are filled: apply them here, on the GUI thread, as one undo step.
//
// The work gets item numbers 0 .. count-1 in order and must touch only plain data
// (no widgets, no models); each number is given once, so writing results[i] needs
// no lock. Run returns when every item is done or, after a cancel, when the item in
// hand is done. Until then the window's input (clicks, keys, shortcuts, close) is
// held back, so nothing changes the data under the work. A progress dialog from the
// dialogs seam appears once the batch has run showDelay() and shows the count.
class BatchRunner {
public:
    struct Outcome {
        qsizetype done = 0;      // items finished: 0 .. done-1
        bool cancelled = false;  // the user cancelled (late cancels may find every item done)
    };

    static constexpr std::chrono::milliseconds kShowDelay{500};

    BatchRunner(DialogBackend& dialogs, QWidget* window);

    Outcome Run(const QString& text, qsizetype count, const std::function<void(qsizetype)>& work);

    bool running() const { return running_; }
    // True from the moment a cancel is taken until the next batch starts.
    bool stopping() const { return stopping_.load(std::memory_order_acquire); }
    // Called on the worker before each item, ahead of its look at the cancel:
    // a test holds the worker at a chosen item there until the cancel it gives
    // is taken, so what was done before a cancel never depends on timing.
    void setBeforeItem(std::function<void(qsizetype)> hook) { beforeItem_ = std::move(hook); }
    std::chrono::milliseconds showDelay() const { return showDelay_; }
    void setShowDelay(std::chrono::milliseconds delay) { showDelay_ = delay; }

private:
    DialogBackend& dialogs_;
    QPointer<QWidget> window_;
    std::chrono::milliseconds showDelay_ = kShowDelay;
    bool running_ = false;
    std::atomic<bool> stopping_{false};
    std::function<void(qsizetype)> beforeItem_;
};

}  // namespace tvx
