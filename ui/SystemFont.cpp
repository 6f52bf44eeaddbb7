// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SystemFont.h"

#include "platform/WindowsHeaders.h"

#include <QApplication>
#include <QFont>

namespace tvx {

void UseSystemDialogFont()
{
#ifdef Q_OS_WIN
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0)) {
        return;
    }
    // The face GDI itself draws for it: the message font may name an alias, too
    // ("MS Shell Dlg" under Wine).
    QString face;
    if (HFONT font = CreateFontIndirectW(&metrics.lfMessageFont)) {
        if (HDC dc = GetDC(nullptr)) {
            const HGDIOBJ old = SelectObject(dc, font);
            wchar_t name[LF_FACESIZE] = {};
            if (GetTextFaceW(dc, LF_FACESIZE, name) > 0) {
                face = QString::fromWCharArray(name);
            }
            SelectObject(dc, old);
            ReleaseDC(nullptr, dc);
        }
        DeleteObject(font);
    }
    if (face.isEmpty()) {
        return;
    }
    QFont font = QApplication::font();
    font.setFamilies({face});
    QApplication::setFont(font);
#endif
}

}  // namespace tvx
