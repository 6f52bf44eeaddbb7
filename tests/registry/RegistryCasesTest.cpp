// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/registry/RegistryCases.h"

#include "app/GameRegistryAnsi.h"

#include <gtest/gtest.h>

namespace tvx::test {

// Writes every case of the table where this build's registry reads it.
void PrepareRegistryCases();

namespace {

// Runs the shared table of registry values through the registry module, then tests keys that
// exist, hold only subkeys or are missing. Each suite first has the table written to the registry,
// and its tests then only read. Keys are given below the common test root, which this function
// puts in front. The module keeps the result of its last call in shared state, so it has to be
// checked before another query replaces it.
std::string KeyOf(const std::string& key)
{
    return std::string(kRegistryTestRoot) + "\\" + key;
}

class RegistryTable : public ::testing::TestWithParam<RegistryCase> {
protected:
    // Runs once before the suite's first test; both suites do it, so either can run alone.
    static void SetUpTestSuite() { PrepareRegistryCases(); }
};

TEST_P(RegistryTable, QueryGivesTextOrNumber)
{
    const RegistryCase& c = GetParam();
    // Asks for "path" whatever the case wrote. That is why a value called "other" gives empty
    // text, while "PATH" is found.
    const GameRegistry::AnsiValue value = GameRegistry::RegQueryValueA(regapi::LocalMachine(), KeyOf(c.key), "path");
    EXPECT_EQ(value.isNumber, c.isNumber);
    if (c.isNumber) {
        // Short data still makes a number, low byte first: the bytes 01,02 give 0x0201.
        EXPECT_EQ(value.number, c.number);
    } else {
        EXPECT_EQ(value.text, c.text) << "bytes: "
                                      << ::testing::PrintToString(
                                             std::vector<unsigned char>(value.text.begin(), value.text.end()));
    }
    EXPECT_EQ(GameRegistry::lastResult, regapi::kSuccess) << "the last call closes the key";
}

// Keys double as test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Values, RegistryTable, ::testing::ValuesIn(RegistryCases()),
                         [](const ::testing::TestParamInfo<RegistryCase>& tested) { return tested.param.key; });

class RegistryKeys : public ::testing::Test {
protected:
    static void SetUpTestSuite() { PrepareRegistryCases(); }
};

TEST_F(RegistryKeys, ExistingKeyInAnyCase)
{
    EXPECT_TRUE(GameRegistry::RegKeyExistsA(regapi::LocalMachine(), KeyOf("example")));
    EXPECT_EQ(GameRegistry::lastResult, regapi::kSuccess);
    EXPECT_TRUE(GameRegistry::RegKeyExistsA(regapi::LocalMachine(), "software\\tvxregistrytest\\EXAMPLE"));
}

TEST_F(RegistryKeys, KeyWithOnlySubkeysExists)
{
    // The table writes no value to the root itself, only to keys below it.
    EXPECT_TRUE(GameRegistry::RegKeyExistsA(regapi::LocalMachine(), kRegistryTestRoot));
}

TEST_F(RegistryKeys, MissingKey)
{
    EXPECT_FALSE(GameRegistry::RegKeyExistsA(regapi::LocalMachine(), KeyOf("noSuchKey")));
    // Closing the null handle of a key that did not open is the last call.
    EXPECT_EQ(GameRegistry::lastResult, regapi::kInvalidHandle);

    const GameRegistry::AnsiValue value =
        GameRegistry::RegQueryValueA(regapi::LocalMachine(), KeyOf("noSuchKey"), "path");
    EXPECT_FALSE(value.isNumber);
    // An empty value gives the same text; the last result is what tells a missing key from it.
    EXPECT_EQ(value.text, "");
    EXPECT_EQ(GameRegistry::lastResult, regapi::kInvalidHandle);
}

}  // namespace
}  // namespace tvx::test
