// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProportionalLayout.h"

#include <QComboBox>

#include <cmath>

namespace tvx {

// Takes a snapshot of the controls' geometries and the inner size they belong to, then lays the
// controls out for other sizes from that snapshot. Remember has to run before Rescale does
// anything, and a second call replaces the first snapshot. The controls are neither owned nor
// watched, so they must still exist at each Rescale.
void ProportionalLayout::Remember(const QList<QWidget*>& controls, QSize innerSize)
{
    placements_.clear();
    for (QWidget* control : controls) {
        const QRect r = control->geometry();
        placements_.append({control,
                            {static_cast<float>(r.x()), static_cast<float>(r.y()), static_cast<float>(r.width()),
                             static_cast<float>(r.height())}});
    }
    baseScaleWidth_ = static_cast<float>(innerSize.width());
    baseScaleHeight_ = static_cast<float>(innerSize.height());
}

void ProportionalLayout::Rescale(QSize innerSize) const
{
    // Without a remembered size, or with an empty one, there is nothing to divide by, and the
    // controls stay where they are.
    if (baseScaleWidth_ <= 0 || baseScaleHeight_ <= 0) {
        return;
    }
    const float sx = static_cast<float>(innerSize.width()) / baseScaleWidth_;
    const float sy = static_cast<float>(innerSize.height()) / baseScaleHeight_;
    // From a base width of 400 to 600 now, sx is 1.5, and a left of 25 becomes 37.5, rounded to
    // 38.
    const auto scaled = [](float factor, float value) { return static_cast<int>(std::lround(factor * value)); };
    for (const ControlPlacement& p : placements_) {
        // A combo box keeps the height it has.
        const int height =
            qobject_cast<QComboBox*>(p.control) != nullptr ? p.control->height() : scaled(sy, p.place[3]);
        p.control->setGeometry(scaled(sx, p.place[0]), scaled(sy, p.place[1]), scaled(sx, p.place[2]), height);
    }
}

}  // namespace tvx
