// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

namespace tvx {
namespace {

TEST(FolderOnFilterChange, FollowsTheFilterUntilTheUserBrowsesElsewhere)
{
    FileDialogState dialog;
    dialog.InitDir = QStringLiteral("C:\\Game\\base\\tvxMP3");
    // Filters are numbered from 1, folders from 0: a change to filter 2 yields FilterDirs[1], and
    // filter 3 lies past the end of this list.
    dialog.FilterDirs = {QStringLiteral("C:\\Game\\base\\tvxMP3"), QStringLiteral("C:\\Game\\base\\mp3")};
    // Copies, not references, so both stay valid once FilterDirs is cleared below.
    const QString tvx = dialog.FilterDirs[0];
    const QString tmms = dialog.FilterDirs[1];
    struct Case {
        const char* name;
        int from;
        int to;
        QString shown;
        // Empty means the dialog stays in the folder it shows.
        QString goesTo;
    } cases[] = {
        {"from where it opened", 1, 2, tvx, tmms},
        {"back again", 2, 1, tmms, tvx},
        {"the shown folder written another way", 1, 2, QStringLiteral("C:/Game/base/tvxMP3/"), tmms},
        {"browsed elsewhere", 1, 2, QStringLiteral("C:\\Users\\me\\Music"), {}},
        {"the same filter", 2, 2, tmms, {}},
        {"a filter without a folder", 1, 3, tvx, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FolderOnFilterChange(dialog, c.from, c.to, c.shown), c.goesTo) << c.name;
    }
    // With the list empty, even filters 1 and 2 have no entry, so the change that gave tmms above
    // must now give an empty path.
    dialog.FilterDirs.clear();
    EXPECT_TRUE(FolderOnFilterChange(dialog, 1, 2, tvx).isEmpty()) << "a dialog without folders stays";
}

}  // namespace
}  // namespace tvx
