// Every playlist the tests write goes through the oracle.

#include "playlists/PlayListFiles.h"
#include "tests/GameOracleCheck.h"

#include <gtest/gtest.h>

namespace tvx::test {
namespace {

void CheckWrittenPlayList(const QString& fileName)
{
    const QString problem = GameDisagreesWithEditor(fileName);
    EXPECT_TRUE(problem.isEmpty()) << fileName.toStdString() << ": " << problem.toStdString();
}

const bool kHookSet = [] {
    SetPlayListWrittenHook(CheckWrittenPlayList);
    return true;
}();

}  // namespace
}  // namespace tvx::test
