// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSize>
#include <QWidget>

#include <array>

namespace tvx {

// Stretches a window's controls like a picture: each control's placement at load,
// relative to its container, times the ratio of the window's present inner size
// to its size at load. New placements always come from the remembered ones, so
// rounding never builds up.
class ProportionalLayout {
public:
    void Remember(const QList<QWidget*>& controls, QSize innerSize);
    void Rescale(QSize innerSize) const;

private:
    struct ControlPlacement {
        QWidget* control;
        std::array<float, 4> place;  // left, top, width, height
    };

    QList<ControlPlacement> placements_;
    float baseScaleWidth_ = 0;
    float baseScaleHeight_ = 0;
};

}  // namespace tvx
