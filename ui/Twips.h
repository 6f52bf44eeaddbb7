#pragma once

#include <QFont>
#include <QRect>
#include <QWidget>

namespace tvx {

// The windows are designed in twips: 15 to a pixel at 96 dpi. Qt scales device
// independent pixels for other screens.
inline constexpr int kTwipsPerPixel = 15;

constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel};
}

// The windows were designed for an 8-point font; larger ones clip the captions.
inline void UseDesignFont(QWidget* window)
{
    QFont font = window->font();
    font.setPointSizeF(8);
    window->setFont(font);
    // Narrow side padding, as the classic buttons had, so every caption fits.
    window->setStyleSheet(QStringLiteral("QPushButton { padding: 3px 2px; }"));
}

constexpr QSize TwipsSize(int width, int height)
{
    return {width / kTwipsPerPixel, height / kTwipsPerPixel};
}

}  // namespace tvx
