// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BatchRunner.h"

#include <QThread>

#include <atomic>
#include <utility>

namespace tvx {

namespace {

// How often the GUI thread looks at the worker's count and the dialog's cancel.
constexpr std::chrono::milliseconds kPollInterval{40};

}  // namespace

// What the GUI thread and the worker share. The worker reads the fields set
// before it starts and writes only through the work and the atomics; its last act
// is the store to `over`, which the GUI thread loads before it touches the
// results or frees the batch.
struct BatchRunner::Batch {
    QString text;
    qsizetype count = 0;
    Work work;
    Done onDone;
    quint64 serial = 0;
    std::atomic<qsizetype> done{0};
    std::atomic<bool> stop{false};
    std::atomic<bool> over{false};
    std::unique_ptr<ProgressDialog> progress;
    QElapsedTimer clock;
    std::unique_ptr<QThread> thread;
};

class BatchRunner::Worker : public QThread {
public:
    explicit Worker(Batch& batch) : batch_(batch) { }

protected:
    void run() override
    {
        for (qsizetype item = 0; item < batch_.count && !batch_.stop.load(std::memory_order_relaxed); ++item) {
            batch_.work(item);
            batch_.done.store(item + 1, std::memory_order_release);
        }
        // What the work holds (a locator's memory of the folders, results only
        // it used) is freed here, not on the GUI thread once the batch is over:
        // there, a long list's worth held the window for tens of milliseconds.
        batch_.work = nullptr;
        batch_.over.store(true, std::memory_order_release);
    }

private:
    Batch& batch_;
};

BatchRunner::BatchRunner(DialogBackend& dialogs, QObject* parent) : QObject(parent), dialogs_(dialogs)
{
    poll_.setInterval(kPollInterval);
    connect(&poll_, &QTimer::timeout, this, &BatchRunner::Poll);
}

BatchRunner::~BatchRunner()
{
    if (batch_ != nullptr) {
        batch_->stop = true;
        Join(*batch_);
    }
}

void BatchRunner::Join(Batch& batch)
{
    if (batch.thread != nullptr) {
        batch.thread->wait();
    }
    // The worker's last store: what it wrote is this thread's from here on (the
    // thread's own wait is made of locks the sanitizers cannot see).
    const bool over = batch.over.load(std::memory_order_acquire);
    Q_ASSERT(over);
    static_cast<void>(over);
}

bool BatchRunner::Start(const QString& text, qsizetype count, Work work, Done onDone)
{
    if (running()) {
        return false;
    }
    if (count <= 0) {
        if (onDone) {
            onDone(Outcome{});
        }
        return true;
    }
    batch_ = std::make_unique<Batch>();
    batch_->text = text;
    batch_->count = count;
    batch_->work = std::move(work);
    batch_->onDone = std::move(onDone);
    batch_->serial = ++serial_;
    emit runningChanged(true);
    batch_->clock.start();
    if (showDelay_.count() <= 0) {
        Poll();  // the dialog at once; a Cancel there stops the batch before its first item
    }
    if (inline_) {
        RunInline();
        return true;
    }
    batch_->thread = std::make_unique<Worker>(*batch_);
    connect(
        batch_->thread.get(), &QThread::finished, this, [this, serial = batch_->serial] { Finish(serial); },
        Qt::QueuedConnection);
    batch_->thread->start();
    poll_.start();
    return true;
}

void BatchRunner::Cancel()
{
    if (batch_ != nullptr) {
        batch_->stop = true;
    }
}

void BatchRunner::Wait()
{
    if (batch_ == nullptr) {
        return;
    }
    Join(*batch_);
    Finish(batch_->serial);
}

void BatchRunner::Poll()
{
    // A modal progress dialog runs the event loop as it updates: the end of the
    // batch waits until the update is over.
    if (batch_ == nullptr || polling_) {
        return;
    }
    polling_ = true;
    if (batch_->progress == nullptr && std::chrono::milliseconds(batch_->clock.elapsed()) >= showDelay_) {
        batch_->progress = dialogs_.ShowProgress(batch_->text);
    }
    if (batch_->progress != nullptr &&
        !batch_->progress->Update(batch_->done.load(std::memory_order_acquire), batch_->count)) {
        batch_->stop = true;
    }
    polling_ = false;
    if (finishPending_) {
        finishPending_ = false;
        Finish(batch_->serial);
    }
}

void BatchRunner::RunInline()
{
    Batch& batch = *batch_;
    for (qsizetype item = 0; item < batch.count && !batch.stop; ++item) {
        batch.work(item);
        batch.done.store(item + 1, std::memory_order_release);
        Poll();
    }
    batch.work = nullptr;
    batch.over = true;
    Finish(batch.serial);
}

void BatchRunner::Finish(quint64 serial)
{
    if (batch_ == nullptr || batch_->serial != serial) {
        return;  // a batch Wait has ended already
    }
    if (polling_) {
        finishPending_ = true;
        return;
    }
    const std::unique_ptr<Batch> batch = std::move(batch_);
    poll_.stop();
    Join(*batch);
    batch->progress.reset();
    const Outcome outcome{batch->done.load(std::memory_order_acquire), batch->stop.load()};
    emit runningChanged(false);
    if (batch->onDone) {
        batch->onDone(outcome);
    }
    emit finished();
}

}  // namespace tvx
