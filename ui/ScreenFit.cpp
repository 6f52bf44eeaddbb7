// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScreenFit.h"

#include <algorithm>

namespace tvx {

// Settles the size first, then places each axis on its own with that size; an area that the frame
// uses up leaves the wanted placement unchanged.
QRect FitIntoScreen(QRect wanted, QSize minimum, QRect available, QMargins frame)
{
    const QRect room = available.marginsRemoved(frame);
    if (room.isEmpty()) {
        return wanted;
    }
    // The minimum is applied last, so it wins over the room.
    const QSize size = wanted.size().boundedTo(room.size()).expandedTo(minimum);
    const auto place = [](int at, int extent, int first, int roomExtent) {
        // In a room of 1000 starting at 0, a window 300 wide at 900 moves to 700. One larger than
        // the room would turn clamp's bounds around, so it takes the start.
        return extent >= roomExtent ? first : std::clamp(at, first, first + roomExtent - extent);
    };
    return {place(wanted.x(), size.width(), room.x(), room.width()),
            place(wanted.y(), size.height(), room.y(), room.height()), size.width(), size.height()};
}

}  // namespace tvx
