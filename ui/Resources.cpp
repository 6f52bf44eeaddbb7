#include "ui/Resources.h"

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

}  // namespace tvx
