// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Resources.h"

#include <QHash>
#include <QtGlobal>

#ifdef TVX_HAVE_SVG
#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>
#include <utility>
#endif

// Registers the compiled-in resources and builds icons from them. UiIcon registers first, then
// tries the SVG and wraps it in an engine that parses it once and keeps the pictures it draws;
// without SVG support, or when the SVG does not load, it uses the PNG renderings. Clones of an
// engine share the parsed SVG, but each starts with an empty picture cache. This function stands
// outside the namespace because Q_INIT_RESOURCE does not work inside one.
static void InitResourcesOnce()
{
    Q_INIT_RESOURCE(resources);
}

namespace tvx {

#ifdef TVX_HAVE_SVG
namespace {

// Draws an SVG the way Qt's own SVG icon engine does, with the file read once:
// Qt's engine (a plugin, loaded with the first SVG icon) reads it again for
// every size, mode and measurement asked of it, ten times for the window's
// four icons before its first paint.
class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(std::shared_ptr<QSvgRenderer> renderer) : renderer_(std::move(renderer)) { }

    // The largest size of the SVG's own proportions that fits: a 24 x 12 drawing asked for at 64 x
    // 64 gives 64 x 32. An SVG without a usable size gives an invalid QSize, for which pixmap
    // returns a null picture.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        QSize actual = renderer_->defaultSize();
        if (!actual.isNull()) {
            actual.scale(size, Qt::KeepAspectRatio);
        }
        return actual.isEmpty() ? QSize() : actual;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize actual = actualSize(size, mode, state);
        if (actual.isEmpty()) {
            return {};
        }
        // The key holds the fitted size, so requests that end in the same picture share it. The
        // state is left out because on and off are drawn alike.
        const auto key = std::make_pair(actual, static_cast<int>(mode));
        if (const auto drawn = drawn_.constFind(key); drawn != drawn_.cend()) {
            return *drawn;
        }
        QImage image(actual, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, which would show wherever the SVG is transparent.
        image.fill(0x00000000);
        QPainter painter(&image);
        renderer_->render(&painter);
        // The painter must let go of the image before it is converted.
        painter.end();
        QPixmap drawn = QPixmap::fromImage(image);
        if (mode != QIcon::Normal) {
            // What the style makes of a disabled or selected picture.
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            if (const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
                !generated.isNull()) {
                drawn = generated;
            }
        }
        drawn_.insert(key, drawn);
        return drawn;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        QSize size = rect.size();
        if (painter->device() != nullptr) {
            // The rect is in logical units: at a device ratio of 2, a 16 x 16 rect asks for 32 x
            // 32 pixels, and drawPixmap fits them back into the rect.
            size *= painter->device()->devicePixelRatio();
        }
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }

    QIconEngine* clone() const override { return new SvgIconEngine(renderer_); }
    QString key() const override { return QStringLiteral("svg"); }

private:
    std::shared_ptr<QSvgRenderer> renderer_;
    QHash<std::pair<QSize, int>, QPixmap> drawn_;
};

}  // namespace
#endif

void InitUiResources()
{
    // A local static is initialised once, even with several threads calling, so UiIcon can call
    // this for each icon at little cost.
    static const bool done = [] {
        InitResourcesOnce();
        return true;
    }();
    (void)done;
}

QString IconSvgPath(const QString& name)
{
    return QStringLiteral(":/icons/%1.svg").arg(name);
}

// The name "open" at size 24 gives ":/icons/png/open-24.png".
QString IconPngPath(const QString& name, int size)
{
    return QStringLiteral(":/icons/png/%1-%2.png").arg(name).arg(size);
}

QIcon UiIcon(const QString& name)
{
    InitUiResources();
#ifdef TVX_HAVE_SVG
    auto renderer = std::make_shared<QSvgRenderer>(IconSvgPath(name));
    if (renderer->isValid()) {
        // The icon takes ownership of the engine.
        return QIcon(new SvgIconEngine(std::move(renderer)));
    }
#endif
    QIcon icon;
    for (const int size : kIconPngSizes) {
        icon.addFile(IconPngPath(name, size), QSize(size, size));
    }
    return icon;
}

}  // namespace tvx
