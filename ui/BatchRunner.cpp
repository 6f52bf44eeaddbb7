// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BatchRunner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace tvx {

namespace {

// How often the GUI thread looks at the worker's count and the dialog's cancel.
constexpr std::chrono::milliseconds kPollInterval{40};

// Swallows what the user does to the window while a batch runs; the progress
// dialog is a window of its own and stays usable.
class InputHold : public QObject {
public:
    explicit InputHold(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~InputHold() override { qApp->removeEventFilter(this); }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
            // Shortcuts go to actions, not widgets: none may start a command now.
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Drop:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::ContextMenu:
        case QEvent::Close: return InWindow(watched);
        default: return false;
        }
    }

private:
    bool InWindow(QObject* watched) const
    {
        if (window_.isNull() || !watched->isWidgetType()) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(watched);
        return widget == window_ || window_->isAncestorOf(widget);
    }

    QPointer<QWidget> window_;
};

}  // namespace

BatchRunner::BatchRunner(DialogBackend& dialogs, QWidget* window) : dialogs_(dialogs), window_(window)
{ }

BatchRunner::Outcome BatchRunner::Run(const QString& text, qsizetype count, const std::function<void(qsizetype)>& work)
{
    Outcome outcome;
    if (count <= 0 || running_) {
        outcome.cancelled = running_;
        return outcome;
    }
    running_ = true;
    std::atomic<qsizetype> done{0};
    stopping_ = false;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        for (qsizetype item = 0; item < count; ++item) {
            if (beforeItem_) {
                beforeItem_(item);
            }
            if (stopping_.load(std::memory_order_acquire)) {
                break;
            }
            work(item);
            done.store(item + 1, std::memory_order_release);
        }
    }));

    const InputHold hold(window_);
    std::unique_ptr<ProgressDialog> progress;
    QElapsedTimer clock;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(kPollInterval);
    const auto look = [&] {
        if (progress == nullptr && std::chrono::milliseconds(clock.elapsed()) < showDelay_) {
            return;
        }
        if (progress == nullptr) {
            progress = dialogs_.ShowProgress(text);
        }
        if (progress != nullptr && !progress->Update(done.load(std::memory_order_acquire), count)) {
            stopping_.store(true, std::memory_order_release);
        }
    };
    QObject::connect(&poll, &QTimer::timeout, &loop, look);
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    clock.start();
    worker->start();
    poll.start();
    if (showDelay_.count() <= 0) {
        look();
    }
    if (!worker->isFinished()) {
        loop.exec();
    }
    worker->wait();
    poll.stop();
    progress.reset();

    outcome.done = done.load(std::memory_order_acquire);
    outcome.cancelled = stopping_;
    running_ = false;
    return outcome;
}

}  // namespace tvx
