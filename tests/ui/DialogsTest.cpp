// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Dialogs.h"

#include <gtest/gtest.h>

namespace tvx {
namespace {

// Checks which folder a file dialog should move to when the user picks another filter. One request
// with three filters and two folders feeds a table of changes, and each row gives the old filter,
// the new one, the folder on show and the folder expected. An empty answer means the dialog stays
// where it is.
TEST(FolderOnFilterChange, FollowsTheFilterUntilTheUserBrowsesElsewhere)
{
    const QString tvl = QStringLiteral("Tarvex's PlayList (*.tvl)");
    const QString tmms = QStringLiteral("TMMS PlayList (*.t3u)");
    const QString other = QStringLiteral("M3U Playlist (*.m3u)");
    FileRequest request;
    request.filters = tvl + QStringLiteral(";;") + tmms + QStringLiteral(";;") + other;
    request.folder = QStringLiteral("/game/base/tvxMP3");
    // Folders pair with the filters by position, so the third filter has none.
    request.filterFolders = {QStringLiteral("/game/base/tvxMP3"), QStringLiteral("/game/base/mp3")};
    const QString tvxFolder = request.filterFolders[0];
    const QString tmmsFolder = request.filterFolders[1];
    struct Case {
        const char* name;
        QString from;
        QString to;
        QString shown;
        QString goesTo;
    } cases[] = {
        {"from where it opened", tvl, tmms, tvxFolder, tmmsFolder},
        {"back again", tmms, tvl, tmmsFolder, tvxFolder},
        {"the shown folder written another way", tvl, tmms, QStringLiteral("/game/base/tvxMP3/"), tmmsFolder},
        {"browsed elsewhere", tvl, tmms, QStringLiteral("/home/me/Music"), {}},
        {"the same filter", tmms, tmms, tmmsFolder, {}},
        {"a filter without a folder", tvl, other, tvxFolder, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FolderOnFilterChange(request, c.from, c.to, c.shown), c.goesTo) << c.name;
    }
    // The change from the table's first row now gives nothing, because neither filter has a folder
    // to go by.
    request.filterFolders.clear();
    EXPECT_TRUE(FolderOnFilterChange(request, tvl, tmms, tvxFolder).isEmpty()) << "a dialog without folders stays";
}

}  // namespace
}  // namespace tvx
