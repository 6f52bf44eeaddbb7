// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Resources.h"

#include <QImageReader>
#include <QtGlobal>

static void InitResourcesOnce()
{
    Q_INIT_RESOURCE(resources);
}

namespace tvx {

void InitUiResources()
{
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

QString IconPngPath(const QString& name, int size)
{
    return QStringLiteral(":/icons/png/%1-%2.png").arg(name).arg(size);
}

QIcon UiIcon(const QString& name)
{
    InitUiResources();
    // Qt's SVG image plugin and its SVG icon engine come in the same module.
    static const bool svg = QImageReader(IconSvgPath(name)).canRead();
    if (svg) {
        return QIcon(IconSvgPath(name));
    }
    QIcon icon;
    for (const int size : kIconPngSizes) {
        icon.addFile(IconPngPath(name, size), QSize(size, size));
    }
    return icon;
}

}  // namespace tvx
