// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Dialogs.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

namespace tvx {

// Runs a long batch of work over many items (files, mostly) on a worker thread
// and hands the outcome back on the GUI thread. Use it for anything that touches
// many files:
//
//     auto results = std::make_shared<std::vector<Result>>(items.size());
//     runner.Start(QStringLiteral("Naming tracks"), items.size(),
//         [results, items, locator = TrackLocator(gameBase)](qsizetype i) { (*results)[i] = Work(items[i], locator); },
//         [this, results](const BatchRunner::Outcome& outcome) {
//             // (*results)[0 .. outcome.done) are filled: apply them here, as one undo step.
//         });
//
// The work gets item numbers 0 .. count-1 in order, once each (so writing
// results[i] needs no lock), and must touch only plain data it owns or shares
// read-only: no widgets, no models, and nothing that reads the environment (make
// a TrackLocator or GamePathResolver before the batch and hand it over). Start
// returns at once; onDone runs on the GUI thread when every item is done or,
// after a cancel, when the item in hand is. While a batch runs, runningChanged
// has told the window to disable what would change the data under the work. The
// work itself, with all it holds, is destroyed on the worker as the batch ends:
// keep what only the work needs there, and give onDone only what it applies. A
// progress dialog from the dialogs seam appears once the batch has run
// showDelay() and shows the count; its Cancel stops the batch.
class BatchRunner : public QObject {
    Q_OBJECT

public:
    struct Outcome {
        qsizetype done = 0;      // items finished: 0 .. done-1
        bool cancelled = false;  // the user cancelled (late cancels may find every item done)
    };
    using Work = std::function<void(qsizetype item)>;
    using Done = std::function<void(const Outcome& outcome)>;

    static constexpr std::chrono::milliseconds kShowDelay{500};

    explicit BatchRunner(DialogBackend& dialogs, QObject* parent = nullptr);
    // A batch still running is cancelled and waited for; its onDone does not run.
    ~BatchRunner() override;
    BatchRunner(const BatchRunner&) = delete;
    BatchRunner& operator=(const BatchRunner&) = delete;

    // Starts the work; false, and nothing runs, while another batch runs. With
    // nothing to do, onDone runs at once.
    bool Start(const QString& text, qsizetype count, Work work, Done onDone);

    bool running() const { return batch_ != nullptr; }
    // Stops the running batch after the item in hand, as the progress dialog's Cancel does.
    void Cancel();
    // Blocks until the running batch has ended and its onDone has run: for a
    // window that must not go on without the results, and for tests.
    void Wait();

    std::chrono::milliseconds showDelay() const { return showDelay_; }
    void setShowDelay(std::chrono::milliseconds delay) { showDelay_ = delay; }
    // Runs each batch inside Start on the calling thread, with the same progress
    // and cancel: for tests that drive a window step by step.
    void setInline(bool runInline) { inline_ = runInline; }

signals:
    // True when a batch starts, false when it has ended, just before its onDone.
    void runningChanged(bool running);
    // After a batch's onDone has run.
    void finished();

private:
    struct Batch;
    class Worker;

    void Poll();
    void RunInline();
    void Finish(quint64 serial);
    static void Join(Batch& batch);

    DialogBackend& dialogs_;
    std::chrono::milliseconds showDelay_ = kShowDelay;
    bool inline_ = false;
    bool polling_ = false;
    bool finishPending_ = false;
    quint64 serial_ = 0;
    std::unique_ptr<Batch> batch_;
    QTimer poll_;
};

}  // namespace tvx
