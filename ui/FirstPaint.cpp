// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

namespace tvx {

namespace {
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

    std::vector<std::function<void()>> steps;
    // Set by a step that quits: the steps after it do not run.
    std::shared_ptr<bool> quitting = std::make_shared<bool>(false);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Posted, so they come after this paint has finished; one after the
            // other, so that a quit is the last.
            QTimer::singleShot(0, QCoreApplication::instance(),
                               [pending = std::exchange(steps, {}), quitting = quitting]() mutable {
                                   for (std::function<void()>& step : pending) {
                                       if (*quitting) {
                                           return;
                                       }
                                       step();
                                   }
                               });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

FirstPaintWatch& Watch(QWidget& window)
{
    // One watch a window, so that its steps keep their order.
    constexpr const char* kWatch = "tvxFirstPaintWatch";
    if (auto* watch = static_cast<FirstPaintWatch*>(window.property(kWatch).value<QObject*>())) {
        return *watch;
    }
    auto* watch = new FirstPaintWatch(window);
    window.setProperty(kWatch, QVariant::fromValue<QObject*>(watch));
    return *watch;
}
}  // namespace

void AfterFirstPaint(QWidget& window, std::function<void()> step)
{
    Watch(window).steps.push_back(std::move(step));
}

void QuitAfterFirstPaint(QWidget& window)
{
    // Not quit(): that asks the windows to close, and the editor's window refuses
    // while a batch (a given list's lengths) runs, which would leave the program
    // running; the window's destructor cancels the batch.
    AfterFirstPaint(window, [quitting = Watch(window).quitting] {
        *quitting = true;
        QCoreApplication::exit(0);
    });
}

}  // namespace tvx
