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
            // Posted, so the quit comes after this paint has finished.
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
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
