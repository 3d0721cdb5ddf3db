#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/ValueKind.h"
#include "ZelGeneral/database/ZelDataBaseImage.h"
#include "database/DataBaseTestSupport.h"
#include "support/PrintCapture.h"

using namespace dbtest;

namespace {

class DataBaseTest : public ::testing::Test, public DataBaseFixture {
protected:
    std::int32_t readLong(const DataBaseIdent& k, int& error)
    {
        std::int32_t value = -1;
        db->getLong(value, k, error);
        return value;
    }
    std::int32_t readLong(const DataBaseIdent& k)
    {
        int error = -1;
        const std::int32_t value = readLong(k, error);
        EXPECT_EQ(0, error);
        return value;
    }
    int errorOfLong(const DataBaseIdent& k)
    {
        int error = -1;
        readLong(k, error);
        return error;
    }
    static bool hasMessage(const std::vector<DbMessage>& sent, std::int32_t type, std::int32_t id)
    {
        return std::any_of(sent.begin(), sent.end(),
                           [&](const DbMessage& m) { return m.type == type && m.id == id; });
    }
};

} // namespace

TEST_F(DataBaseTest, ConstructionCreatesInstancesAndRegistersTheDatabaseMessages)
{
    booms[1] = -1;
    FailedChecks checks;
    start();
    EXPECT_EQ(1, services->tasks);
    EXPECT_EQ("BOOM 1.DBL", services->logName);
    EXPECT_EQ((std::vector<std::int32_t>{10, 11, 12, 13, 7, 1, 2, 3, 120, 121}), services->receivers)
        << "a boom hears the displays, the CCI, the other booms and the simulators";
    EXPECT_EQ(1u, checks.files().size()) << "the row of storage place 1 has no place on a boom";

    EXPECT_EQ(5, readLong(key(kPerUnit, 0, 1)));
    EXPECT_EQ(5, readLong(key(kPerUnit, -1, 0))) << "unit -1 is the own index";
    EXPECT_EQ(3, readLong(key(kSingle)));
    EXPECT_EQ(DB_READ_NO_INSTANCE, errorOfLong(key(kPerUnit, 1, 0))) << "BOOM_2 configured but disabled";
    EXPECT_EQ(DB_READ_NO_INSTANCE, errorOfLong(key(kMirrored, 1, 0)));
    EXPECT_TRUE(db->isValid(key(kPerUnit, 0, 1)));
    EXPECT_FALSE(db->isValid(key(kPerUnit, 1, 0))) << "no reachable copy on the disabled unit";
    EXPECT_TRUE(db->isValid(key(kSingle, 1, 0))) << "a single instance does not depend on the unit";
    EXPECT_EQ(DB_READ_UNKNOWN_ID, errorOfLong(key(kDisplayOnly)));
    EXPECT_EQ(-1, db->getType(key(kDisplayOnly)));
    EXPECT_EQ(2, db->getNumberOfItems(key(kPerUnit)));
    EXPECT_EQ(0, db->getStoragePlace(key(kPerUnit)));
    EXPECT_FALSE(db->isUp());
}

TEST(DataBaseOnOtherModulesTest, ReceiversOfADisplay)
{
    DataBaseFixture display(1, 0);
    display.start();
    EXPECT_EQ((std::vector<std::int32_t>{0, 1, 2, 3}), display.services->receivers);
}

TEST_F(DataBaseTest, SecondDatabaseAndMissingTableThrow)
{
    start();
    TestServices other;
    other.nvRam = nvRam.get();
    EXPECT_THROW(DataBase(&table, other), zel::assert::AssertLessEqualFailure<long>);
    db.reset();
    EXPECT_THROW(DataBase(nullptr, other), zel::assert::AssertNotNullFailure);
    EXPECT_NO_THROW(start()) << "the failed constructions left no count behind";
}

TEST_F(DataBaseTest, ChangedTableOrUnitCountStartsFromDefaults)
{
    start().setLong(42, key(kPerUnit, 0, 1));
    db->setString(ZelString("xyz"), key(kText, 0));
    EXPECT_EQ(42, readLong(key(kPerUnit, 0, 1)));

    start();
    EXPECT_EQ(42, readLong(key(kPerUnit, 0, 1))) << "the same table and units keep the NV values";
    ZelString text;
    int error = -1;
    EXPECT_TRUE(db->getString(text, key(kText, 0), error));
    EXPECT_STREQ("xyz", text.c_str());

    booms[1] = 1;
    start();
    EXPECT_EQ(5, readLong(key(kPerUnit, 0, 1))) << "one more configured unit";
    db->setLong(43, key(kPerUnit, 0, 1));

    DataBaseTable changed;
    fillTable(changed, 6.0);
    start(&changed);
    EXPECT_EQ(6, readLong(key(kPerUnit, 0, 1))) << "a changed definition";
}

TEST_F(DataBaseTest, RefusedAccessesReportAndChangeNothing)
{
    start();
    struct Case {
        DataBaseIdent key;
        int error;
    };
    const Case cases[] = {
        {key(kUnknown), DB_READ_UNKNOWN_ID},
        {key(kVector), DB_READ_WRONG_KIND},
        {key(kPerUnit, 0, 2), DB_READ_BAD_INDEX},
        {key(kPerUnit, 0, -1), DB_READ_BAD_INDEX},
    };
    for (const Case& c : cases) {
        FailedChecks checks;
        EXPECT_EQ(c.error, errorOfLong(c.key)) << c.key.id << "/" << c.key.index;
        EXPECT_EQ(2u, checks.files().size()) << "the check and the operation";
        db->setLong(1, c.key);
        EXPECT_EQ(2u, checks.files().size() - 2);
    }
    EXPECT_EQ(5, readLong(key(kPerUnit, 0, 1)));

    FailedChecks checks;
    db->setLong(9, key(kReadOnly));
    EXPECT_EQ(4, readLong(key(kReadOnly))) << "no write bit for the boom";
    EXPECT_FALSE(db->isWritable(key(kReadOnly)));
    EXPECT_TRUE(db->isWritable(key(kPerUnit)));

    ZelVector<std::int32_t> two(2);
    ZelVector<std::int32_t> three(3);
    int error = -1;
    EXPECT_FALSE(db->getLongVector(three, key(kPerUnit, 0), error));
    EXPECT_EQ(DB_READ_BAD_SIZE, error);
    EXPECT_FALSE(db->getLongVector(two, key(kUnknown, 0), error));
    EXPECT_EQ(DB_READ_BAD_SIZE, error) << "every refused vector read";
    two[0] = 70;
    two[1] = 200;
    db->setLongVector(two, key(kPerUnit, 0), true, false);
    EXPECT_TRUE(db->getLongVector(two, key(kPerUnit, 0), error));
    EXPECT_EQ(70, two[0]);
    EXPECT_EQ(100, two[1]) << "limited";

    ZelString text;
    EXPECT_TRUE(db->getString(text, key(kText, 0, 1), error)) << "texts do not look at the index";
    EXPECT_FALSE(db->isValid(key(kText, 0, 1)));
}

TEST_F(DataBaseTest, EveryKindIsWrittenReadBackAndRefusedAsAnotherKind)
{
    DataBaseTable kinds;
    kinds.addItem(DataBaseTableItem(200, "DBI_K_LONG", DB_KIND_LONG, 0, 0, 2, -100.0, 1.0, 100.0, 0, nullptr, -1));
    kinds.addItem(DataBaseTableItem(201, "DBI_K_FLOAT", DB_KIND_FLOAT, 0, 0, 2, -10.0, 1.0, 10.0, 0, nullptr, -1));
    kinds.addItem(DataBaseTableItem(202, "DBI_K_BOOL", DB_KIND_BOOL, 1, 0, 2, 0.0, 1.0, 1.0, 0, nullptr, -1));
    kinds.addItem(DataBaseTableItem(203, "DBI_K_TEXT", 0, 0, 11, ZelString("ab"), 0, -1));
    kinds.addItem(DataBaseTableItem(204, "DBI_K_TEXT_UC", 1, 0, 5, ZelStringUC(u"xy"), 0, -1));
    kinds.addItem(DataBaseTableItem(205, "DBI_K_WORD", DB_KIND_WORD, 0, 0, 2, 0.0, 1.0, 65535.0, 0, nullptr, -1));
    kinds.addItem(DataBaseTableItem(206, "DBI_K_DWORD", DB_KIND_DWORD, 1, 0, 2, 0.0, 1.0, 1e10, 0, nullptr, -1));
    kinds.addItem(DataBaseTableItem(207, "DBI_K_DOUBLE", DB_KIND_DOUBLE, 0, 0, 2, -1e6, 1.0, 1e6, 0, nullptr, -1));
    booms[1] = -1;
    DataBase& base = start(&kinds);
    FailedChecks checks;
    // Element 1 (the text: element 0) written and read back, then the item
    // read as a long (the long item: as a float).
    const auto check = [&](std::int32_t id, auto written) {
        using T = decltype(written);
        using Kind = zel::database::ValueKind<T>;
        const DataBaseIdent at = key(id, 0, Kind::isText ? 0 : 1);
        Kind::write(base, written, at);
        T read{};
        int error = -1;
        EXPECT_TRUE(Kind::read(base, read, at, error)) << id;
        EXPECT_TRUE(read == written) << id;
        EXPECT_TRUE(checks.files().empty()) << id;
        if (id == 200) {
            float other = 0.0f;
            EXPECT_FALSE(base.getFloat(other, at, error));
        } else {
            std::int32_t other = 0;
            EXPECT_FALSE(base.getLong(other, at, error));
        }
        EXPECT_EQ(DB_READ_WRONG_KIND, error) << id;
        const std::string text = "DataBaseAccessOps.cpp(" + std::to_string(id) + ")";
        EXPECT_EQ((std::vector<std::string>{text, text}), checks.files()) << "the check and the operation";
        checks.clear();
    };
    check(200, std::int32_t{-7});
    check(201, 2.5f);
    check(202, false);
    check(203, ZelString("xyz"));
    check(204, ZelStringUC(u"uvw"));
    check(205, std::uint16_t{65000});
    check(206, std::uint32_t{4000000000u});
    check(207, -3.75);

    int error = -1;
    ZelVector<std::uint16_t> words(2);
    EXPECT_TRUE(base.getWordVector(words, key(205, 0), error));
    EXPECT_EQ(1, words[0]);
    EXPECT_EQ(65000, words[1]);
    ZelVector<bool> bools(2, true);
    bools[0] = false;
    base.setBoolVector(bools, key(202, 0), false);
    ZelVector<bool> readBools(2);
    EXPECT_TRUE(base.getBoolVector(readBools, key(202, 0), error));
    EXPECT_FALSE(readBools[0]);
    EXPECT_TRUE(readBools[1]);
    ZelVector<double> doubles(2, 2e6);
    base.setDoubleVector(doubles, key(207, 0), true, false);
    ZelVector<double> readDoubles(2);
    EXPECT_TRUE(base.getDoubleVector(readDoubles, key(207, 0), error));
    EXPECT_EQ(1e6, readDoubles[1]) << "limited";
    ZelVector<std::uint32_t> dwords(2);
    EXPECT_FALSE(base.getDWordVector(dwords, key(205, 0), error));
    EXPECT_EQ(DB_READ_BAD_SIZE, error) << "every refused vector read";

    // BOOM_2 configured but disabled: no instance on unit 1.
    checks.clear();
    ZelString text;
    EXPECT_FALSE(base.getString(text, key(203, 1), error));
    EXPECT_EQ(DB_READ_UNKNOWN_ID, error) << "a text without instance";
    float element = 0.0f;
    EXPECT_FALSE(base.getFloat(element, key(201, 1, 1), error));
    EXPECT_EQ(DB_READ_NO_INSTANCE, error);
    EXPECT_TRUE(checks.files().empty()) << "neither is reported";
    EXPECT_FALSE(base.getWordVector(words, key(205, 1), error));
    EXPECT_EQ(DB_READ_BAD_SIZE, error);
    EXPECT_EQ(2u, checks.files().size()) << "the missing instance and the operation";
}

TEST(DataBaseOnOtherModulesTest, ModuleTypeWithoutAccessBitsIsRefusedEverything)
{
    DataBaseFixture other(2, 0);
    DataBase& refused = other.start();
    FailedChecks checks;
    int error = -1;
    std::int32_t value = 0;
    EXPECT_FALSE(refused.getLong(value, DataBaseFixture::key(kPerUnit, 0), error));
    EXPECT_EQ(DB_READ_NO_ACCESS, error);
    EXPECT_FALSE(refused.isWritable(DataBaseFixture::key(kPerUnit, 0)));
    refused.setLong(9, DataBaseFixture::key(kPerUnit, 0));
    EXPECT_FALSE(checks.files().empty());
}

TEST_F(DataBaseTest, MirroredWriteReachesEveryUnitAndVectorWriteIsRefused)
{
    booms[1] = 1;
    start();
    db->setLong(7, key(kMirrored, 1));
    EXPECT_EQ(7, readLong(key(kMirrored, 0))) << "the own unit's copy took the value written for unit 1";
    const std::vector<DbMessage> sent = services->frames.messages();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(DbMessage::WRITE, sent[0].type) << "unit 1's copy forwards to its owner";
    EXPECT_EQ(1, sent[0].unit);

    FailedChecks checks;
    ZelVector<std::int32_t> one(1);
    one[0] = 9;
    db->setLongVector(one, key(kMirrored, 0), false, true);
    EXPECT_EQ(7, readLong(key(kMirrored, 0)));
    EXPECT_EQ(2u, checks.files().size());

    DataBaseVariable variable;
    bool writable = false;
    ASSERT_TRUE(db->getVariable(variable, kMirrored, 0, DB_KIND_LONG, writable));
    EXPECT_TRUE(writable);
    EXPECT_NE(nullptr, variable.getOtherInstance(0)) << "unit 1's instance";
    EXPECT_EQ(nullptr, variable.getOtherInstance(1));
    EXPECT_FALSE(db->getVariable(variable, kMirrored, 0, DB_KIND_FLOAT, writable));
}

TEST_F(DataBaseTest, MasterWaitsForEveryActiveModule)
{
    booms[1] = 1;
    display = 1;
    start();
    PrintCapture prints;
    db->beginRun();
    EXPECT_FALSE(db->awaitModules());
    services->queue(10, DbMessage::DATABASE_UP);
    EXPECT_FALSE(db->awaitModules());
    EXPECT_FALSE(db->isUp());
    FailedChecks checks;
    services->queue(1, DbMessage::VALUE_UPDATE, 1, kPerUnit, 0, {1, 0, 0, 0});
    services->queue(1, DbMessage::DATABASE_UP);
    EXPECT_TRUE(db->awaitModules());
    EXPECT_TRUE(db->isUp());
    EXPECT_EQ(2u, checks.files().size()) << "the value update during the handshake: type and id";
    EXPECT_TRUE(prints.hasLine("Db in Module:Disp1 is up"));
    EXPECT_TRUE(prints.hasLine("Db in Module:App2 is up"));
    const std::vector<DbMessage> sent = services->frames.messages();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(DbMessage::DATABASE_STARTED, sent.back().type);
    EXPECT_EQ(0, services->frames.mails.back().module) << "sent as the own module";
    EXPECT_EQ(1u, services->frames.mails.back().length);
    EXPECT_TRUE(hasMessage(sent, DbMessage::VALUE_UPDATE, kMirrored)) << "the mirrored item went out once more";
    EXPECT_FALSE(hasMessage(sent, DbMessage::VALUE_UPDATE, kPerUnit)) << "only mirrored items";
}

TEST(DataBaseOnOtherModulesTest, OtherModuleSendsUpUntilTheMasterHasStarted)
{
    DataBaseFixture second(0, 1);
    second.booms[1] = 1;
    DataBase& other = second.start();
    TestServices& services2 = *second.services;
    other.beginRun();
    EXPECT_TRUE(other.awaitModules()) << "only the master waits";
    EXPECT_FALSE(other.serveNext());
    EXPECT_TRUE(services2.frames.mails.empty()) << "not before 200 ms";
    services2.clock.advance(199);
    EXPECT_FALSE(other.serveNext());
    services2.clock.advance(1);
    EXPECT_FALSE(other.serveNext());
    EXPECT_EQ(std::vector<std::int32_t>{DbMessage::DATABASE_UP}, services2.frames.types());
    EXPECT_EQ(1, services2.frames.mails[0].module);
    EXPECT_EQ(DataBase::kMailWait, services2.waits.back());

    services2.queue(0, DbMessage::DATABASE_STARTED);
    EXPECT_TRUE(other.serveNext());
    EXPECT_TRUE(other.isUp());
    services2.clock.advance(1000);
    EXPECT_FALSE(other.serveNext());
    EXPECT_EQ(1u, services2.frames.mails.size()) << "no more up messages";
    EXPECT_EQ(IDataBaseServices::kWaitForever, services2.waits.back());
}

TEST(DataBaseOnOtherModulesTest, ModuleAloneIsUpAtOnce)
{
    DataBaseFixture second(0, 1);
    second.booms[0] = 0;
    second.booms[1] = 1;
    second.start().beginRun();
    EXPECT_TRUE(second.db->isUp());
}

TEST_F(DataBaseTest, MasterAloneIsUpAtOnce)
{
    start();
    db->beginRun();
    EXPECT_TRUE(db->awaitModules()) << "a master alone";
    EXPECT_TRUE(db->isUp());
    EXPECT_EQ(std::vector<std::int32_t>{DbMessage::DATABASE_STARTED}, services->frames.types());
}

TEST_F(DataBaseTest, UnansweredReadDisconnectsTheUnitUntilItsModuleIsAlive)
{
    booms[1] = 1;
    start();
    db->setReadRetries(2);
    PrintCapture prints;
    int error = -1;
    readLong(key(kPerUnit, 1, 0), error);
    EXPECT_EQ(DB_READ_TIMEOUT, error);
    EXPECT_EQ(std::vector<std::int32_t>{DbMessage::READ_REQUEST}, services->frames.types());
    const std::vector<std::uint32_t> sleeps = services->clock.sleeps();
    EXPECT_EQ(3, std::count(sleeps.begin(), sleeps.end(), 1u));
    EXPECT_TRUE(prints.hasLine("Disconnect module:App2"));
    EXPECT_EQ(DB_READ_NO_INSTANCE, errorOfLong(key(kPerUnit, 1, 0)));

    services->layout.alive.insert(1);
    services->queue(1, DbMessage::READ_REPLY, 1, kPerUnit, 0, {9, 0, 0, 0});
    EXPECT_TRUE(db->serveNext());
    EXPECT_EQ(9, readLong(key(kPerUnit, 1, 0))) << "the reply to the outstanding request";
    EXPECT_TRUE(prints.hasLine("Connect module:App2"));
}

TEST_F(DataBaseTest, ConnectionChangesReachListenersAndSubscribers)
{
    booms[1] = 1;
    start();
    const ProcessIdent listener(40, 0, 0);
    const ProcessIdent subscriber(41, 0, 0);
    db->addModuleListener(listener);
    db->subscribe(subscriber, key(kPerUnit, 0, 0), false, true);
    services->mails.sent.clear();

    db->setModuleConnected(1, false);
    ASSERT_EQ(1u, services->mails.sent.size());
    EXPECT_EQ(listener, services->mails.sent[0].receiver);
    EXPECT_FALSE(services->mails.sent[0].status.isConnected());
    EXPECT_EQ(1, services->mails.sent[0].status.getModuleNumber());
    EXPECT_EQ(DB_READ_NO_INSTANCE, errorOfLong(key(kPerUnit, 1, 0)));

    services->mails.sent.clear();
    db->setModuleConnected(0, true);
    ASSERT_EQ(2u, services->mails.sent.size()) << "the subscriber of unit 0, then the listener";
    EXPECT_EQ(subscriber, services->mails.sent[0].receiver);
    EXPECT_TRUE(services->mails.sent[1].status.isConnected());
}

TEST_F(DataBaseTest, ReceivedMessagesAreLoggedWhileLoggingIsOn)
{
    booms[1] = 1;
    start();
    db->subscribe(ProcessIdent(41, 0, 0), key(kPerUnit, 1, 0), false, false);
    db->setCanLogging(true);
    services->queue(1, DbMessage::VALUE_UPDATE, 1, kPerUnit, 0, {200, 0, 0, 0});
    services->queue(1, DbMessage::SUBSCRIBE, 0, kPerUnit, 1, {1});
    services->queue(1, DbMessage::DATABASE_STARTED);
    services->queue(1, DbMessage::VALUE_UPDATE, 1, kPerUnit, 0, {1, 2, 3});
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(db->serveNext());
    }
    EXPECT_EQ(200, readLong(key(kPerUnit, 1, 0))) << "the value update reached unit 1's copy";
    EXPECT_TRUE(db->serveNext());
    EXPECT_EQ((std::vector<std::string>{"3 100 0 1 4 200", "4 100 1 0 1 1", "7", "3 100 0 1 3 1 2 3 0"}),
              services->logLines);
    EXPECT_TRUE(services->log->isOpen);

    db->setCanLogging(false);
    services->queue(1, DbMessage::DATABASE_UP);
    EXPECT_TRUE(db->serveNext());
    EXPECT_FALSE(services->log->isOpen) << "the next message closes the log";
    EXPECT_EQ(4u, services->logLines.size());
}

TEST_F(DataBaseTest, TimeSinceChangeCountsFromTheLastWrite)
{
    start();
    db->setLong(8, key(kPerUnit, 0, 1));
    services->clock.advance(300);
    EXPECT_EQ(300u, db->getTimeSinceChange(key(kPerUnit, 0, 1)));
    db->setLong(8, key(kPerUnit, 0, 1));
    EXPECT_EQ(0u, db->getTimeSinceChange(key(kPerUnit, 0, 1))) << "an unchanged write counts";
    FailedChecks checks;
    EXPECT_EQ(0u, db->getTimeSinceChange(key(kUnknown)));
    EXPECT_EQ(0u, db->getTimeSinceChange(key(kPerUnit, 0, 5)));
}

class DataBaseImageTest : public DataBaseTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DataBaseImageTest, SaveAndLoadRestoreTheNvValues)
{
    start();
    db->setBlockLoad(GetParam());
    ZelVector<std::int32_t> values(2);
    values[0] = 11;
    values[1] = 12;
    db->setLongVector(values, key(kPerUnit, 0), false, false);
    db->setLong(33, key(kMirrored, 0));
    db->setString(ZelString("xyz"), key(kText, 0));
    db->setFloat(-2.5f, key(kVector, 0, 2));
    db->setBool(false, key(kParamLoaded, 0));

    ZelList<HwUnitNo> units;
    units.addTail(0);
    ZelDataBaseImage image(&table, units);
    EXPECT_TRUE(db->saveImage(image));

    db->setLong(1, key(kPerUnit, 0, 0));
    db->setLong(2, key(kPerUnit, 0, 1));
    db->setLong(3, key(kMirrored, 0));
    db->setString(ZelString("q"), key(kText, 0));
    db->setFloat(0.0f, key(kVector, 0, 2));
    EXPECT_TRUE(db->loadImage(image));

    EXPECT_EQ(11, readLong(key(kPerUnit, 0, 0)));
    EXPECT_EQ(12, readLong(key(kPerUnit, 0, 1)));
    EXPECT_EQ(33, readLong(key(kMirrored, 0)));
    ZelString text;
    int error = -1;
    EXPECT_TRUE(db->getString(text, key(kText, 0), error));
    EXPECT_STREQ("xyz", text.c_str());
    float f = 0.0f;
    EXPECT_TRUE(db->getFloat(f, key(kVector, 0, 2), error));
    EXPECT_EQ(-2.5f, f);
    bool loaded = false;
    EXPECT_TRUE(db->getBool(loaded, key(kParamLoaded, 0), error));
    EXPECT_TRUE(loaded);
}

INSTANTIATE_TEST_SUITE_P(ElementAndBlockWise, DataBaseImageTest, ::testing::Values(false, true));

// The frames a load of two units sends and its pauses, in their order: a
// mirrored item is loaded from unit 0's image into the one instance, per unit
// items from each unit's own image into its own instance.
TEST_P(DataBaseImageTest, LoadOfTwoUnitsSendsItsFramesInOrder)
{
    booms[1] = 1;
    start();
    db->setBlockLoad(GetParam());
    ZelList<HwUnitNo> units;
    units.addTail(0);
    units.addTail(1);
    ZelDataBaseImage image(&table, units);
    const auto put = [&](std::int32_t id, HwUnitNo unit, std::int32_t index, unsigned char byte) {
        DataBaseValue value;
        ASSERT_TRUE(image.getValue(key(id, unit, index), value));
        value.value[0] = byte;
        ASSERT_TRUE(image.setValue(key(id, unit, index), value));
    };
    put(kPerUnit, 0, 0, 20);
    put(kPerUnit, 0, 1, 21);
    put(kPerUnit, 1, 0, 30);
    put(kPerUnit, 1, 1, 31);
    put(kMirrored, 0, 0, 40);
    put(kMirrored, 1, 0, 50);
    services->frames.clear();
    db->setLoadPause(7);
    EXPECT_TRUE(db->loadImage(image));

    std::vector<std::string> trace;
    for (const DbMessage& m : services->frames.messages()) {
        trace.push_back(std::to_string(m.type) + " " + std::to_string(m.unit) + " " + std::to_string(m.id) + " " +
                        std::to_string(m.index) + " " + std::to_string(m.data[0]));
    }
    const std::vector<std::uint32_t> sleeps = services->clock.sleeps();
    trace.push_back("pauses " + std::to_string(std::count(sleeps.begin(), sleeps.end(), 7u)));
    // Element-wise, the elements go last first and the mirrored item is
    // written once for each unit; block-wise, each item is one write.
    const std::vector<std::string> expected =
        GetParam() ? std::vector<std::string>{"0 1 100 0 30", "0 1 100 1 31", "0 1 104 1 0", "0 1 104 0 0",
                                              "0 1 106 0 0",  "0 1 106 1 0",  "0 1 106 2 0", "0 1 -89 0 1",
                                              "pauses 7"}
                   : std::vector<std::string>{"0 1 100 1 31", "0 1 100 0 30", "0 1 104 1 0", "0 1 104 0 0",
                                              "0 1 106 2 0",  "0 1 106 1 0",  "0 1 106 0 0", "0 1 -89 0 1",
                                              "pauses 16"};
    EXPECT_EQ(expected, trace);
    EXPECT_EQ(20, readLong(key(kPerUnit, 0, 0)));
    EXPECT_EQ(40, readLong(key(kMirrored, 0)));
}

TEST_F(DataBaseTest, SaveLeavesOutWhatAnUnansweringUnitHolds)
{
    booms[1] = 1;
    start();
    db->setReadRetries(0);
    ZelDataBaseImage image(&table, [] {
        ZelList<HwUnitNo> units;
        units.addTail(0);
        units.addTail(1);
        return units;
    }());
    DataBaseValue before;
    ASSERT_TRUE(image.getValue(key(kPerUnit, 1, 0), before));
    PrintCapture prints;
    EXPECT_TRUE(db->saveImage(image));
    EXPECT_TRUE(prints.hasLine("Lost id = 100"));
    EXPECT_TRUE(prints.hasLine("Disconnect module:App2"));
    DataBaseValue own;
    ASSERT_TRUE(image.getValue(key(kPerUnit, 0, 0), own));
    EXPECT_EQ(5, own.value[0]);
}

TEST_F(DataBaseTest, DisconnectingADisplayLeavesTheBoomOfItsIndexConnected)
{
    booms[1] = 1;
    start();
    DataBaseVariable variable;
    bool writable = false;
    FailedChecks checks;
    db->disconnectModule(11);
    EXPECT_EQ(1u, checks.files().size());
    EXPECT_TRUE(db->getVariable(variable, kPerUnit, 1, DB_KIND_LONG, writable))
        << "display 2 has index 1 but owns no unit";
    db->disconnectModule(1);
    EXPECT_FALSE(db->getVariable(variable, kPerUnit, 1, DB_KIND_LONG, writable));
    EXPECT_EQ(DB_READ_NO_INSTANCE, errorOfLong(key(kPerUnit, 1, 0)));
}

TEST_F(DataBaseTest, FramesWithoutAMessageAreReportedAndDropped)
{
    start();
    db->setCanLogging(true);
    CanMail empty(CanMailHeader(0, 7, false, 1));
    empty.length = 0;
    CanMail tooLong(CanMailHeader(0, 7, false, 1));
    tooLong.length = 9;
    services->queued.push_back(empty);
    services->queued.push_back(tooLong);
    services->queue(1, DbMessage::VALUE_UPDATE, 9, kPerUnit, 0, {1, 0, 0, 0});
    FailedChecks checks;
    EXPECT_TRUE(db->serveNext());
    EXPECT_TRUE(db->serveNext());
    EXPECT_EQ(2u, checks.files().size());
    EXPECT_TRUE(services->logLines.empty());
    EXPECT_TRUE(db->serveNext()) << "a message for a unit that is not configured";
    EXPECT_EQ(3u, checks.files().size());
    EXPECT_EQ(5, readLong(key(kPerUnit, 0, 0)));
}

TEST_F(DataBaseTest, NegativeReadBudgetStillReadsOnce)
{
    start();
    db->setReadRetries(-3);
    EXPECT_EQ(5, readLong(key(kPerUnit, 0, 0)));
    ZelList<HwUnitNo> units;
    units.addTail(0);
    ZelDataBaseImage image(&table, units);
    PrintCapture prints;
    EXPECT_TRUE(db->saveImage(image));
    EXPECT_FALSE(prints.hasLine("Lost id = 100"));
}
