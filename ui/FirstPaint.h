// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tvx {

// Quits the application once the window has painted for the first time (start-up
// checks and timings: a window that is shown but not yet painted is not seen).
void QuitAfterFirstPaint(QWidget& window);

}  // namespace tvx
