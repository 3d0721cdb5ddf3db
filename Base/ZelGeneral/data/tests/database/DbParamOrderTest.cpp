#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "database/KeyModuleInfo.h"

namespace {

std::uint32_t floatBits(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::uint64_t doubleBits(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

DbParamOrder order(std::int32_t id, std::int32_t unit, std::int32_t index, std::int32_t kind, std::uint32_t low,
                   std::uint32_t high = 0)
{
    DbParamOrder result;
    result.initShort(id, unit, low, high, kind, index, 1);
    return result;
}

// The order written into a mail and read back into a fresh order.
DbParamOrder throughMail(const DbParamOrder& sent, ZelMail& mail)
{
    sent.toMail(mail);
    DbParamOrder received;
    received.fromMail(mail);
    return received;
}

} // namespace

TEST(DbParamOrderTest, FreshOrder)
{
    KeyModuleInfo info(0, 2);
    const InstalledModuleInfo installed(info);
    FailedChecks checks;
    const DbParamOrder fresh;
    EXPECT_EQ(-20, fresh.getMessageId());
    EXPECT_EQ(-1, fresh.getType());
    const DataBaseIdent key = fresh.getDataBaseIdent();
    EXPECT_EQ(-1, key.id);
    EXPECT_EQ(2, key.unit) << "unit -3 resolved at construction";
    EXPECT_EQ(0, key.index);
    EXPECT_FALSE(key.allUnits);
    EXPECT_EQ(0, fresh.getLong());
    EXPECT_EQ(std::vector<std::string>{"DbParamOrder(ID: -1, Type: -1)@124"}, checks.texts());
}

TEST(DbParamOrderTest, EveryNumericKindTravelsWithItsWidth)
{
    struct Case {
        std::int32_t kind;
        std::uint32_t low;
        std::uint32_t high;
        std::int32_t valueBytes;
    };
    const std::uint64_t bits = doubleBits(-3.25e100);
    const Case cases[] = {
        {0, static_cast<std::uint32_t>(-123456), 0, 4},
        {1, floatBits(2.5f), 0, 4},
        {2, 1, 0, 1},
        {5, 0xBEEF, 0, 2},
        {6, 0xFEDCBA98u, 0, 4},
        {7, static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32), 8},
    };
    for (const Case& c : cases) {
        FailedChecks checks;
        ZelMail mail;
        const DbParamOrder received = throughMail(order(-367, 3, 17, c.kind, c.low, c.high), mail);
        EXPECT_EQ(7 + c.valueBytes, mail.getCursor()) << "kind " << c.kind;
        EXPECT_EQ(c.kind, mail.payload()[6]);
        EXPECT_EQ(c.kind, received.getType());
        EXPECT_EQ(-367, received.getDataBaseIdent().id);
        EXPECT_EQ(3, received.getDataBaseIdent().unit);
        EXPECT_EQ(17, received.getDataBaseIdent().index);
        switch (c.kind) {
        case 0:
            EXPECT_EQ(-123456, received.getLong());
            break;
        case 1:
            EXPECT_EQ(2.5f, received.getFloat());
            break;
        case 2:
            EXPECT_TRUE(received.getBool());
            break;
        case 5:
            EXPECT_EQ(0xBEEF, received.getWord());
            break;
        case 6:
            EXPECT_EQ(0xFEDCBA98u, received.getDWord());
            break;
        default: {
            for (int i = 0; i < 8; ++i) {
                EXPECT_EQ(static_cast<unsigned char>(bits >> (8 * i)), mail.payload()[7 + i]) << "byte " << i;
            }
            ZelMail again;
            received.toMail(again);
            EXPECT_EQ(0, std::memcmp(mail.payload(), again.payload(), 15)) << "the double comes back bit for bit";
            break;
        }
        }
        EXPECT_TRUE(checks.empty()) << "kind " << c.kind;
    }
}

TEST(DbParamOrderTest, PayloadLayout)
{
    ZelMail mail;
    order(0x01020304, 2, 9, 0, 0x0A0B0C0D).toMail(mail);
    const unsigned char expected[] = {4, 3, 2, 1, 2, 9, 0, 0x0D, 0x0C, 0x0B, 0x0A};
    ASSERT_EQ(11, mail.getCursor());
    EXPECT_EQ(0, std::memcmp(expected, mail.payload(), sizeof expected));
}

TEST(DbParamOrderTest, UnitAndIndexTravelAsUnsignedBytes)
{
    ZelMail mail;
    const DbParamOrder received = throughMail(order(5, -1, 260, 2, 0), mail);
    EXPECT_EQ(255, received.getDataBaseIdent().unit);
    EXPECT_EQ(4, received.getDataBaseIdent().index);
    EXPECT_FALSE(received.getBool());
}

TEST(DbParamOrderTest, TextKindsCarryNoValue)
{
    for (std::int32_t kind : {3, 4}) {
        FailedChecks checks;
        ZelMail mail;
        const DbParamOrder received = throughMail(order(-50, 0, 0, kind, 0x41414141), mail);
        EXPECT_EQ(7, mail.getCursor());
        EXPECT_EQ(kind, received.getType());
        EXPECT_TRUE(checks.empty());
    }
}

TEST(DbParamOrderTest, AnUnknownKindIsReportedAndTheOrderStillTravels)
{
    FailedChecks checks;
    ZelMail mail;
    order(77, 1, 2, 9, 0x12345678).toMail(mail);
    EXPECT_EQ(7, mail.getCursor()) << "no value after the kind";
    EXPECT_EQ(std::vector<std::string>{"DbParamOrder(ID: 77, Type: 9)@69"}, checks.texts());

    checks.clear();
    DbParamOrder received = order(0, 0, 0, 0, 4242);
    received.fromMail(mail);
    EXPECT_EQ(std::vector<std::string>{"DbParamOrder(ID: 77, Type: 9)@104"}, checks.texts());
    EXPECT_EQ(9, received.getType());
    EXPECT_EQ(77, received.getDataBaseIdent().id);
}

TEST(DbParamOrderTest, AGetterOfAnotherKindReportsAndAnswersZero)
{
    struct Case {
        std::int32_t kind;
        const char* expected;
    };
    const Case cases[] = {
        {1, "DbParamOrder(ID: 5, Type: 1)@124"},
        {0, "DbParamOrder(ID: 5, Type: 0)@114"},
        {2, "DbParamOrder(ID: 5, Type: 2)@134"},
        {6, "DbParamOrder(ID: 5, Type: 6)@154"},
        {5, "DbParamOrder(ID: 5, Type: 5)@164"},
    };
    for (const Case& c : cases) {
        FailedChecks checks;
        const DbParamOrder typed = order(5, 0, 0, c.kind, 0xFFFFFFFFu, 0xFFFFFFFFu);
        switch (c.kind) {
        case 1:
            EXPECT_EQ(0, typed.getLong());
            break;
        case 0:
            EXPECT_FALSE(typed.getBool());
            break;
        case 2:
            EXPECT_EQ(0.0f, typed.getFloat());
            break;
        case 6:
            EXPECT_EQ(0, typed.getWord());
            break;
        default:
            EXPECT_EQ(0u, typed.getDWord());
            break;
        }
        EXPECT_EQ(std::vector<std::string>{c.expected}, checks.texts());
    }
}

TEST(DbParamOrderTest, InitSetsTheWholeKeyAndInitShortKeepsItsOtherFields)
{
    const KeyModuleInfo info(1, 0);
    // Only the address is kept; the table is never reached.
    char tableStandIn = 0;
    IDataBaseTable* const table = reinterpret_cast<IDataBaseTable*>(&tableStandIn);
    DbParamOrder full;
    full.init(-9, 1, 4, true, &info, table, 33, 0, 0, 1);
    DataBaseIdent key = full.getDataBaseIdent();
    EXPECT_EQ(-9, key.id);
    EXPECT_EQ(1, key.unit);
    EXPECT_EQ(4, key.index);
    EXPECT_TRUE(key.allUnits);
    EXPECT_EQ(&info, key.moduleInfo);
    EXPECT_EQ(table, key.table);
    EXPECT_EQ(33, full.getLong());

    full.initShort(-10, 2, floatBits(0.5f), 0, 1, 6, 0);
    key = full.getDataBaseIdent();
    EXPECT_EQ(-10, key.id);
    EXPECT_EQ(2, key.unit);
    EXPECT_EQ(6, key.index);
    EXPECT_TRUE(key.allUnits);
    EXPECT_EQ(&info, key.moduleInfo);
    EXPECT_EQ(table, key.table);
    EXPECT_EQ(0.5f, full.getFloat());

    ZelMail mail;
    full.toMail(mail);
    DbParamOrder received;
    received.fromMail(mail);
    EXPECT_FALSE(received.getDataBaseIdent().allUnits) << "allUnits does not travel";
    EXPECT_EQ(nullptr, received.getDataBaseIdent().table);
}
