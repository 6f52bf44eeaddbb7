// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tvx {

// On Windows, makes the face of the system's dialogs (the message font, as GDI
// resolves it) the program's font. Qt's own choice there is the stock GUI font,
// "MS Shell Dlg", a name only GDI's font substitutes resolve: where that name
// reaches Qt's font matching unresolved (under Wine), every window falls back to
// a serif face. Elsewhere the platform's default stays.
void UseSystemDialogFont();

}  // namespace tvx
