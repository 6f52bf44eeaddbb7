// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Resources.h"

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace tvx {
namespace {

QStringList IconNames()
{
    InitUiResources();
    QStringList names = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")}, QDir::Files);
    for (QString& name : names) {
        name.chop(4);
    }
    return names;
}

QImage Rendering(const QString& name, int size)
{
    return QIcon(IconSvgPath(name)).pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A Qt without SVG support (the Windows cross build) draws the icons from their
// PNG renderings, so each must be there, at each size.
TEST(Icons, EveryIconHasItsRenderingsAndDraws)
{
    const QStringList names = IconNames();
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        for (const int size : kIconPngSizes) {
            const QImage png(IconPngPath(name, size));
            EXPECT_EQ(png.size(), QSize(size, size)) << name.toStdString() << " at " << size;
        }
        const QIcon icon = UiIcon(name);
        EXPECT_FALSE(icon.pixmap(QSize(20, 20)).isNull()) << name.toStdString();
    }
}

// The renderings are made from the SVGs (with TVX_WRITE_ICON_PNGS set to
// ui/icons/png, this test writes them anew); one left behind after an SVG changed
// would show the old picture on Windows.
TEST(Icons, RenderingsMatchTheSvgs)
{
    if (!QImageReader::supportedImageFormats().contains("svg")) {
        GTEST_SKIP() << "this Qt cannot read SVG";
    }
    const QString writeTo = qEnvironmentVariable("TVX_WRITE_ICON_PNGS");
    for (const QString& name : IconNames()) {
        for (const int size : kIconPngSizes) {
            const QImage drawn = Rendering(name, size);
            if (!writeTo.isEmpty()) {
                ASSERT_TRUE(drawn.save(QStringLiteral("%1/%2-%3.png").arg(writeTo, name).arg(size)));
                continue;
            }
            const QImage png = QImage(IconPngPath(name, size)).convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(png.size(), drawn.size()) << name.toStdString() << " at " << size;
            int worst = 0;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    const QRgb a = png.pixel(x, y);
                    const QRgb b = drawn.pixel(x, y);
                    for (const int d :
                         {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b), qAlpha(a) - qAlpha(b)}) {
                        worst = std::max(worst, std::abs(d));
                    }
                }
            }
            // Antialiasing may differ by a few steps between Qt versions, a changed
            // picture by far more.
            EXPECT_LE(worst, 48) << name.toStdString() << " at " << size;
        }
    }
}

}  // namespace
}  // namespace tvx
