/*
 * Checks one row of the database table: how its constructors limit counts, defaults and texts, and
 * how the row is written to and read back from a stream. Constructors report bad values as failed
 * checks but still build a row. Reading is stricter: it answers 0 for a row that is damaged or
 * contradicts itself. The expected reports contain exact texts and numbers, so changing either in
 * the row's code breaks these tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/DataBaseTableItem.h"
#include "database/ByteStream.h"

namespace {

std::vector<double> defaultsOf(const DataBaseTableItem& row)
{
    return std::vector<double>(row.defaultValues.begin(), row.defaultValues.end());
}

// Fills in what these tests do not vary: memory type, storage place and flags are 0 and the access
// control is -1. The default value stands between the minimum and the maximum.
DataBaseTableItem numericRow(std::int32_t id, std::int32_t type, std::int32_t count, double minValue,
                             double defaultValue, double maxValue, const ZelVector<double>* defaults = nullptr)
{
    return DataBaseTableItem(id, "DBI_ROW", type, 0, 0, count, minValue, defaultValue, maxValue, 0, defaults, -1);
}

} // namespace

TEST(DataBaseTableItemTest, DefaultRow)
{
    const DataBaseTableItem row;
    // Later tests rely on these values: the type of -1 and the count of 0 are what an unset row
    // must bring back from a stream.
    EXPECT_EQ(-1, row.id);
    EXPECT_EQ(ZelString(""), row.name);
    EXPECT_EQ(-1, row.type);
    EXPECT_EQ(1, row.memType);
    EXPECT_EQ(-1, row.storagePlace);
    EXPECT_EQ(0, row.numberOfItems);
    EXPECT_EQ(0.0, row.minValue);
    EXPECT_EQ(0.0, row.maxValue);
    EXPECT_EQ(0, row.defaultValues.getSize());
    EXPECT_EQ(0, row.configFlags);
    EXPECT_EQ(-1, row.accessControl);
}

TEST(DataBaseTableItemTest, NumericRowsAreCutToTheElementLimits)
{
    struct Case {
        std::int32_t type;
        std::int32_t count;
        std::int32_t expected;
        std::vector<std::string> reports;
    };
    // Types 0 and 1 may have 256 elements, type 7 only 128. A type 7 row of 300 is cut to 256 and
    // then to 128, with a report for each step, while 200 meets only the second limit. Zero and
    // negative counts pass without a report.
    const Case cases[] = {
        {0, 300, 256, {"DataBaseTable(41)@70"}},
        {7, 200, 128, {"DataBaseTable(41)@78"}},
        {7, 300, 128, {"DataBaseTable(41)@70", "DataBaseTable(41)@78"}},
        {7, 128, 128, {}},
        {1, 256, 256, {}},
        {0, 0, 0, {}},
        {0, -3, -3, {}},
    };
    for (const Case& c : cases) {
        FailedChecks checks;
        const DataBaseTableItem row = numericRow(41, c.type, c.count, 0.0, 4.0, 10.0);
        EXPECT_EQ(c.expected, row.numberOfItems) << c.type << "/" << c.count;
        // A count of -3 stays in the row but must give no defaults, so it is raised to 0 before it
        // becomes a vector size.
        const std::int32_t elements = c.expected > 0 ? c.expected : 0;
        EXPECT_EQ(std::vector<double>(static_cast<std::size_t>(elements), 4.0), defaultsOf(row));
        EXPECT_EQ(c.reports, checks.texts()) << c.type << "/" << c.count;
    }
}

TEST(DataBaseTableItemTest, DefaultVectorReplacesTheDefaultOnlyWithTheRightCount)
{
    ZelVector<double> three(3);
    three[0] = 1.0;
    three[1] = 2.0;
    three[2] = 3.0;
    {
        FailedChecks checks;
        const DataBaseTableItem row = numericRow(42, 0, 3, 0.0, 9.0, 10.0, &three);
        EXPECT_EQ((std::vector<double>{1.0, 2.0, 3.0}), defaultsOf(row));
        EXPECT_TRUE(checks.empty());
    }
    {
        FailedChecks checks;
        // Three defaults for two elements: the vector is ignored as a whole, not shortened, and
        // the single default 9.0 fills both elements.
        const DataBaseTableItem row = numericRow(42, 0, 2, 0.0, 9.0, 10.0, &three);
        EXPECT_EQ((std::vector<double>{9.0, 9.0}), defaultsOf(row));
        EXPECT_EQ(std::vector<std::string>{"DataBaseTable(42)@98"}, checks.texts());
    }
}

TEST(DataBaseTableItemTest, DefaultsOutsideTheLimitsAreReportedAndKept)
{
    {
        FailedChecks checks;
        // The default of 150 is above the maximum of 100. It is reported once for each of the two
        // elements and is not limited.
        const DataBaseTableItem row(43, "DBI_HIGH", 0, 1, 0, 2, 0.0, 150.0, 100.0, 0, nullptr, -1);
        EXPECT_EQ((std::vector<double>{150.0, 150.0}), defaultsOf(row));
        const std::string text = "DataBaseTable(Database default value exceeds its maximum! ID: 43 Name: DBI_HIGH)@107";
        EXPECT_EQ((std::vector<std::string>{text, text}), checks.texts());
    }
    {
        FailedChecks checks;
        const DataBaseTableItem row(44, "DBI_LOW", 1, 1, 0, 1, 0.0, -0.5, 100.0, 0, nullptr, -1);
        EXPECT_EQ(std::vector<std::string>{"DataBaseTable(Database default value is less than its minimum! ID: 44 "
                                           "Name: DBI_LOW)@111"},
                  checks.texts());
    }
}

TEST(DataBaseTableItemTest, TextKindInTheNumericConstructorIsReportedAndBuilt)
{
    FailedChecks checks;
    // Type 3 is the 8-bit text kind. The numeric constructor reports it but still takes over type
    // and count.
    const DataBaseTableItem row(45, "DBI_TEXT", 3, 0, 0, 2, 0.0, 0.0, 10.0, 0, nullptr, -1);
    EXPECT_EQ(3, row.type);
    EXPECT_EQ(2, row.numberOfItems);
    EXPECT_EQ(std::vector<std::string>{"DataBaseTable(Wrong constructor. Id: 45)@83"}, checks.texts());
}

TEST(DataBaseTableItemTest, TextRowsCountWordsOfStorage)
{
    struct Case {
        std::int32_t maxLength;
        std::int32_t words8;
        std::int32_t words16;
    };
    // The count is in words of four bytes with room for one character beyond the maximum length. A
    // length of 10 needs 10 / 4 + 1 = 3 words for 8-bit texts and 10 / 2 + 1 = 6 for wide ones, in
    // whole-number division. Length 3 still fits one 8-bit word, length 4 takes a second.
    const Case cases[] = {{10, 3, 6}, {3, 1, 2}, {4, 2, 3}, {0, 1, 1}, {511, 128, 256}};
    for (const Case& c : cases) {
        FailedChecks checks;
        const DataBaseTableItem text(46, "DBI_T", 0, 0, c.maxLength, ZelString("ab"), 2, 0x30);
        EXPECT_EQ(3, text.type);
        EXPECT_EQ(c.words8, text.numberOfItems) << c.maxLength;
        EXPECT_EQ(static_cast<double>(c.maxLength), text.maxValue);
        EXPECT_EQ(0.0, text.minValue);
        EXPECT_EQ(2, text.configFlags);
        EXPECT_EQ(0x30, text.accessControl);

        const DataBaseTableItem wide(47, "DBI_U", 0, 0, c.maxLength, ZelStringUC(u"ab"), 0, -1);
        EXPECT_EQ(4, wide.type);
        EXPECT_EQ(c.words16, wide.numberOfItems) << c.maxLength;
        // The default has two characters, so of these lengths only 0 cuts it and causes reports.
        EXPECT_EQ(c.maxLength >= 2, checks.empty()) << c.maxLength;
    }
}

TEST(DataBaseTableItemTest, OverlongTextsAreCut)
{
    {
        FailedChecks checks;
        // A length of 2000 would need 501 words, so the count is cut to 256. maxValue keeps the
        // 2000, and the reports name first the id and then the length.
        const DataBaseTableItem row(48, "DBI_LONG", 0, 0, 2000, ZelString("abc"), 0, -1);
        EXPECT_EQ(256, row.numberOfItems);
        EXPECT_EQ(2000.0, row.maxValue);
        EXPECT_EQ((std::vector<std::string>{"DataBaseTable(48)@131", "DataBaseTable(2000)@132"}), checks.texts());
    }
    {
        FailedChecks checks;
        const DataBaseTableItem row(49, "DBI_CUT", 0, 0, 5, ZelString("abcdefgh"), 0, -1);
        EXPECT_EQ(ZelString("abcde"), row.defaultText);
        EXPECT_EQ(std::vector<std::string>{"DataBaseTable(49)@140"}, checks.texts());
    }
    {
        FailedChecks checks;
        // The wide form reaches the same limit earlier: 600 characters would need 301 words.
        const DataBaseTableItem row(50, "DBI_WIDE", 0, 0, 600, ZelStringUC(u"x"), 0, -1);
        EXPECT_EQ(256, row.numberOfItems);
        EXPECT_EQ(600.0, row.maxValue);
        EXPECT_EQ((std::vector<std::string>{"DataBaseTable(50)@162", "DataBaseTable(600)@163"}), checks.texts());
    }
    {
        FailedChecks checks;
        const DataBaseTableItem row(51, "DBI_WCUT", 0, 0, 2, ZelStringUC(u"wxyz"), 0, -1);
        EXPECT_EQ(ZelStringUC(u"wx"), row.defaultTextUC);
        EXPECT_EQ(std::vector<std::string>{"DataBaseTable(51)@171"}, checks.texts());
    }
}

TEST(DataBaseTableItemTest, StreamFormLayoutAndRoundTrip)
{
    ZelVector<double> defaults(2);
    defaults[0] = 1.5;
    defaults[1] = -2.0;
    DataBaseTableItem row(-300, "DBI_AB", 7, 2, 6, 2, -5.0, 0.0, 5.0, 1, &defaults, 0x3333);
    ByteStream stream;
    // The terms are id, name length, name, type, memory type, storage place, count, minimum,
    // maximum, flags, access control and two defaults of 8 bytes, 64 bytes in total. A new field
    // changes this sum and the layout of stored rows.
    EXPECT_EQ(4 + 4 + 6 + 1 + 1 + 4 + 4 + 8 + 8 + 4 + 4 + 16, row.serialize(stream, true));
    // Numbers are stored lowest byte first, so -300 is D4 FE FF FF. The name follows its length of
    // 6 and has no terminator.
    const unsigned char head[] = {0xD4, 0xFE, 0xFF, 0xFF, 6, 0, 0, 0, 'D', 'B', 'I', '_',
                                  'A',  'B',  7,    2,    6, 0, 0, 0, 2,   0,   0,   0};
    ASSERT_GE(stream.bytes.size(), sizeof head);
    EXPECT_EQ(0, std::memcmp(stream.bytes.data(), head, sizeof head));

    DataBaseTableItem back;
    EXPECT_EQ(static_cast<long>(stream.bytes.size()), back.serialize(stream, false));
    EXPECT_EQ(-300, back.id);
    EXPECT_EQ(ZelString("DBI_AB"), back.name);
    EXPECT_EQ(7, back.type);
    EXPECT_EQ(2, back.memType);
    EXPECT_EQ(6, back.storagePlace);
    EXPECT_EQ(2, back.numberOfItems);
    EXPECT_EQ(-5.0, back.minValue);
    EXPECT_EQ(5.0, back.maxValue);
    EXPECT_EQ(1, back.configFlags);
    EXPECT_EQ(0x3333, back.accessControl);
    EXPECT_EQ((std::vector<double>{1.5, -2.0}), defaultsOf(back));
}

TEST(DataBaseTableItemTest, StreamFormOfTextsAndSignExtendedKinds)
{
    DataBaseTableItem text(60, "DBI_S", 1, 1, 8, ZelString("hi"), 0, -1);
    DataBaseTableItem wide(61, "DBI_W", 1, 1, 8, ZelStringUC(u"\u00e9t\u00e9"), 0, -1);
    DataBaseTableItem unset;
    ByteStream stream;
    text.serialize(stream, true);
    wide.serialize(stream, true);
    unset.serialize(stream, true);

    DataBaseTableItem a;
    DataBaseTableItem b;
    // Starts with values unlike those of the unset row, so the checks below prove that reading
    // replaces them.
    DataBaseTableItem c(62, "DBI_X", 0, 0, 0, 3, 0.0, 1.0, 2.0, 0, nullptr, 0);
    // The stream has no index, so rows must be read in the order in which they were written.
    EXPECT_GT(a.serialize(stream, false), 0);
    EXPECT_GT(b.serialize(stream, false), 0);
    EXPECT_GT(c.serialize(stream, false), 0);
    EXPECT_EQ(ZelString("hi"), a.defaultText);
    EXPECT_EQ(3, a.type);
    EXPECT_EQ(ZelStringUC(u"\u00e9t\u00e9"), b.defaultTextUC);
    EXPECT_EQ(4, b.type);
    EXPECT_EQ(-1, c.type) << "one byte, read back with its sign";
    EXPECT_EQ(-1, c.id);
    EXPECT_EQ(0, c.numberOfItems);
    EXPECT_EQ(-1, c.accessControl);
}

TEST(DataBaseTableItemTest, DamagedStreamsAreRefused)
{
    FailedChecks checks;
    DataBaseTableItem row;
    ByteStream empty;
    EXPECT_EQ(0, row.serialize(empty, false)) << "nothing to read";

    DataBaseTableItem huge(70, "DBI_H", 0, 0, 0, 1, 0.0, 0.0, 1.0, 0, nullptr, -1);
    // The constructor would cut 300 to 256, so the count is set afterwards. Writing takes it as it
    // is; reading has to refuse it.
    huge.numberOfItems = 300;
    huge.defaultValues.setSize(300);
    ByteStream stream;
    huge.serialize(stream, true);
    DataBaseTableItem back;
    EXPECT_EQ(0, back.serialize(stream, false));
    EXPECT_LE(back.defaultValues.getSize(), 256) << "a damaged count claims no memory";
    EXPECT_FALSE(checks.empty());

    DataBaseTableItem cut(71, "DBI_C", 0, 0, 0, 4, 0.0, 0.0, 1.0, 0, nullptr, -1);
    ByteStream shortStream;
    cut.serialize(shortStream, true);
    // Takes away exactly the last of the four defaults, 8 bytes, and leaves the rest of the row
    // intact.
    shortStream.bytes.resize(shortStream.bytes.size() - 8);
    EXPECT_EQ(0, back.serialize(shortStream, false)) << "the last default is missing";
}

TEST(DataBaseTableItemTest, TextRowWithACountItsLengthDoesNotGiveIsRefused)
{
    struct Case {
        const char* name;
        bool wide;
        std::int32_t count;
        double maxLength;
        bool accepted;
    };
    // A text row is accepted only if its count is the one its length gives, with the limit of 256:
    // 10 gives 3 or, wide, 6, and both 2000 and 600 give 256. A length with a fraction, not a
    // number or beyond 32 bits gives no count at all, so 1e12 is refused even with 256.
    const Case cases[] = {
        {"as built", false, 3, 10.0, true},
        {"wide, as built", true, 6, 10.0, true},
        {"cut length", false, 256, 2000.0, true},
        {"wide, cut length", true, 256, 600.0, true},
        {"ten million words", false, 10000000, 10.0, false},
        {"2^30 words", true, 1 << 30, 10.0, false},
        {"one word short", false, 2, 10.0, false},
        {"length no integer", false, 3, 10.5, false},
        {"length not a number", false, 3, std::nan(""), false},
        {"length beyond 32 bits", false, 256, 1e12, false},
    };
    for (const Case& c : cases) {
        DataBaseTableItem row = c.wide ? DataBaseTableItem(90, "DBI_T", 0, 0, 10, ZelStringUC(u"ab"), 0, -1)
                                       : DataBaseTableItem(90, "DBI_T", 0, 0, 10, ZelString("ab"), 0, -1);
        // The constructor derives the count from the length, so a contradiction can only be made
        // by overwriting the fields afterwards.
        row.numberOfItems = c.count;
        row.maxValue = c.maxLength;
        ByteStream stream;
        ASSERT_GT(row.serialize(stream, true), 0) << c.name;
        FailedChecks checks;
        DataBaseTableItem back;
        EXPECT_EQ(c.accepted, back.serialize(stream, false) > 0) << c.name;
        // A refusal is also reported as a failed check, and an accepted row must cause no report.
        EXPECT_EQ(c.accepted, checks.empty()) << c.name;
        if (c.accepted) {
            EXPECT_EQ(c.count, back.numberOfItems) << c.name;
        }
    }
}

TEST(DataBaseTableItemTest, MaximumSerializedSizeIsThatOfAFullDefaultRow)
{
    // 39 + 2048 = 2087 bytes, the second part being 256 defaults of 8 bytes each.
    EXPECT_EQ(39 + 256 * 8, DataBaseTableItem::getMaxSerializeSize());
    DataBaseTableItem row(80, "DBI_B", 0, 0, 0, 1, 0.0, 0.0, 1.0, 0, nullptr, -1);
    unsigned char small[10];
    // The buffer form is given its size and answers 0 when the row does not fit: one default of 8
    // bytes would leave only 2 for the rest.
    EXPECT_EQ(0, row.serialize(small, sizeof small, true)) << "too small a buffer";
}
