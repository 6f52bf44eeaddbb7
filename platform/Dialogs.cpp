// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Dialogs.h"

namespace tvx {

void CommonDialog::Show(bool save)
{
    FileDialogState request = *this;
    const bool chosen = save ? backend_->RunSave(request) : backend_->RunOpen(request);
    if (!chosen) {
        if (CancelError) {
            throw DialogCancelled();
        }
        FileName.clear();
        return;
    }
    FileName = request.FileName;
    FilterIndex = request.FilterIndex;
}

}  // namespace tvx
