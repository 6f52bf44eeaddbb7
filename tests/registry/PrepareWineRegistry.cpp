// SPDX-License-Identifier: GPL-3.0-or-later
// The case table as a Wine prefix's system.reg, for the stand-in registry.

#include "tests/TestSupport.h"
#include "tests/registry/RegistryCases.h"

namespace tvx::test {

void PrepareRegistryCases()
{
    static TempWinePrefix* prefix = nullptr;
    if (prefix == nullptr) {
        prefix = new TempWinePrefix();  // NOLINT: lives for the whole test run
    }
    QByteArray text = "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n#arch=win64\n";
    for (const RegistryCase& c : RegistryCases()) {
        text += "\n[Software\\\\Wow6432Node\\\\TvxRegistryTest\\\\" + QByteArray(c.key) + "] 1797944436\n";
        text += "#time=1dd92146f9e6dcc\n";
        text += "\"" + QByteArray(c.valueName) + "\"=" + QByteArray(c.wineData) + "\n";
    }
    prefix->WriteSystemReg(text);
    qputenv("WINEPREFIX", prefix->path().toLocal8Bit());
}

}  // namespace tvx::test
