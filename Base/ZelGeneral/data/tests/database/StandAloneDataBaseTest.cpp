/*
 * Runs a StandAloneDataBase over a small test table and checks what it keeps between starts, how
 * it limits and refuses values, which changes it sends to subscribers and how it exchanges NV
 * items with an image. The fixture holds the table and the storage, and each start builds a new
 * database on them, so a second start stands for a restart. One instance may exist at a time, so a
 * reference from an earlier start is dead after the next. Refusals are checked by error code,
 * report count and unchanged values.
 */
#include "ZelGeneral/database/StandAloneDataBase.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Hw/os_shell_mailbox.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/DataBaseVariable.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/database/ZelDataBaseImage.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "database/EveryKindRoundTrip.h"
#include "database/StandAloneTestSupport.h"

namespace {

using namespace satest;

class StandAloneDataBaseTest : public ::testing::Test {
protected:
    std::int32_t readLong(std::int32_t index)
    {
        std::int32_t value = -1;
        // Starts at -1, so a read that answers true without setting the error code fails the test.
        int error = -1;
        EXPECT_TRUE(fixture.db->getLong(value, key(kLong, index), error));
        EXPECT_EQ(error, 0);
        return value;
    }
    std::string readText()
    {
        ZelString text;
        int error = -1;
        EXPECT_TRUE(fixture.db->getString(text, key(kText), error));
        return text.c_str();
    }

    StandAloneFixture fixture;
};

TEST_F(StandAloneDataBaseTest, FirstStartTakesTheDefaultsAndTheNextKeepsTheValues)
{
    StandAloneDataBase& first = fixture.start();
    // The table's checksum is stored as the signature; a later start compares it to decide whether
    // the stored values still fit.
    EXPECT_EQ(fixture.storedSignature(), fixture.table.getCheckSum());
    EXPECT_EQ(readLong(2), 5);
    EXPECT_EQ(readText(), "abc");
    first.setLong(42, key(kLong, 2));
    first.setString("changed", key(kText));
    first.setBool(false, key(kBool, 1));

    StandAloneDataBase& second = fixture.start();
    EXPECT_EQ(readLong(2), 42);
    EXPECT_EQ(readText(), "changed");
    // Starts as false, the value written before the restart, so that just the default true passes.
    bool flag = false;
    int error = -1;
    EXPECT_TRUE(second.getBool(flag, key(kBool, 1), error));
    EXPECT_TRUE(flag) << "a RAM item starts from its default at every start";
}

TEST_F(StandAloneDataBaseTest, AChangedTableBringsEveryNvItemBackToItsDefault)
{
    StandAloneDataBase& first = fixture.start();
    first.setLong(42, key(kLong, 0));
    first.setString("changed", key(kText));
    first.setLong(8, key(kNvLocal));

    DataBaseTable changed;
    fillTable(changed, 6.0);
    // With equal checksums the second start would keep the old values and the test would show
    // nothing.
    ASSERT_NE(changed.getCheckSum(), fixture.table.getCheckSum());
    fixture.start(&changed);
    EXPECT_EQ(readLong(0), 6);
    EXPECT_EQ(readText(), "abc");
    std::int32_t local = 0;
    int error = 0;
    EXPECT_TRUE(fixture.db->getLong(local, key(kNvLocal), error));
    // kNvLocal goes back to its default as well, though images leave it out.
    EXPECT_EQ(local, 3);
    EXPECT_EQ(fixture.storedSignature(), changed.getCheckSum());
}

TEST_F(StandAloneDataBaseTest, EveryKindIsWrittenWithinItsLimitsAndReadBack)
{
    StandAloneDataBase& db = fixture.start();
    expectEveryKindReadBack(db);

    int error = -1;
    ZelVector<std::int32_t> longs(3);
    longs[0] = -5;
    longs[1] = 50;
    longs[2] = 150;
    db.setLongVector(longs, key(kLong), true, true);
    ZelVector<std::int32_t> readLongs(3);
    EXPECT_TRUE(db.getLongVector(readLongs, key(kLong), error));
    // The range of kLong is 0 to 100, so -5 becomes 0 and 150 becomes 100, while 50 stays.
    EXPECT_EQ(readLongs[0], 0);
    EXPECT_EQ(readLongs[1], 50);
    EXPECT_EQ(readLongs[2], 100);

    ZelVector<double> doubles(2);
    doubles[0] = 1.5;
    doubles[1] = 2e6;
    db.setDoubleVector(doubles, key(kDouble), false, false);
    ZelVector<double> readDoubles(2);
    EXPECT_TRUE(db.getDoubleVector(readDoubles, key(kDouble), error));
    EXPECT_EQ(readDoubles[1], 2e6) << "without checkLimits";
    EXPECT_EQ(error, 0);

    ZelVector<bool> bools(2, true);
    db.setBoolVector(bools, key(kBool), false);
    ZelVector<bool> readBools(2);
    EXPECT_TRUE(db.getBoolVector(readBools, key(kBool), error));
    EXPECT_TRUE(readBools[0] && readBools[1]);
}

TEST_F(StandAloneDataBaseTest, RefusedAccessAnswersTheErrorCodeAndChangesNothing)
{
    StandAloneDataBase& db = fixture.start();
    FailedChecks checks;
    // The output has to keep 77 through the refused reads.
    std::int32_t value = 77;
    int error = 0;
    EXPECT_FALSE(db.getLong(value, key(kFloat), error));
    EXPECT_EQ(error, DB_READ_WRONG_KIND);
    EXPECT_FALSE(db.getLong(value, key(kLong, 3), error));
    EXPECT_EQ(error, DB_READ_BAD_INDEX);
    EXPECT_FALSE(db.getLong(value, key(kLong, -1), error));
    EXPECT_EQ(error, DB_READ_BAD_INDEX);
    EXPECT_FALSE(db.getLong(value, key(kUnknown), error));
    EXPECT_EQ(error, DB_READ_UNKNOWN_ID);
    EXPECT_EQ(value, 77);

    // kLong has three elements, so a vector of two is refused as a whole instead of being filled
    // in part.
    ZelVector<std::int32_t> two(2);
    EXPECT_FALSE(db.getLongVector(two, key(kLong), error));
    EXPECT_EQ(error, DB_READ_BAD_SIZE);
    ZelVector<float> twoFloats(2);
    EXPECT_FALSE(db.getFloatVector(twoFloats, key(kLong), error));
    EXPECT_EQ(error, DB_READ_BAD_SIZE) << "the size is checked before the kind";
    ZelVector<float> three(3);
    EXPECT_FALSE(db.getFloatVector(three, key(kLong), error));
    EXPECT_EQ(error, DB_READ_WRONG_KIND);
    // One element matches the size of kFloat, so the kind is what is refused.
    ZelVector<std::uint16_t> word(1);
    EXPECT_FALSE(db.getWordVector(word, key(kFloat), error));
    EXPECT_EQ(error, DB_READ_WRONG_KIND);
    ZelString text;
    EXPECT_FALSE(db.getString(text, key(kLong), error));
    EXPECT_EQ(error, DB_READ_WRONG_KIND);
    ZelStringUC textUC;
    EXPECT_FALSE(db.getStringUC(textUC, key(kText), error));
    EXPECT_EQ(error, DB_READ_WRONG_KIND);
    EXPECT_FALSE(db.getString(text, key(kUnknown), error));
    EXPECT_EQ(error, DB_READ_UNKNOWN_ID);

    const std::size_t reportsOfReads = checks.count();
    // One report for each of the eleven refused reads: four of getLong, four of vectors and three
    // of texts.
    EXPECT_EQ(reportsOfReads, 11u);
    db.setLong(9, key(kLong, 3));
    db.setFloat(1.0f, key(kLong));
    // Four values for three elements: nothing is stored, not even the three that would fit.
    ZelVector<std::int32_t> four(4, 1);
    db.setLongVector(four, key(kLong), false, false);
    db.setString("x", key(kUnknown));
    EXPECT_EQ(checks.count(), reportsOfReads + 4);
    EXPECT_EQ(readLong(0), 5);
    EXPECT_EQ(readLong(2), 5);
}

TEST_F(StandAloneDataBaseTest, TextsHaveIndexZeroOnlyAndAnswerTheAttributes)
{
    StandAloneDataBase& db = fixture.start();
    EXPECT_TRUE(db.isValid(key(kText, 0)));
    EXPECT_FALSE(db.isValid(key(kText, 1)));
    EXPECT_TRUE(db.isValid(key(kLong, 2)));
    EXPECT_FALSE(db.isValid(key(kLong, 3)));
    // The write goes to element 0 although the key says index 2, while isValid above refuses index
    // 1 for a text. The given text has 13 characters.
    db.setString("index ignored", DataBaseIdent(kText, -1, 2));
    EXPECT_EQ(readText(), "index ignor") << "cut to its 11 characters, element 0";

    EXPECT_EQ(db.getType(key(kDouble)), DB_KIND_DOUBLE);
    EXPECT_EQ(db.getNumberOfItems(key(kDouble)), 2);
    EXPECT_EQ(db.getStoragePlace(key(kUnknown)), 0) << "the own module type";
    EXPECT_TRUE(db.isWritable(key(kUnknown)));
    EXPECT_TRUE(db.isSettable(key(kLong)));
    EXPECT_TRUE(db.isUp());

    // Created after the accesses above, so it counts the four refusals that follow.
    FailedChecks checks;
    EXPECT_FALSE(db.isValid(key(kUnknown)));
    EXPECT_EQ(db.getType(key(kUnknown)), DB_KIND_NONE);
    EXPECT_EQ(db.getNumberOfItems(key(kUnknown)), 0);
    EXPECT_EQ(db.getTimeSinceChange(key(kLong)), 0u) << "float elements only";
    EXPECT_EQ(checks.count(), 4u);
    db.setFloat(2.0f, key(kFloat));
    EXPECT_LT(db.getTimeSinceChange(key(kFloat)), 60000u);
}

TEST_F(StandAloneDataBaseTest, VariablesBindTheOwnInstanceWithTheItemMutex)
{
    StandAloneDataBase& db = fixture.start();
    DataBaseVariable variable;
    bool writable = false;
    ASSERT_TRUE(db.getVariable(variable, kLong, 3, DB_KIND_LONG, writable));
    EXPECT_TRUE(writable);
    EXPECT_EQ(variable.getNumberOfItems(), 3);
    ASSERT_NE(variable.getItem(), nullptr);
    EXPECT_EQ(variable.getOtherInstance(0), nullptr);
    ASSERT_NE(variable.getMutex(), nullptr);
    {
        // The item is written directly, past the database, so the caller has to hold its mutex.
        // The inner block frees it before readLong goes through the database to the same item.
        MutexLock lock(variable.getMutex());
        variable.getItem()->setLong(33, 1, false, false);
    }
    EXPECT_EQ(readLong(1), 33);

    FailedChecks checks;
    EXPECT_FALSE(db.getVariable(variable, kUnknown, 0, DB_KIND_LONG, writable));
    EXPECT_FALSE(db.getVariable(variable, kLong, 0, DB_KIND_FLOAT, writable));
    ASSERT_EQ(checks.count(), 2u);
    EXPECT_TRUE(checks.contains("Db id 99 does not exist"));
    EXPECT_TRUE(checks.contains("Db id 10 wrong type"));
}

TEST_F(StandAloneDataBaseTest, SubscribersGetTheValueAndEveryChange)
{
    // Static, so the mailbox is created and registered once per process, even when the test is
    // repeated. Its messages have the size of a ZelMail, into which nextOrder receives them.
    static OSH_Mailbox box = [] {
        OSH_Mailbox created = nullptr;
        OSH_createMailbox(&created, MessageSize{ZelMail::getMailSize()}, MailboxSize{8}, MailboxName{"StandAloneTest"});
        MailServer::instance()->registerProcess(ProcessIdent(proctest::localId(701)), created);
        return created;
    }();
    const ProcessIdent process(701);
    auto nextOrder = [](DbParamOrder& order) {
        ZelMail mail;
        // Timeout 0 means no waiting: an order has to lie in the mailbox when the setter returns,
        // and a missing one is noticed at once.
        if (!OSH_receiveMailTimeout(box, mail.data(), 0)) {
            return false;
        }
        order.fromMail(mail);
        return true;
    };
    StandAloneDataBase& db = fixture.start();
    // Subscribing by itself sends the present value, here the default 5, before any change is
    // made.
    db.subscribe(process, key(kLong, 2), false, true);
    DbParamOrder order;
    ASSERT_TRUE(nextOrder(order));
    EXPECT_EQ(order.getDataBaseIdent().id, kLong);
    EXPECT_EQ(order.getDataBaseIdent().index, 2);
    EXPECT_EQ(order.getLong(), 5);
    db.setLong(6, key(kLong, 2));
    ASSERT_TRUE(nextOrder(order));
    EXPECT_EQ(order.getLong(), 6);
    db.setLong(6, key(kLong, 1));
    EXPECT_FALSE(nextOrder(order)) << "another element";

    db.unsubscribe(process, key(kLong, 2), true);
    db.setLong(7, key(kLong, 2));
    EXPECT_FALSE(nextOrder(order));

    FailedChecks checks;
    // A refused subscription sends no first value either.
    db.subscribe(process, key(kLong, 3), false, true);
    db.subscribe(process, key(kUnknown), false, true);
    EXPECT_EQ(checks.count(), 2u);
    EXPECT_FALSE(nextOrder(order));
}

// An image of the NV items of unit 1, the own unit.
class StandAloneImageTest : public StandAloneDataBaseTest {
protected:
    static DataBaseValue longValue(std::int32_t value)
    {
        DataBaseValue result;
        result.type = DB_KIND_LONG;
        // The image keeps a value as raw bytes; longOf undoes this with the matching load, so
        // negative numbers survive the casts.
        zel::bytes::store32(result.value, static_cast<std::uint32_t>(value));
        return result;
    }
    static std::int32_t longOf(const DataBaseValue& value)
    {
        return static_cast<std::int32_t>(zel::bytes::load32(value.value));
    }
    static ZelList<HwUnitNo> ownUnit()
    {
        ZelList<HwUnitNo> units;
        // Image keys name the unit, so the tests below pass 1 as the second argument of
        // DataBaseIdent.
        units.addTail(1);
        return units;
    }
};

TEST_F(StandAloneImageTest, SavingCopiesTheNvElementsIntoTheImage)
{
    StandAloneDataBase& db = fixture.start();
    ZelDataBaseImage image(&fixture.table, ownUnit());
    // The text takes three elements of 4 bytes each, which gives 10 elements in all.
    EXPECT_EQ(image.getCount(), 3 + 1 + 3 + 1 + 2) << "long, float, text, word and double elements";
    db.setLong(44, key(kLong, 1));
    db.setString("hello", key(kText));
    EXPECT_TRUE(db.saveImage(image));

    DataBaseValue value;
    ASSERT_TRUE(image.getValue(DataBaseIdent(kLong, 1, 1), value));
    EXPECT_EQ(value.type, DB_KIND_LONG);
    EXPECT_EQ(longOf(value), 44);
    ASSERT_TRUE(image.getValue(DataBaseIdent(kText, 1, 1), value));
    // Element 0 of the text holds "hell" and element 1 the "o" with three zero bytes. The length 4
    // is given because a string made from the plain literal would end at the first zero.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(value.value), 4), std::string("o\0\0\0", 4));
    ASSERT_TRUE(image.getValue(DataBaseIdent(kDouble, 1, 0), value));
    double stored = 0;
    // Copied as bytes, since the value's storage need not be aligned for a double.
    std::memcpy(&stored, value.value, sizeof stored);
    EXPECT_EQ(stored, 0.25);
    EXPECT_FALSE(image.getValue(DataBaseIdent(kBool, 1, 0), value)) << "RAM items stay out";
    EXPECT_FALSE(image.getValue(DataBaseIdent(kNvLocal, 1, 0), value));
}

TEST_F(StandAloneImageTest, RestoringWritesWholeItemsBack)
{
    StandAloneDataBase& db = fixture.start();
    ZelDataBaseImage image(&fixture.table, ownUnit());
    // Fills the image with the present values first, so that element 1, which is not changed
    // below, comes back as 5.
    db.saveImage(image);
    image.setValue(DataBaseIdent(kLong, 1, 0), longValue(11));
    image.setValue(DataBaseIdent(kLong, 1, 2), longValue(500));
    DataBaseValue word;
    word.type = DB_KIND_WORD;
    zel::bytes::store16(word.value, 321);
    image.setValue(DataBaseIdent(kWord, 1, 0), word);
    EXPECT_TRUE(db.loadImage(image));
    EXPECT_EQ(readLong(0), 11);
    EXPECT_EQ(readLong(1), 5);
    EXPECT_EQ(readLong(2), 100) << "limited like any write";
    std::uint16_t w = 0;
    int error = 0;
    EXPECT_TRUE(db.getWord(w, key(kWord), error));
    EXPECT_EQ(w, 321);
}

TEST_F(StandAloneImageTest, AVectorIsRestoredOnlyWhenTheImageHoldsItsLastElement)
{
    StandAloneDataBase& db = fixture.start();
    db.setLong(20, key(kLong, 0));
    // An image made from a table whose long item has two elements only.
    DataBaseTable shorter;
    shorter.addItem(DataBaseTableItem(kLong, "DBI_TEST_LONG", 0, 0, 0, 2, 0.0, 5.0, 100.0, 0, nullptr, -1));
    ZelDataBaseImage partial(&shorter, ownUnit());
    partial.setValue(DataBaseIdent(kLong, 1, 0), longValue(1));
    partial.setValue(DataBaseIdent(kLong, 1, 1), longValue(2));
    // The database has element 2 as the last of kLong, which this image lacks. So 1 and 2 are not
    // written, 20 and 5 stay, and the skipped item does not make loadImage fail.
    EXPECT_TRUE(db.loadImage(partial));
    EXPECT_EQ(readLong(0), 20);
    EXPECT_EQ(readLong(1), 5);
    EXPECT_EQ(readText(), "abc") << "items the image lacks are left alone";
}

TEST_F(StandAloneDataBaseTest, OneInstanceAtATime)
{
    fixture.start();
    zel::memory::Ram other;
    EXPECT_THROW(StandAloneDataBase(&fixture.table, &other), zel::assert::AssertLessEqualFailure<long>);
    // The one-instance check would refuse the last construction below while the fixture's database
    // exists.
    fixture.db.reset();
    EXPECT_THROW(StandAloneDataBase(nullptr, &other), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(StandAloneDataBase(&fixture.table, nullptr), zel::assert::AssertNotNullFailure);
    EXPECT_NO_THROW(StandAloneDataBase(&fixture.table, &other)) << "refused constructions leave no count behind";
}

// A table that hands out a row with id -1 in its middle.
class TableWithUnsetRow : public DataBaseTable {
public:
    TableWithUnsetRow()
    {
        m_rows.addTail(DataBaseTableItem(kLong, "DBI_TEST_LONG", 0, 0, 0, 3, 0.0, 5.0, 100.0, 0, nullptr, -1));
        // A default row has the id -1. It stands before a valid row, so the test can tell whether
        // the rows behind it are still taken.
        m_rows.addTail(DataBaseTableItem());
        m_rows.addTail(DataBaseTableItem(kFloat, "DBI_TEST_FLOAT", 1, 0, 0, 1, -10.0, 1.5, 10.0, 0, nullptr, -1));
    }
    const ZelList<DataBaseTableItem>& getItems() override { return m_rows; }
    // The count includes the unset row.
    std::int32_t getItemCount() override { return 3; }
    // Not 0, so an untouched signature can be told from a written one.
    std::int32_t getCheckSum() override { return 1234; }

private:
    ZelList<DataBaseTableItem> m_rows;
};

TEST_F(StandAloneDataBaseTest, AnUnsetRowEndsTheConstruction)
{
    TableWithUnsetRow table;
    FailedChecks checks;
    StandAloneDataBase& db = fixture.start(&table);
    EXPECT_TRUE(checks.contains("(-1)"));
    // kLong stands before the unset row and exists; kFloat stands behind it and was not created.
    EXPECT_EQ(readLong(0), 5);
    EXPECT_EQ(db.getType(key(kFloat)), DB_KIND_NONE);
    EXPECT_EQ(fixture.storedSignature(), 0) << "the signature is not written";
}

} // namespace
