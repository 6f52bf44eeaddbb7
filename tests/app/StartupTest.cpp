#include "app/Startup.h"

#include "app/GameFolders.h"

#include "tests/TestSupport.h"

namespace tvx {
namespace {

struct StartupCase {
    const char* name;
    const char* valueLine;  // nullptr: the key has no values
    const char* homeDir;
    bool fatal;

    friend void PrintTo(const StartupCase& c, std::ostream* os) { *os << c.name; }
};

class StartupTable : public ::testing::TestWithParam<StartupCase> {};

TEST_P(StartupTable, HomeAndSaveFolderFromThePathValue)
{
    const StartupCase& c = GetParam();
    const test::TempWinePrefix prefix;
    prefix.WriteGameKey(c.valueLine != nullptr ? QByteArray(c.valueLine) : QByteArray("\"other\"=\"x\""));
    const StartupResult result = RunStartup(FileSystem(), false);
    EXPECT_TRUE(result.gameFound);
    EXPECT_EQ(!result.fatalMessage.isEmpty(), c.fatal);
    if (c.fatal) {
        EXPECT_EQ(result.fatalMessage, kRegistryIncompleteMessage);
    } else {
        EXPECT_EQ(result.homeDir, QString::fromUtf8(c.homeDir));
        EXPECT_EQ(result.saveDir, QString::fromUtf8(c.homeDir) + QStringLiteral("\\tvxMP3"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, StartupTable,
    ::testing::Values(
        StartupCase{"example", R"("path"="D:\\Game\\Data\\Program.exe")", R"(D:\Game\Data\base)", false},
        StartupCase{"elevenCharacters", R"("path"="Tribes2.exe")", "base", false},
        StartupCase{"tenCharacters", R"("path"="Tribe2.exe")", "", true},
        StartupCase{"empty", R"("path"="")", "", true},
        StartupCase{"noPathValue", nullptr, "", true},
        StartupCase{"expandable", R"("path"=str(2):"C:\\Dynamix\\Tribes2\\GameData\\Tribes2.exe")", "", true},
        StartupCase{"shortNumber", R"("path"=dword:0000001f)", "", true},
        StartupCase{"elevenDigitNumber", R"("path"=dword:80000000)", "base", false},
        StartupCase{"cutAtNul", R"("path"="C:\\T2\\GameData\\Tribes2.exe\0junk")", R"(C:\T2\GameData\base)", false}),
    [](const ::testing::TestParamInfo<StartupCase>& info) { return info.param.name; });

class StartupFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        prefix.WriteGameKey(R"("path"="C:\\Dynamix\\Tribes2\\GameData\\Tribes2.exe")");
        base = prefix.driveC() + QStringLiteral("/Dynamix/Tribes2/GameData/base");
    }

    test::TempWinePrefix prefix;
    QString base;
};

TEST_F(StartupFolders, CreatesThePlayerScriptFolder)
{
    QDir().mkpath(base);
    const StartupResult result = RunStartup(FileSystem());
    EXPECT_EQ(result.homeDir, QStringLiteral("C:\\Dynamix\\Tribes2\\GameData\\base"));
    EXPECT_TRUE(result.warning.isEmpty()) << result.warning.toStdString();
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("/tvxMP3")).isDir());
    // Run again with the folder there: nothing to report.
    EXPECT_TRUE(RunStartup(FileSystem()).warning.isEmpty());
}

TEST_F(StartupFolders, MissingBaseFolderIsReportedAndNothingIsMade)
{
    const StartupResult result = RunStartup(FileSystem());
    EXPECT_TRUE(result.fatalMessage.isEmpty());
    EXPECT_TRUE(result.warning.contains(result.homeDir)) << result.warning.toStdString();
    EXPECT_FALSE(QFileInfo::exists(prefix.driveC() + QStringLiteral("/Dynamix")));
}

TEST(Startup, MissingGameKeyRunsOnWithoutFolders)
{
    const test::TempWinePrefix prefix;
    prefix.WriteSystemReg("WINE REGISTRY Version 2\n#arch=win64\n\n[Software\\\\Other] 1\n\"a\"=\"b\"\n");
    const StartupResult result = RunStartup(FileSystem());
    EXPECT_FALSE(result.gameFound);
    EXPECT_TRUE(result.homeDir.isEmpty());
    EXPECT_TRUE(result.saveDir.isEmpty());
    EXPECT_TRUE(result.fatalMessage.isEmpty());
    EXPECT_TRUE(result.warning.isEmpty());
}

}  // namespace
}  // namespace tvx
