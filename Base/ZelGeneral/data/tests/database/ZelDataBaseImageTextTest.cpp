/*
 * Checks the text form of a ZelDataBaseImage: exportTo writes one line with name, unit, index and
 * value per element, and importFrom reads such lines back. Each test builds an image over a small
 * table and the units 0 and 1, fills it through setValue or an import where it needs values, and
 * then looks at the lines, the stored bytes or the captured prints. The table is handed over by
 * pointer, so in each test it outlives the images made from it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/ZelText.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/ZelDataBaseImage.h"
#include "database/KeyModuleInfo.h"
#include "database/LinesText.h"
#include "support/PrintCapture.h"

namespace {

// The signed type matters for kAlloc: as -33 it sorts ahead of the other ids. Changing a value can
// move its item in the export, and with it the line indices that the export test relies on.
enum : std::int32_t { kAlloc = -33, kImageFloat = 5, kImageText = 6, kImageDouble = 7, kImageWord = 8, kImageBool = 9, kImageDWord = 10, kRam = 11 };

class ImageTextTest : public ::testing::Test {
protected:
    ImageTextTest() : info(0, 0), installed(info)
    {
        // The third argument is the value type, the same number that the tests put into
        // DataBaseValue::type: 5 here and bytesValue(5, ...) for the word. The two have to stay in
        // step. This row is added first but exported after the double, since the order of adding
        // does not decide the order of the lines.
        table.addItem(DataBaseTableItem(kImageWord, "DBI_WORD", 5, 0, 0, 1, 0.0, 0.0, 60000.0, 0, nullptr, -1));
        table.addItem(DataBaseTableItem(kAlloc, "DBI_ALLOC_BY_OP_NO", 0, 0, 0, 1, -10.0, 0.0, 10.0, 0, nullptr, -1));
        // The 2 gives this item the elements 0 and 1, so with two units it fills four lines of an
        // export.
        table.addItem(DataBaseTableItem(kImageFloat, "DBI_FLOAT", 1, 0, 0, 2, -10.0, 0.0, 10.0, 0, nullptr, -1));
        // The text is kept as four-byte elements, two per unit here, which the tests address by
        // index 0 and 1.
        table.addItem(DataBaseTableItem(kImageText, "DBI_TEXT", 0, 0, 7, ZelString(""), 0, -1));
        table.addItem(DataBaseTableItem(kImageDouble, "DBI_DOUBLE", 7, 0, 0, 1, -1e9, 0.0, 1e9, 0, nullptr, -1));
        table.addItem(DataBaseTableItem(kImageBool, "DBI_BOOL", 2, 0, 0, 1, 0.0, 0.0, 1.0, 0, nullptr, -1));
        table.addItem(DataBaseTableItem(kImageDWord, "DBI_DWORD", 6, 0, 0, 1, 0.0, 0.0, 4e9, 0, nullptr, -1));
        // The 1 as fourth argument sets this row apart from the others. Its name is known to the
        // import, but the image holds no entry for it.
        table.addItem(DataBaseTableItem(kRam, "DBI_RAM", 0, 1, 0, 1, 0.0, 0.0, 10.0, 0, nullptr, -1));
        units.addTail(0);
        units.addTail(1);
    }

    static DataBaseIdent key(std::int32_t id, std::int32_t unit, std::int32_t index = 0)
    {
        return DataBaseIdent(id, unit, index);
    }
    // The cast keeps the bit pattern of negative numbers: -2 is stored as 0xFFFFFFFE and turns
    // into -2 again when the result of load32 is cast back to a signed type.
    static DataBaseValue longValue(std::int32_t value)
    {
        DataBaseValue v;
        v.type = 0;
        zel::bytes::store32(v.value, static_cast<std::uint32_t>(value));
        return v;
    }
    // Copies the raw bytes without a check, so size must fit into the value; the largest use is
    // the 8 bytes of a double. The type has to match the item's row in the table.
    static DataBaseValue bytesValue(std::int32_t type, const void* bytes, std::size_t size)
    {
        DataBaseValue v;
        v.type = type;
        std::memcpy(v.value, bytes, size);
        return v;
    }
    // A missing entry fails the test here but does not stop it, so the caller then compares the
    // content of a value that was not filled in.
    DataBaseValue valueOf(ZelDataBaseImage& image, const DataBaseIdent& k)
    {
        DataBaseValue v;
        EXPECT_TRUE(image.getValue(k, v));
        return v;
    }
    // Expects the export to succeed as well, so a test that uses this helper states that exportTo
    // returned true.
    std::vector<std::string> exported(ZelDataBaseImage& image)
    {
        LinesText text;
        EXPECT_TRUE(image.exportTo(text));
        return text.lines;
    }

    // Has to be declared before installed, because members are built in the order of declaration
    // and installed is built from info.
    KeyModuleInfo info;
    InstalledModuleInfo installed;
    DataBaseTable table;
    ZelList<HwUnitNo> units;
    PrintCapture prints;
};

} // namespace

TEST_F(ImageTextTest, ExportWritesOneLinePerElementInKeyOrder)
{
    ZelDataBaseImage image(&table, units);
    ASSERT_TRUE(image.setValue(key(kAlloc, 1), longValue(-2)));
    const float oneAndHalf = 1.5f;
    ASSERT_TRUE(image.setValue(key(kImageFloat, 0, 1), bytesValue(1, &oneAndHalf, 4)));
    const unsigned char ab[4] = {'A', 'B', 0, 0};
    ASSERT_TRUE(image.setValue(key(kImageText, 0, 0), bytesValue(3, ab, 4)));
    // 65535 lies above the 60000.0 in the item's row and is still stored and exported unchanged.
    const std::uint16_t word = 65535;
    ASSERT_TRUE(image.setValue(key(kImageWord, 1), bytesValue(5, &word, 2)));
    const std::uint32_t dword = 4000000000u;
    ASSERT_TRUE(image.setValue(key(kImageDWord, 0), bytesValue(6, &dword, 4)));
    const unsigned char yes = 1;
    ASSERT_TRUE(image.setValue(key(kImageBool, 1), bytesValue(2, &yes, 1)));

    const std::vector<std::string> lines = exported(image);
    // Per unit: one line for the allocation, two each for float and text, one each for double,
    // word, bool and double word. That is 9, and 18 for both units. The size is asserted because
    // the fixed indices below would otherwise read past the end.
    ASSERT_EQ(2u * (1 + 2 + 2 + 1 + 1 + 1 + 1), lines.size()) << "the RAM item is not in the image";
    EXPECT_EQ("DBI_ALLOC_BY_OP_NO 0 0 = 0", lines[0]);
    EXPECT_EQ("DBI_ALLOC_BY_OP_NO 1 0 = -2", lines[1]) << "negative ids first, then unit and index";
    EXPECT_EQ("DBI_FLOAT 0 0 = 0.000000E+00", lines[2]);
    EXPECT_EQ("DBI_FLOAT 0 1 = 1.500000E+00", lines[3]);
    EXPECT_EQ("DBI_TEXT 0 0 = 00004241", lines[6]) << "the text's bytes as a little-endian word";
    EXPECT_EQ("DBI_TEXT 0 1 = 00000000", lines[7]) << "zero words are written too";
    EXPECT_EQ("DBI_WORD 1 0 = 65535", lines[13]);
    EXPECT_EQ("DBI_BOOL 1 0 = 1", lines[15]);
    EXPECT_EQ("DBI_DWORD 0 0 = 4000000000", lines[16]);
    EXPECT_TRUE(prints.contains("ZelDataBaseImage: export number of params = 18"));
    EXPECT_TRUE(prints.contains("DataBaseImage: table size = 18"));
}

TEST_F(ImageTextTest, ExportedLinesReadBack)
{
    ZelDataBaseImage source(&table, units);
    const float oneAndHalf = 1.5f;
    source.setValue(key(kImageFloat, 1, 0), bytesValue(1, &oneAndHalf, 4));
    // Has more digits than the text form keeps: it is written as 1.234568E+00, so the value read
    // back equals the rounded number and not this one.
    const double precise = 1.23456789;
    source.setValue(key(kImageDouble, 0), bytesValue(7, &precise, 8));
    // Read as a little-endian word this is 0xE9636261, which is above the largest signed 32-bit
    // number. A reader limited to that range could not restore it.
    const unsigned char high[4] = {'a', 'b', 'c', 0xE9};
    source.setValue(key(kImageText, 1, 1), bytesValue(3, high, 4));
    source.setValue(key(kAlloc, 0), longValue(-7));

    LinesText text(exported(source));
    // A second, untouched image, so the values found in it can only come from the lines.
    ZelDataBaseImage target(&table, units);
    EXPECT_TRUE(target.importFrom(text));

    float f = 0.0f;
    std::memcpy(&f, valueOf(target, key(kImageFloat, 1, 0)).value, 4);
    EXPECT_EQ(1.5f, f);
    double d = 0.0;
    std::memcpy(&d, valueOf(target, key(kImageDouble, 0)).value, 8);
    EXPECT_DOUBLE_EQ(1.234568, d) << "%E keeps six decimals";
    EXPECT_EQ(0, std::memcmp(high, valueOf(target, key(kImageText, 1, 1)).value, 4)) << "a high first hex digit survives";
    EXPECT_EQ(-7, static_cast<std::int32_t>(zel::bytes::load32(valueOf(target, key(kAlloc, 0)).value)));
    EXPECT_TRUE(prints.contains("ZelDataBaseImage: import number of params = 18"));
}

TEST_F(ImageTextTest, ImportAcceptsLooseSpellings)
{
    ZelDataBaseImage image(&table, units);
    // Blanks, tabs and equals signs all separate fields, and the equals sign may be missing.
    // "DBI_BOOL=1=0=7" is thus unit 1, index 0, value 7. Numbers may be decimal or start with 0x,
    // and what follows the value is ignored, including a carriage return.
    LinesText text({"; Date     : 2026-12-17", "", "DBI_ALLOC_BY_OP_NO\t0x0  0x0\t=\t0x10 ignored behind",
                    "DBI_FLOAT 0 0x1 -2.5d1", "DBI_WORD 1 0 = 0x12345\r", "DBI_BOOL=1=0=7", "DBI_DWORD 0 0 0xFFFFFFFF",
                    "DBI_DOUBLE 1 0 = 2.5E-3", "DBI_TEXT 0 0 = 8000abcd"});
    EXPECT_TRUE(image.importFrom(text));

    // 0x10 is 16, beyond the 10.0 in the item's row: the import takes the value over without
    // limiting it.
    EXPECT_EQ(16, static_cast<std::int32_t>(zel::bytes::load32(valueOf(image, key(kAlloc, 0)).value)));
    float f = 0.0f;
    std::memcpy(&f, valueOf(image, key(kImageFloat, 0, 1)).value, 4);
    EXPECT_EQ(-25.0f, f) << "an exponent introduced by d";
    EXPECT_EQ(0x2345, zel::bytes::load16(valueOf(image, key(kImageWord, 1)).value)) << "the low 16 bits";
    EXPECT_EQ(1, valueOf(image, key(kImageBool, 1)).value[0]) << "non-zero is true";
    EXPECT_EQ(0xFFFFFFFFu, zel::bytes::load32(valueOf(image, key(kImageDWord, 0)).value));
    double d = 0.0;
    std::memcpy(&d, valueOf(image, key(kImageDouble, 1)).value, 8);
    EXPECT_DOUBLE_EQ(0.0025, d);
    // Text values are read as hexadecimal without a 0x in front, the form in which the export
    // writes them.
    EXPECT_EQ(0x8000ABCDu, zel::bytes::load32(valueOf(image, key(kImageText, 0)).value));
    EXPECT_TRUE(prints.contains("ZelDataBaseImage: import number of lines = 9"));
    // The comment line and the empty line count among the 9 lines but not among the parameters,
    // which leaves 7.
    EXPECT_TRUE(prints.contains("ZelDataBaseImage: import number of params = 7"));
}

TEST_F(ImageTextTest, WrongLinesAreReportedAndTheRestIsApplied)
{
    ZelDataBaseImage image(&table, units);
    FailedChecks checks;
    // In turn: no value, an unknown name, a unit that is not configured, a unit that is no number,
    // an item outside the image, a value that is no number, and one correct line at the end to
    // show that the import went on.
    LinesText text({"DBI_ALLOC_BY_OP_NO 0 0 =", "DBI_UNKNOWN 0 0 = 5", "DBI_ALLOC_BY_OP_NO 3 0 = 4",
                    "DBI_ALLOC_BY_OP_NO x 0 = 4", "DBI_RAM 0 0 = 4", "DBI_FLOAT 0 0 = abc",
                    "DBI_ALLOC_BY_OP_NO 1 0 = 9"});
    // False means that some line was wrong, not that nothing was imported: the last line has still
    // been applied.
    EXPECT_FALSE(image.importFrom(text));

    EXPECT_TRUE(prints.contains("Wrong format in line:1"));
    EXPECT_TRUE(prints.contains("Wrong format in line:4"));
    EXPECT_FALSE(prints.contains("Wrong format in line:2")) << "unknown names are skipped silently";
    EXPECT_EQ(9, static_cast<std::int32_t>(zel::bytes::load32(valueOf(image, key(kAlloc, 1)).value)));
    EXPECT_EQ(0, static_cast<std::int32_t>(zel::bytes::load32(valueOf(image, key(kAlloc, 0)).value)));
    DataBaseValue none;
    EXPECT_FALSE(image.getValue(key(kAlloc, 3), none)) << "a unit not configured adds no entry";
    EXPECT_FALSE(image.getValue(key(kRam, 0), none));
    EXPECT_EQ(1u, checks.count()) << "the float value that is no number";
    EXPECT_TRUE(prints.contains("ZelDataBaseImage: import number of params = 4"))
        << "unit 3, the RAM item and the bad value still name known items";
}

TEST_F(ImageTextTest, EntryWithoutNameIsLeftOutOfTheExport)
{
    // A table that has lost the name of the word item since the image was
    // filled.
    class NamelessWord : public DataBaseTable {
    public:
        // For the word item the condition ends at the first operand, so the base class is not
        // asked and name stays as it was.
        bool getName(const std::int32_t& id, ZelString& name) override
        {
            return id != kImageWord && DataBaseTable::getName(id, name);
        }
    };
    NamelessWord nameless;
    nameless.addItem(DataBaseTableItem(kAlloc, "DBI_ALLOC_BY_OP_NO", 0, 0, 0, 1, -10.0, 0.0, 10.0, 0, nullptr, -1));
    nameless.addItem(DataBaseTableItem(kImageWord, "DBI_WORD", 5, 0, 0, 1, 0.0, 0.0, 60000.0, 0, nullptr, -1));
    ZelDataBaseImage image(&nameless, units);

    FailedChecks checks;
    // The helper expects exportTo to return true, so an entry without a name is reported but does
    // not make the export fail.
    const std::vector<std::string> lines = exported(image);
    EXPECT_EQ((std::vector<std::string>{"DBI_ALLOC_BY_OP_NO 0 0 = 0", "DBI_ALLOC_BY_OP_NO 1 0 = 0"}), lines);
    EXPECT_EQ(2u, checks.count()) << "one report for each unit's word entry";
    EXPECT_TRUE(prints.contains("ZelDataBaseImage: export number of params = 2"));
}
