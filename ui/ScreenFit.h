// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace tvx {

// Where a window of the wanted placement goes so that its frame stays on the
// screen's available area: no larger than that area less the frame, never
// smaller than the minimum (a caption must stay readable), moved back inside
// where it sticks out. A minimum larger than the area keeps the top left corner
// in sight, where the menus are.
QRect FitIntoScreen(QRect wanted, QSize minimum, QRect available, QMargins frame);

}  // namespace tvx
