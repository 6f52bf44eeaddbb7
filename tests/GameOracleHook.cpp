// SPDX-License-Identifier: GPL-3.0-or-later
// Every playlist the tests write goes through the oracle.

#include "playlists/PlaylistFiles.h"
#include "tests/GameOracleCheck.h"

#include <gtest/gtest.h>

namespace tvx::test {
namespace {

void CheckWrittenPlaylist(const QString& fileName)
{
    const QString problem = GameDisagreesWithEditor(fileName);
    EXPECT_TRUE(problem.isEmpty()) << fileName.toStdString() << ": " << problem.toStdString();
}

const bool kHookSet = [] {
    SetPlaylistWrittenHook(CheckWrittenPlaylist);
    return true;
}();

}  // namespace
}  // namespace tvx::test
