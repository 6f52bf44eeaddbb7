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

// The icons are drawn as Qt's own SVG icon engine draws them (which reads the
// file anew for each size), pixel for pixel: at the sizes the window asks for,
// square and not, on a screen of twice the density, in every mode.
TEST(Icons, DrawnAsQtsSvgEngineDrawsThem)
{
    if (!QImageReader::supportedImageFormats().contains("svg")) {
        GTEST_SKIP() << "this Qt cannot read SVG";
    }
    const QSize sizes[] = {{16, 16}, {20, 20}, {24, 24}, {51, 27}, {19, 19}, {64, 64}, {256, 256}};
    const QIcon::Mode modes[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};
    for (const QString& name : IconNames()) {
        const QIcon ours = UiIcon(name);
        const QIcon qts(IconSvgPath(name));
        EXPECT_FALSE(ours.isNull()) << name.toStdString();
        EXPECT_EQ(ours.availableSizes(), qts.availableSizes()) << name.toStdString();
        for (const QSize size : sizes) {
            for (const QIcon::Mode mode : modes) {
                for (const qreal density : {1.0, 2.0}) {
                    const std::string where = name.toStdString() + " at " + std::to_string(size.width()) + "x" +
                        std::to_string(size.height()) + ", mode " + std::to_string(mode) + ", density " +
                        std::to_string(density);
                    EXPECT_EQ(ours.actualSize(size, mode), qts.actualSize(size, mode)) << where;
                    const QPixmap a = ours.pixmap(size, density, mode);
                    const QPixmap b = qts.pixmap(size, density, mode);
                    EXPECT_EQ(a.devicePixelRatio(), b.devicePixelRatio()) << where;
                    EXPECT_EQ(a.toImage().convertToFormat(QImage::Format_ARGB32),
                              b.toImage().convertToFormat(QImage::Format_ARGB32))
                        << where;
                }
            }
        }
    }
}

}  // namespace
}  // namespace tvx
