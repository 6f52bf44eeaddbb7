// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRunnable>

#include <atomic>
#include <utility>

namespace tvx {

// Work for a QThreadPool whose hand-over to the pool's thread the thread
// sanitizer can see. The pool passes queued work on through Qt's own locks,
// which it cannot see (Debian's Qt is not built for it): the work's own store
// and load pair up instead, so what the work was made with is the thread's.
template <typename Work>
class PoolWork : public QRunnable {
public:
    explicit PoolWork(Work work) : work_(std::move(work)) { made_.store(true, std::memory_order_release); }

    void run() override
    {
        static_cast<void>(made_.load(std::memory_order_acquire));
        work_();
    }

private:
    Work work_;
    std::atomic<bool> made_{false};
};

template <typename Work>
QRunnable* MakePoolWork(Work work)
{
    return new PoolWork<Work>(std::move(work));
}

}  // namespace tvx
