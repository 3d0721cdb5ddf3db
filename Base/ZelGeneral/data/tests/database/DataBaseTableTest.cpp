#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Hw/file_shell.h"
#include "HwTest/LineSink.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "database/ByteStream.h"
#include "database/KeyModuleInfo.h"
#include "file/FileTestSupport.h"
#include "support/PrintCapture.h"

namespace {

ZelVector<double> pair(double first, double second)
{
    ZelVector<double> values(2);
    values[0] = first;
    values[1] = second;
    return values;
}

DataBaseTableItem numeric(std::int32_t id, const char* name, std::int32_t memType, std::int32_t storagePlace,
                          std::int32_t count)
{
    return DataBaseTableItem(id, name, 0, memType, storagePlace, count, 0.0, 1.0, 10.0, 0, nullptr, -1);
}

// The rows whose checksums are worked out by hand below.
void addChecksumRows(DataBaseTable& table)
{
    table.addItem(DataBaseTableItem(10, "A", 0, 1, 0, 2, -1.0, 3.7, 100.9, 1, nullptr, -1));    // 119
    table.addItem(DataBaseTableItem(20, "W", 1, 6, 10, ZelStringUC(u"AB"), 0, -1));             // 178
    table.addItem(DataBaseTableItem(30, "S", 0, 0, 3, ZelString("a\xE9"), 0, -1));              // 111
    table.addItem(DataBaseTableItem(40, "X", 7, 0, 0, 1, -1e300, 1e20, 1e300, 0, nullptr, -1)); // -2147483600
}

} // namespace

TEST(DataBaseTableTest, LookupsByIdAndName)
{
    DataBaseTable table;
    table.addItem(numeric(-5, "DBI_A", 0, 0, 3));
    table.addItem(DataBaseTableItem(-6, "DBI_B", 1, 1, 1, 1, -2.5, 0.0, 7.5, 0, nullptr, -1));
    table.addItem(numeric(-7, "DBI_A", 1, 0, 1));
    EXPECT_EQ(3, table.getItemCount());

    FailedChecks checks;
    double value = 0.0;
    EXPECT_TRUE(table.getMinValue(-6, value));
    EXPECT_EQ(-2.5, value);
    EXPECT_TRUE(table.getMaxValue(-6, value));
    EXPECT_EQ(7.5, value);
    std::int32_t type = -9;
    EXPECT_TRUE(table.getItemType(-6, type));
    EXPECT_EQ(1, type);
    std::int32_t id = 0;
    EXPECT_TRUE(table.findId(ZelString("DBI_A"), id));
    EXPECT_EQ(-5, id) << "the first row of the name";
    EXPECT_FALSE(table.findId(ZelString("dbi_a"), id));
    ZelString name;
    EXPECT_TRUE(table.getName(-7, name));
    EXPECT_EQ(ZelString("DBI_A"), name);
    DataBaseTableItem row;
    EXPECT_TRUE(table.findItem(-6, row));
    EXPECT_EQ(ZelString("DBI_B"), row.name);
    std::int32_t count = 0;
    EXPECT_TRUE(table.getItemNumberOfItems(-5, count));
    EXPECT_EQ(3, count);
    EXPECT_TRUE(checks.empty());

    value = 1.25;
    type = 4;
    EXPECT_FALSE(table.getMinValue(99, value));
    EXPECT_FALSE(table.getMaxValue(99, value));
    EXPECT_FALSE(table.getItemType(99, type));
    EXPECT_FALSE(table.getName(99, name));
    EXPECT_FALSE(table.findItem(99, row));
    EXPECT_FALSE(table.getItemNumberOfItems(99, count));
    EXPECT_EQ(1.25, value);
    EXPECT_EQ(4, type);
    EXPECT_EQ((std::vector<std::string>{"DataBaseTable(99)@505", "DataBaseTable(99)@523", "DataBaseTable(99)@675"}),
              checks.texts());
}

TEST(DataBaseTableTest, RowWithoutIdIsRefused)
{
    DataBaseTable table;
    FailedChecks checks;
    table.addItem(DataBaseTableItem());
    EXPECT_EQ(0, table.getItemCount());
    EXPECT_EQ(std::vector<std::string>{"DataBaseTable(-1)@337"}, checks.texts());
}

TEST(DataBaseTableTest, RowsOfModuleLocalPlacesAddedAfterTheirRegistrationAreModuleLocal)
{
    DataBaseTable table;
    const KeyModuleInfo info(0, 0);
    table.addItem(numeric(1, "DBI_EARLY", 1, 1, 1));
    table.addModuleLocalPlace(1);
    table.addModuleLocalPlace(6);
    table.addItem(numeric(2, "DBI_DISPLAY", 1, 1, 1));
    table.addItem(numeric(3, "DBI_CCI", 1, 6, 1));
    table.addItem(numeric(4, "DBI_BOOM", 1, 0, 1));
    EXPECT_FALSE(table.isModuleLocalItem(DataBaseIdent(1, 0, 0, &info, &table))) << "added before the place";
    EXPECT_TRUE(table.isModuleLocalItem(DataBaseIdent(2, 3, 7, &info, &table)));
    EXPECT_TRUE(table.isModuleLocalItem(DataBaseIdent(3, 0, 0, &info, &table)));
    EXPECT_FALSE(table.isModuleLocalItem(DataBaseIdent(4, 0, 0, &info, &table)));
    EXPECT_FALSE(table.isModuleLocalItem(DataBaseIdent(5, 0, 0, &info, &table)));
}

TEST(DataBaseTableTest, NvElementCountTakesOnlyMemoryTypeZero)
{
    DataBaseTable table;
    table.addItem(numeric(1, "A", 0, 0, 3));
    table.addItem(numeric(2, "B", 1, 0, 5));
    table.addItem(numeric(3, "C", 2, 0, 7));
    table.addItem(DataBaseTableItem(4, "D", 0, 0, 10, ZelString("x"), 0, -1));
    EXPECT_EQ(3 + 3, table.getNvElementCount());
}

TEST(DataBaseTableTest, CheckSumOfWorkedRows)
{
    DataBaseTable table;
    EXPECT_EQ(0, table.getCheckSum());
    FailedChecks checks;
    addChecksumRows(table);
    EXPECT_EQ(119 + 178 + 111 - 2147483600, table.getCheckSum());

    DataBaseTable wide;
    wide.addItem(DataBaseTableItem(20, "W", 1, 6, 10, ZelStringUC(u"AB"), 0, -1));
    EXPECT_EQ(178, wide.getCheckSum());
    DataBaseTable longWide;
    longWide.addItem(DataBaseTableItem(20, "W", 1, 6, 600, ZelStringUC(u"AB"), 0, -1));
    EXPECT_EQ(4 + 1 + 6 + 20 + 256 + 131 + 600, longWide.getCheckSum()) << "the count from the length, capped";
}

TEST(DataBaseTableTest, CheckSumFollowsTheDefinitionsButNotNamesOrAccess)
{
    const auto sum = [](const DataBaseTableItem& row) {
        DataBaseTable table;
        table.addItem(row);
        return table.getCheckSum();
    };
    const ZelVector<double> defaults = pair(1.0, 2.0);
    const DataBaseTableItem base(10, "DBI_N", 0, 0, 0, 2, 0.0, 0.0, 5.0, 0, &defaults, -1);
    const std::int32_t reference = sum(base);

    DataBaseTableItem renamed = base;
    renamed.name = "DBI_OTHER";
    renamed.accessControl = 0x3;
    EXPECT_EQ(reference, sum(renamed));

    std::vector<DataBaseTableItem> changes(6, base);
    changes[0].defaultValues[1] = 3.0;
    changes[1].maxValue = 6.0;
    changes[2].minValue = -1.0;
    changes[3].type = 1;
    changes[4].configFlags = 2;
    changes[5].memType = 1;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        EXPECT_NE(reference, sum(changes[i])) << i;
    }
}

TEST(DataBaseTableTest, DumpWritesTheHeaderAndOneLinePerRow)
{
    DataBaseTable table;
    const ZelVector<double> defaults = pair(1.0, 2.0);
    table.addItem(DataBaseTableItem(5, "DBI_A", 0, 1, 0, 2, 0.0, 0.0, 10.0, 0, &defaults, -1));
    table.addItem(DataBaseTableItem(6, "DBI_S", 0, 1, 4, ZelString("ab"), 2, -1));
    table.addItem(DataBaseTableItem(7, "DBI_W", 1, 0, 3, ZelStringUC(u"xy"), 0, 5));
    hwtest::LineSink sink;
    EXPECT_TRUE(table.dump(sink));
    const std::vector<std::string> expected = {
        "id\tname\ttype\tmemType\tstoragePlace\tnumberOfItems\tminValue\tmaxValue\tconfigFlags\taccessControl\t[\t"
        "defaultValues\t]",
        "5\tDBI_A\t0\t1\t0\t2\t0.000000\t10.000000\t0\t[\t1.000000\t2.000000\t]",
        "6\tDBI_S\t3\t0\t1\t2\t0.000000\t4.000000\t2\t4294967295\t[ab]\t",
        "7\tDBI_W\t4\t1\t0\t2\t0.000000\t3.000000\t0\t[xy]\t",
    };
    EXPECT_EQ(expected, sink.lines);
}

TEST(DataBaseTableTest, DumpLinesAreWholeWhateverTheirLength)
{
    DataBaseTable table;
    const std::string text(1023, 'q');
    table.addItem(DataBaseTableItem(8, "DBI_LONG", 0, 1, 1023, ZelString(text.c_str()), 0, -1));
    ZelVector<double> many(200, 12345.5);
    table.addItem(DataBaseTableItem(10, "DBI_VEC", 0, 1, 0, 200, 0.0, 0.0, 1e6, 0, &many, -1));
    hwtest::LineSink sink;
    FailedChecks checks;
    table.dump(sink);
    ASSERT_EQ(3u, sink.lines.size());
    EXPECT_NE(std::string::npos, sink.lines[1].find("[" + text + "]\t"));
    const std::string& vector = sink.lines[2];
    EXPECT_EQ("]", vector.substr(vector.size() - 1));
    std::size_t count = 0;
    for (std::size_t at = vector.find("12345.500000\t"); at != std::string::npos;
         at = vector.find("12345.500000\t", at + 1)) {
        ++count;
    }
    EXPECT_EQ(200u, count);
    EXPECT_TRUE(checks.empty());
}

TEST(DataBaseTableTest, DumpToFileWritesDbTableOnTheSecondDisk)
{
    TestDisks disks;
    DataBaseTable table(&disks);
    table.addItem(numeric(1, "DBI_ONE", 1, 0, 1));
    table.dumpToFile();
    const std::string name = FSH_isUpperCaseNames() ? "DBTABLE.TXT" : "DbTable.txt";
    ASSERT_TRUE(disks.exists(2, name));
    const std::string content = disks.read(2, name);
    const std::size_t firstEnd = content.find("\r\n");
    ASSERT_NE(std::string::npos, firstEnd);
    EXPECT_EQ(0u, content.find("id\tname\t"));
    EXPECT_EQ("1\tDBI_ONE\t0\t1\t0\t1\t0.000000\t10.000000\t0\t[\t1.000000\t]\r\n", content.substr(firstEnd + 2));
}

TEST(DataBaseTableTest, DumpToFileWithoutItsDiskWritesNothing)
{
    TestDisks disks;
    std::filesystem::remove_all(disks.native(2, ""));
    DataBaseTable table(&disks);
    table.addItem(numeric(1, "DBI_ONE", 1, 0, 1));
    FailedChecks checks;
    table.dumpToFile();
    EXPECT_FALSE(disks.exists(2, "DBTABLE.TXT"));
    EXPECT_FALSE(disks.exists(2, "DbTable.txt"));
}

TEST(DataBaseTableTest, SerializeWritesAndReadsTheWholeTable)
{
    DataBaseTable table;
    FailedChecks checks;
    addChecksumRows(table);
    ByteStream stream;
    {
        PrintCapture print;
        EXPECT_TRUE(table.serialize(stream, true));
        EXPECT_TRUE(print.contains("DataBaseTableItem::getMaxSerializeSize : 2087"));
    }
    ASSERT_GE(stream.bytes.size(), 4u);
    EXPECT_EQ(std::string("\x04\0\0\0", 4), stream.bytes.substr(0, 4));

    DataBaseTable copy;
    copy.addModuleLocalPlace(6);
    copy.addItem(numeric(99, "DBI_OLD", 1, 0, 1));
    EXPECT_TRUE(copy.serialize(stream, false));
    EXPECT_EQ(4, copy.getItemCount());
    EXPECT_EQ(table.getCheckSum(), copy.getCheckSum());
    std::int32_t id = 0;
    EXPECT_TRUE(copy.findId(ZelString("W"), id));
    EXPECT_EQ(20, id);
    const KeyModuleInfo info(0, 0);
    EXPECT_FALSE(copy.isModuleLocalItem(DataBaseIdent(20, 0, 0, &info, &copy))) << "read rows are not marked";
}

TEST(DataBaseTableTest, SerializeStopsAtARowTheStreamDoesNotHold)
{
    DataBaseTable table;
    addChecksumRows(table);
    ByteStream stream;
    table.serialize(stream, true);
    stream.bytes.resize(stream.bytes.size() - 3);

    DataBaseTable copy;
    FailedChecks checks;
    EXPECT_FALSE(copy.serialize(stream, false));
    EXPECT_EQ(3, copy.getItemCount()) << "the rows before the damaged one stay";
    EXPECT_FALSE(checks.empty());
}

TEST(DataBaseTableTest, ProgramTableIsOneInstance)
{
    EXPECT_NE(nullptr, DataBaseTable::instance());
    EXPECT_EQ(DataBaseTable::instance(), DataBaseTable::instance());
}
