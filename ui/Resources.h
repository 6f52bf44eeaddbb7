// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

#include <array>

namespace tvx {

// The icons are compiled into this static library; a program that links it must
// register them before the first window asks for one.
void InitUiResources();

// The sizes of the PNG renderings each icon carries besides its SVG.
inline constexpr std::array<int, 7> kIconPngSizes{16, 24, 32, 48, 64, 128, 256};

// The icon `name` (an SVG of ":/icons/"): drawn from the SVG where Qt can read
// SVG, from its PNG renderings where it cannot (a Qt built without its Svg module).
QIcon UiIcon(const QString& name);

// Where the resources keep the SVG of an icon, and its rendering at `size` pixels.
QString IconSvgPath(const QString& name);
QString IconPngPath(const QString& name, int size);

}  // namespace tvx
