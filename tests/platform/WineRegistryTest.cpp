// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameRegistryAnsi.h"
#include "platform/WineRegistryFile.h"
#include "tests/TestSupport.h"

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace tvx {
namespace {

// Tests the reader for Wine's registry files and the ANSI registry calls that stand on it outside
// Windows. Text goes through WineRegistryFile::Parse, or from disk through Load, and the tests
// look at keys and at the raw bytes of values, which two helpers look up and turn into UTF-16. The
// later tests write a system.reg into a temporary Wine prefix and ask GameRegistry, which covers
// the choice between the 32-bit and the plain view. Damaged input may cost a value or the whole
// file, but must not stop the program.
std::u16string Utf16(const std::vector<unsigned char>& data)
{
    std::u16string text;
    // Bytes are taken in pairs, low byte first: 2d 4e gives 0x4e2d. The bound i + 1 drops an odd
    // last byte instead of reading past the end.
    for (std::size_t i = 0; i + 1 < data.size(); i += 2) {
        text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8U)));
    }
    return text;
}

// Looks among the values of one key and compares with RegistryNamesEqual, so "dw" finds "Dw". The
// empty name stands for the default value, written as @ in the file; nullptr means there is no
// such value.
const WineRegistryValue* Find(const WineRegistryFile& file, std::u16string_view key, std::u16string_view name)
{
    for (const WineRegistryValue* value : file.ValuesOf(key)) {
        if (RegistryNamesEqual(value->name, name)) {
            return value;
        }
    }
    return nullptr;
}

TEST(WineRegistryFile, ReadsEveryValueForm)
{
    // Backslashes are escaped twice here, once for C++ and once for the file format, so the
    // section stands for Software\Test[1]. The first line ends in CR LF and the others in LF, and
    // the last lines are malformed on purpose: they must not spoil the values before them.
    const auto file = WineRegistryFile::Parse("WINE REGISTRY Version 2\r\n"
                                              ";; All keys relative to REGISTRY\\\\Machine\n"
                                              "#arch=win64\n"
                                              "\n"
                                              "[Software\\\\Test\\[1\\]] 1797944436\n"
                                              "#time=1dd92146f9e6dcc\n"
                                              "@=\"default value\"\n"
                                              "\"Dw\"=dword:0000001f\n"
                                              "\"Exp\"=str(2):\"%ProgramFiles%\\\\Dynamix\"\n"
                                              "\"Multi\"=str(7):\"one\\0two\\0\"\n"
                                              "  \"Uni\"=\"Tr\\x00efbes \\x4e2d\\t\\101\\q\"\n"
                                              "\"Raw\"=\"Tr\xC3\xAF\"\n"
                                              "\"Wrapped\"=hex:01,02,\\\n"
                                              "  03,04\n"
                                              "\"NoTerm\"=hex(1):43,00,3a,00\n"
                                              "\"Broken\"=dword:xyz\n"
                                              "\"Unclosed=\"x\"\n"
                                              "garbage line\n");
    ASSERT_TRUE(file.has_value());
    EXPECT_TRUE(file->win64());
    const std::u16string key = u"software\\test[1]";
    ASSERT_TRUE(file->HasKey(key));
    // The file lists only the subkey, yet its parent counts as a key too. The next check shows
    // that part of a name, "Tes" for "Test", does not.
    EXPECT_TRUE(file->HasKey(u"SOFTWARE"));
    EXPECT_FALSE(file->HasKey(u"Software\\Tes"));

    // Strings are stored with their terminator: 13 characters and one NUL make 14 units. The
    // length is given because the constructor would otherwise stop at the NUL.
    EXPECT_EQ(Utf16(Find(*file, key, u"")->data), std::u16string(u"default value\0", 14));
    EXPECT_EQ(Find(*file, key, u"dw")->data, (std::vector<unsigned char>{0x1f, 0, 0, 0}));
    EXPECT_EQ(Find(*file, key, u"Exp")->type, 2U);
    // The two NULs written in the file are followed by the closing one: 4 + 4 + 1 = 9 units.
    EXPECT_EQ(Utf16(Find(*file, key, u"Multi")->data), std::u16string(u"one\0two\0\0", 9));
    // \x takes hex digits, \101 is octal for "A", and the unknown escape \q leaves just "q". With
    // the NUL that makes 12 units.
    EXPECT_EQ(Utf16(Find(*file, key, u"Uni")->data), std::u16string(u"Tr\u00efbes \u4e2d\tAq\0", 12));
    // The two raw bytes C3 AF are read as UTF-8 and become one character, not two.
    EXPECT_EQ(Utf16(Find(*file, key, u"Raw")->data), std::u16string(u"Tr\u00ef\0", 4));
    // A backslash at the end of a hex line joins the next line to it, blanks in front included.
    EXPECT_EQ(Find(*file, key, u"Wrapped")->data, (std::vector<unsigned char>{1, 2, 3, 4}));
    EXPECT_EQ(Find(*file, key, u"NoTerm")->type, 1U);
    // A number that cannot be read drops this value alone; it is not kept as zero.
    EXPECT_EQ(Find(*file, key, u"Broken"), nullptr);
}

TEST(WineRegistryFile, RejectsWhatIsNotARegistryFile)
{
    // The last text holds a NUL at its start, so its length of 11 is given; without it the string
    // would be empty and repeat the first case.
    for (const std::string& text : {std::string(), std::string("REGEDIT4\n[x]\n"),
                                    std::string("WINE REGISTRY Version 1\n"), std::string("\0\xff\xfe garbage", 11)}) {
        EXPECT_FALSE(WineRegistryFile::Parse(text).has_value());
    }
    // Truncated anywhere, or with a huge line, it still reads what it can.
    const std::string whole = "WINE REGISTRY Version 2\n[A\\\\B] 1\n\"path\"=\"C:\\\\x\\\\Tribes2.exe\"\n";
    // The header has 23 characters and a line break, so starting at 24 keeps it whole and cuts
    // only what follows.
    for (std::size_t cut = 24; cut < whole.size(); ++cut) {
        EXPECT_TRUE(WineRegistryFile::Parse(whole.substr(0, cut)).has_value());
    }
    // The name never closes, and its line of 1048576 backslashes ends in one as well. It must not
    // swallow the next line, where "v" has to be found.
    const std::string huge = "WINE REGISTRY Version 2\n[A] 1\n\"" + std::string(1 << 20, '\\') + "\n\"v\"=\"ok\"\n";
    const auto file = WineRegistryFile::Parse(huge);
    ASSERT_TRUE(file.has_value());
    EXPECT_NE(Find(*file, u"A", u"v"), nullptr);
}

struct ViewCase {
    // Also becomes the end of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    const char* arch;
    const char* keys;  // the sections of system.reg
    const char* expected;

    // GoogleTest finds this by argument lookup and prints the name; otherwise it would dump the
    // bytes of the struct.
    friend void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }
};

class RegistryViews : public ::testing::TestWithParam<ViewCase> { };

TEST_P(RegistryViews, ThirtyTwoBitViewFirstThenPlainKey)
{
#ifdef Q_OS_WIN
    GTEST_SKIP()
        << "the stand-in for Wine's registry files is Linux's; on Windows the registry cases run against advapi32";
#endif
    const ViewCase& c = GetParam();
    const test::TempWinePrefix prefix;
    prefix.WriteSystemReg(QByteArray("WINE REGISTRY Version 2\n#arch=") + c.arch + "\n\n" + c.keys);
    // The query names no prefix, so the one above must be set up before it and stay alive until
    // the value is read.
    const auto value =
        GameRegistry::RegQueryValueA(regapi::LocalMachine(), "SOFTWARE\\Sierra OnLine\\Setup\\Tribes2", "path");
    EXPECT_EQ(value.text, c.expected);
}

// With win64 the value under Wow6432Node wins, and the plain key serves when that one is missing.
// With win32 the same Wow6432Node section is ignored, so "plain" is expected although "wow" is in
// the file. The last case differs from the query in the case of both key and value name.
INSTANTIATE_TEST_SUITE_P(
    Prefixes, RegistryViews,
    ::testing::Values(ViewCase{"win64BothViews", "win64",
                               "[Software\\\\Sierra OnLine\\\\Setup\\\\Tribes2] 1\n\"path\"=\"plain\"\n"
                               "[Software\\\\Wow6432Node\\\\Sierra OnLine\\\\Setup\\\\Tribes2] 1\n\"path\"=\"wow\"\n",
                               "wow"},
                      ViewCase{"win64PlainOnly", "win64",
                               "[Software\\\\Sierra OnLine\\\\Setup\\\\Tribes2] 1\n\"path\"=\"plain\"\n", "plain"},
                      ViewCase{"win32NoRedirection", "win32",
                               "[Software\\\\Sierra OnLine\\\\Setup\\\\Tribes2] 1\n\"path\"=\"plain\"\n"
                               "[Software\\\\Wow6432Node\\\\Sierra OnLine\\\\Setup\\\\Tribes2] 1\n\"path\"=\"wow\"\n",
                               "plain"},
                      ViewCase{"namesInOtherCase", "win32",
                               "[software\\\\SIERRA ONLINE\\\\setup\\\\tribes2] 1\n\"Path\"=\"x\"\n", "x"}),
    [](const ::testing::TestParamInfo<ViewCase>& tested) { return tested.param.name; });

TEST(RegistryStandIn, MissingOrBrokenFileMeansNoKey)
{
#ifdef Q_OS_WIN
    GTEST_SKIP()
        << "the stand-in for Wine's registry files is Linux's; on Windows the registry cases run against advapi32";
#endif
    const test::TempWinePrefix prefix;
    // Asked before any system.reg is written. The missing file has to give the same answer as the
    // 4096 unreadable bytes below: the key does not exist.
    EXPECT_FALSE(GameRegistry::RegKeyExistsA(regapi::LocalMachine(), "SOFTWARE"));
    prefix.WriteSystemReg(QByteArray(4096, '\xff'));
    EXPECT_FALSE(GameRegistry::RegKeyExistsA(regapi::LocalMachine(), "SOFTWARE"));
}

TEST(WineRegistryFile, LoadsOnlyRegularFiles)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "FIFOs and devices are POSIX things";
#else
    // A system.reg that is a FIFO with no writer once blocked the program's start.
    const QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("system.reg")));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    // Each would harm a plain read in its own way: opening a FIFO waits for a writer, /dev/zero
    // never ends, and a folder has no bytes to read.
    for (const std::string& file : {fifo.toStdString(), std::string("/dev/zero"), dir.path().toStdString()}) {
        EXPECT_FALSE(WineRegistryFile::Load(file).has_value()) << file;
    }
    // The counterpart: a regular file in the same folder loads, so the refusals above come from
    // the kind of file and not from the place.
    const QByteArray regular = QFile::encodeName(dir.filePath(QStringLiteral("user.reg")));
    test::WriteBytes(dir.filePath(QStringLiteral("user.reg")), "WINE REGISTRY Version 2\n[A] 1\n\"v\"=\"x\"\n");
    const auto loaded = WineRegistryFile::Load(regular.toStdString());
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(loaded->HasKey(u"A"));
#endif
}

}  // namespace
}  // namespace tvx
