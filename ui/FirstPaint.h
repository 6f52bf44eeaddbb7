// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace tvx {

// Runs the step from the event loop once the window has painted for the first
// time, after the paint has finished. Steps run in the order they were given.
void AfterFirstPaint(QWidget& window, std::function<void()> step);

// Quits the application once the window has painted for the first time (start-up
// checks and timings: a window that is shown but not yet painted is not seen).
// The steps given after it do not run.
void QuitAfterFirstPaint(QWidget& window);

}  // namespace tvx
