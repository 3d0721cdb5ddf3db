/*
 * Checks the typed handle through which values, vectors and attributes of database items are read
 * and written, and the factory that decides which database a handle reaches. Most handle tests
 * share a fixture with a started stand-alone database. The case in which no database is registered
 * changes process-wide singletons, so it runs in a child process and reports through its exit
 * code.
 */
#include "ZelGeneral/database/DataBaseAccess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Hw/NvRam.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasicTest/TempFolder.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "database/StandAloneTestSupport.h"
#include "support/PrintCapture.h"

namespace {

using namespace satest;

class DataBaseAccessTest : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, so fixture has to stay above access:
    // the handle takes the address of the database that fixture.start() answers.
    DataBaseAccessTest() : access(&fixture.start()) {}

    StandAloneFixture fixture;
    DataBaseAccess access;
};

TEST_F(DataBaseAccessTest, ValueReadsAnswerZeroAndNotOkWhenTheyFail)
{
    FailedChecks checks;
    // Starting from true shows that a failed read clears ok itself. The failures are a wrong kind,
    // such as a float item read as a long, and an unknown id.
    bool ok = true;
    EXPECT_EQ(access.getLong(key(kFloat), ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(access.getWord(key(kUnknown), ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(access.getBool(key(kLong), ok));
    EXPECT_FALSE(ok);
    EXPECT_EQ(access.getFloat(key(kLong), ok), 0.0f);
    EXPECT_FALSE(ok);

    // ok is still false from the reads above, so a successful read has to set it.
    EXPECT_EQ(access.getLong(key(kLong, 2), ok), 5);
    EXPECT_TRUE(ok);
    EXPECT_EQ(access.getWord(key(kWord), ok), 7);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(access.getBool(key(kBool, 1), ok));
    EXPECT_TRUE(ok);
    EXPECT_EQ(access.getFloat(key(kFloat), ok), 1.5f);
    EXPECT_TRUE(ok);
}

TEST_F(DataBaseAccessTest, WritesReachTheDatabase)
{
    access.setFloat(key(kFloat), 0.1);
    bool ok = false;
    EXPECT_EQ(access.getFloat(key(kFloat), ok), 0.1f) << "the float nearest to 0.1";
    access.setFloat(key(kFloat), 1e300);
    EXPECT_EQ(access.getFloat(key(kFloat), ok), 10.0f) << "beyond the float range: limited by the item";

    access.setLong(key(kLong, 1), 12);
    access.setBool(key(kBool, 0), false);
    access.setWord(key(kWord), 1234);
    // The value lies above the signed 32-bit maximum of 2147483647, so it survives only if the
    // whole path is unsigned.
    access.setDWord(key(kDWord), 3000000000u);
    // Comparing 1.0 / 3.0 exactly later on shows that the value never passes through a float.
    access.setDouble(key(kDouble, 0), 1.0 / 3.0);
    access.setString(key(kText), ZelString("text"));
    access.setStringUC(key(kTextUC), ZelStringUC(u"wx"));

    // The start value of -1 is no success, so the 0 expected after the reads must come from them.
    int error = -1;
    std::int32_t l = 0;
    EXPECT_TRUE(access.getLong(key(kLong, 1), l, error));
    EXPECT_EQ(l, 12);
    bool b = true;
    EXPECT_TRUE(access.getBool(key(kBool, 0), b, error));
    EXPECT_FALSE(b);
    std::uint16_t w = 0;
    EXPECT_TRUE(access.getWord(key(kWord), w, error));
    EXPECT_EQ(w, 1234);
    std::uint32_t dw = 0;
    EXPECT_TRUE(access.getDWord(key(kDWord), dw, error));
    EXPECT_EQ(dw, 3000000000u);
    double d = 0;
    EXPECT_TRUE(access.getDouble(key(kDouble, 0), d, error));
    EXPECT_EQ(d, 1.0 / 3.0);
    EXPECT_EQ(error, 0);

    ZelString text;
    EXPECT_STREQ(access.getString(key(kText), ok, text).c_str(), "text");
    EXPECT_TRUE(ok);
    ZelStringUC textUC;
    EXPECT_TRUE(access.getStringUC(key(kTextUC), ok, textUC) == ZelStringUC(u"wx"));
    EXPECT_TRUE(ok);
    ZelStringUC again;
    EXPECT_TRUE(access.getStringUC(key(kTextUC), again, error));
    // The two text kinds are not converted into each other: reading the 8-bit item as a wide text
    // fails with the wrong-kind error.
    EXPECT_FALSE(access.getStringUC(key(kText), again, error));
    EXPECT_EQ(error, DB_READ_WRONG_KIND);
}

TEST_F(DataBaseAccessTest, VectorsAndAttributes)
{
    ZelVector<std::int32_t> longs(3);
    longs[0] = 1;
    longs[1] = 2;
    // 300 is above the item's maximum. The write still succeeds and the element reads back as 100,
    // so a vector is limited rather than refused.
    longs[2] = 300;
    access.setLongVector(key(kLong), longs, true, false);
    ZelVector<std::int32_t> readLongs(3);
    EXPECT_TRUE(access.getLongVector(key(kLong), readLongs));
    EXPECT_EQ(readLongs[2], 100);
    // A vector must have as many elements as the item, here 3. The read does not resize it, it
    // fails.
    ZelVector<std::int32_t> wrongSize(2);
    FailedChecks checks;
    EXPECT_FALSE(access.getLongVector(key(kLong), wrongSize));

    ZelVector<std::uint32_t> dwords(1, 77u);
    access.setDWordVector(key(kDWord), dwords, false, false);
    ZelVector<std::uint32_t> readDWords(1);
    int error = -1;
    EXPECT_TRUE(access.getDWordVector(key(kDWord), readDWords, error));
    EXPECT_EQ(readDWords[0], 77u);
    ZelVector<std::uint32_t> three(3);
    EXPECT_FALSE(access.getDWordVector(key(kDWord), three, error));
    EXPECT_EQ(error, DB_READ_BAD_SIZE);

    EXPECT_EQ(access.getType(key(kWord)), DB_KIND_WORD);
    EXPECT_EQ(access.getNumberOfItems(key(kLong)), 3);
    EXPECT_TRUE(access.isValid(key(kLong, 2)));
    EXPECT_FALSE(access.isValid(key(kLong, 3)));
}

TEST_F(DataBaseAccessTest, ACopyReachesTheSameDatabase)
{
    DataBaseAccess copy(access);
    copy.setLong(key(kLong, 0), 61);
    bool ok = false;
    EXPECT_EQ(access.getLong(key(kLong, 0), ok), 61);
}

TEST(GlobalDataBaseFactoryTest, RegistersOneDatabaseOnly)
{
    StandAloneFixture fixture;
    StandAloneDataBase& first = fixture.start();
    // A local factory keeps the registration away from the process-wide instance that other tests
    // use.
    GlobalDataBaseFactory factory;
    EXPECT_FALSE(factory.hasDataBase());
    factory.setDataBase(&first);
    EXPECT_TRUE(factory.hasDataBase());
    EXPECT_EQ(factory.getDataBase(), &first);
    // Even the database already registered is refused, because the check asks whether there is
    // one, not whether it differs. The first registration stays in force.
    const std::string text = failuretest::thrownText([&] { factory.setDataBase(&first); });
    EXPECT_NE(text.find("GlobalDataBaseFactory::!m_pDataBase"), std::string::npos) << text;
    EXPECT_EQ(factory.getDataBase(), &first);
}

// In a process of its own, from a temporary folder: a program that
// registers no database. Answers the number of the first check that failed.
int builtInDataBase(const std::string& folder)
{
    std::filesystem::current_path(folder);
    proctest::ensureShell();
    KeyModuleInfo info(0, 0);
    InstalledModuleInfo installed(info);
    // The module information and the program's table must be in place before the first handle,
    // since the built-in database serves the items of this table.
    fillTable(*DataBaseTable::instance());
    PrintCapture printed;

    DataBaseAccess first;
    DataBaseAccess second(nullptr);
    first.setLong(key(kLong, 1), 17);
    bool ok = false;
    // One handle was made without an argument, the other with null; the 17 written through the
    // first must be seen through the second.
    if (second.getLong(key(kLong, 1), ok) != 17 || !ok) {
        return 1;
    }
    int lines = 0;
    for (const std::string& line : printed.all()) {
        lines += line == "The built in StandAlone database is used.\n" ? 1 : 0;
    }
    // Two handles but one message: the built-in database is set up once and then shared.
    if (lines != 1) {
        return 2;
    }
    try {
        // The built-in database occupies the registration, so setting one afterwards must fail,
        // even with the same object.
        GlobalDataBaseFactory::instance()->setDataBase(GlobalDataBaseFactory::instance()->getDataBase());
        return 3;
    } catch (const zel::assert::AssertNotNullFailure&) {
    }
    // The NV items live in the program's NV-RAM, behind the five areas of
    // the persistent data and the database's signature: the first item of
    // the table starts from its defaults there.
    unsigned char element[4] = {};
    if (!NvRam::instance()->readElement(6, element, 2) || zel::bytes::load32(element) != 5) {
        return 4;
    }
    if (!std::filesystem::exists(folder + "/NVSRAMProcTests.DAT")) {
        return 5;
    }
    return 0;
}

TEST(GlobalDataBaseFactoryTest, WithoutRegistrationEveryHandleReachesTheBuiltInDatabase)
{
    TempFolder folder;
    // The returned number becomes the exit code, so code 2 points to the message count. std::_Exit
    // skips the destructors of static objects and of the copied folder object.
    EXPECT_EXIT(std::_Exit(builtInDataBase(folder.path())), ::testing::ExitedWithCode(0), "");
}

} // namespace
