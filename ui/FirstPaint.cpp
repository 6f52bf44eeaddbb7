// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace tvx {

namespace {
class FirstPaintWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Posted, so the quit comes after this paint has finished. Not quit():
            // that asks the windows to close, and the editor's window refuses
            // while a batch (a given list's lengths) runs, which would leave the
            // program running; the window's destructor cancels the batch.
            QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};
}  // namespace

void QuitAfterFirstPaint(QWidget& window)
{
    window.installEventFilter(new FirstPaintWatch(&window));
}

}  // namespace tvx
