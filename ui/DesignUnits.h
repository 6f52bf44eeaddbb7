// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPushButton>
#include <QRect>
#include <QWidget>

#include <cmath>

namespace tvx {

// The windows are designed in twips: 15 to a pixel at 96 dpi. Qt scales device
// independent pixels for other screens.
inline constexpr int kDesignUnitsPerPixel = 15;

constexpr QRect DesignRect(int left, int top, int width, int height)
{
    return {left / kDesignUnitsPerPixel, top / kDesignUnitsPerPixel, width / kDesignUnitsPerPixel,
            height / kDesignUnitsPerPixel};
}

// The windows were designed for an 8-point font: with a larger desktop font the
// placements grow by the same factor. A smaller font keeps the design size.
inline double DesignScale(const QFont& font)
{
    constexpr double kDesignPoints = 8;
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    return points > kDesignPoints ? points / kDesignPoints : 1.0;
}

// A design placement in twips as pixels at the scale.
inline QRect ScaledDesignUnitsRect(double scale, int left, int top, int width, int height)
{
    const auto px = [scale](int twips) { return static_cast<int>(std::lround(twips * scale / kDesignUnitsPerPixel)); };
    return {px(left), px(top), px(width), px(height)};
}

// The Delete PlayList dialog keeps the design font; larger ones clip its captions.
inline void UseDesignFont(QWidget* window)
{
    QFont font = window->font();
    font.setPointSizeF(8);
    window->setFont(font);
}

// Shrinks the font of a button whose caption would be clipped: fonts differ in
// width from system to system, the design places do not.
inline void FitCaptions(QWidget* window)
{
    constexpr int kMargin = 10;
    constexpr qreal kSmallest = 6;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        QFont font = button->font();
        const QString caption = QString(button->text()).remove(QLatin1Char('&'));
        while (QFontMetrics(font).horizontalAdvance(caption) > button->width() - kMargin &&
               font.pointSizeF() > kSmallest) {
            font.setPointSizeF(font.pointSizeF() - 0.5);
        }
        button->setFont(font);
    }
}

constexpr QSize DesignUnitsSize(int width, int height)
{
    return {width / kDesignUnitsPerPixel, height / kDesignUnitsPerPixel};
}

}  // namespace tvx
