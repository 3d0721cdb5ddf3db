#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Base/database/SystemConfigurationProvider.h"
#include "Base/database/SystemUnitLayout.h"
#include "Hw/NvRam.h"
#include "Hw/OshApplicationFolders.h"
#include "Hw/os_shell_system.h"
#include "HwTest/LineSink.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/database/StandAloneDataBase.h"
#include "iotable/IoTableTestSupport.h"
#include "process/OwnProcess.h"

using namespace iotest;

namespace {

enum Item : std::int32_t {
    kRawA = 900,
    kGainA = 901,
    kOffsetA = 902,
    kValueA = 903,
    kRawD = 910,
    kInvertD = 911,
    kValueD = 912,
    kValueNet1 = 920,
    kInvertLong = 921,
    kValueLong = 922,
};

// The program's item table, database and boom layout of the dump: booms 1
// and 2 configured. The database lives to the end of its process: the tests
// that make one run their checks in a process of their own.
class DumpFixture : public TableFixture {
public:
    DumpFixture() : layout()
    {
        OSH_setQuiet(true);
        if (!OSH_isInitialised()) {
            OSH_init("IoTableTests", false);
        }
        ModuleInfoProvider::instance()->setModuleInfo(&info);
        layout.setBoom(1, 1);
        SystemConfigurationProvider::instance()->setConfiguration(&layout);
        table.setHeaderTexts("0042 0007 01", "K1.2.3");
    }
    ~DumpFixture()
    {
        SystemConfigurationProvider::instance()->setConfiguration(nullptr);
        ModuleInfoProvider::instance()->setModuleInfo(nullptr);
    }

    // Items and a database over them, started once for the process.
    static void startDataBase()
    {
        static bool started = false;
        if (started) {
            return;
        }
        started = true;
        IDataBaseTable& items = *DataBaseTable::instance();
        items.addItem(DataBaseTableItem(kRawA, "DBI_INP_R_OIL", 0, 1, 0, 1, 0.0, 0.0, 2047.0, 0, nullptr, -1));
        items.addItem(DataBaseTableItem(kGainA, "DBI_INP_K_OIL", 1, 0, 0, 1, 0.0, 0.25, 2.047, 0, nullptr, -1));
        items.addItem(DataBaseTableItem(kOffsetA, "DBI_INP_L_OIL", 0, 0, 0, 1, 0.0, 170.0, 2047.0, 0, nullptr, -1));
        items.addItem(DataBaseTableItem(kValueA, "DBI_INP_V_OIL", 1, 1, 0, 1, 0.0, 0.0, 500.0, 0, nullptr, -1));
        items.addItem(DataBaseTableItem(kRawD, "DBI_INP_R_DOOR", 2, 1, 0, 1, 0.0, 0.0, 1.0, 0, nullptr, -1));
        items.addItem(DataBaseTableItem(kInvertD, "DBI_INP_I_DOOR", 2, 0, 0, 1, 0.0, 0.0, 1.0, 0, nullptr, -1));
        items.addItem(DataBaseTableItem(kValueD, "DBI_INP_V_DOOR", 2, 1, 0, 1, 0.0, 0.0, 1.0, 0, nullptr, -1));
        items.addItem(DataBaseTableItem(kValueNet1, "DBI_INP_V_KEY", 2, 1, 0, 1, 0.0, 0.0, 1.0, 0, nullptr, -1));
        items.addItem(DataBaseTableItem(kInvertLong, "DBI_INP_I_LONG", 0, 0, 0, 1, 0.0, 0.0, 9.0, 0, nullptr, -1));
        items.addItem(DataBaseTableItem(kValueLong, "DBI_INP_V_LONG", 2, 1, 0, 1, 0.0, 0.0, 1.0, 0, nullptr, -1));
        static zel::memory::BufferMemoryDevice device{6, 32768};
        static NvRam nvRam(&device);
        static StandAloneDataBase database(DataBaseTable::instance(), &nvRam);
        GlobalDataBaseFactory::instance()->setDataBase(&database);
    }

    // Points on net 0 (a resolver, an analog and a digital IoT2 input, one
    // digital input without a record, a lever axis) and on net 1 (a
    // decoder key), for booms 1 and 2.
    void fillTable()
    {
        startDataBase();
        point(VoIoT2AnalogIn12Bit, 1, 0, 2, 21, kAll, kAll, "B325:1");
        table.addAnalogInput(1, kRawA, kGainA, kOffsetA, kValueA, -1, -1, 0);
        point(VoIoT2DigitalIn, 2, 0, 2, 339, units(2), kAll, "S12");
        table.addDigitalInput(2, kRawD, kInvertD, kValueD, -1, 0);
        point(VoIoT2DigitalIn, 3, 0, 2, 22, kAll, kAll, "S13");  // no record: not listed
        point(VoIoT2DigitalIn, 4, 0, 2, 141, kAll, kAll, "S14");  // no connector name
        table.addDigitalInput(4, -1, kInvertLong, kValueLong, -1, 0);
        point(VoReAnalogIn, 5, 0, 1, 33, kAll, kAll, "B140");  // no record: listed empty
        point(VoDecT2DigitalIn, 6, 1, 0, 92, kAll, kAll, "D500:1");
        table.addDigitalInput(6, -1, -1, kValueNet1, -1, 0);
        table.buildItemIndex();
    }

    SystemUnitLayout layout;
};

std::string row(const char* format, const char* a, const char* b, const char* c, const char* d, const char* e,
                const char* f)
{
    char text[400];
    std::snprintf(text, sizeof text, format, a, b, c, d, e, f);
    return text;
}

std::string dumpHeader(const char* format, const char* label, const char* text)
{
    char line[200];
    std::snprintf(line, sizeof line, format, label, text);
    return line;
}

const std::string kDumpSeparator = ";" + std::string(110, '-');

// The lines of a dump, with the date and time lines checked for their form
// and replaced by placeholders.
std::vector<std::string> stable(std::vector<std::string> lines, bool aligned)
{
    const std::string date = aligned ? "; Date     : " : "; Date\t:\t";
    const std::string time = aligned ? "; Time     : " : "; Time\t:\t";
    if (lines.size() >= 3) {
        EXPECT_EQ(0u, lines[1].rfind(date, 0)) << lines[1];
        EXPECT_EQ(date.size() + 10, lines[1].size()) << lines[1];
        EXPECT_EQ(0u, lines[2].rfind(time, 0)) << lines[2];
        EXPECT_EQ(time.size() + 8, lines[2].size()) << lines[2];
        lines[1] = "<date>";
        lines[2] = "<time>";
    }
    return lines;
}

std::vector<std::string> headerLines(bool aligned)
{
    const char* h = aligned ? "%-11s: %s" : "%s\t:\t%s";
    const char* r = aligned ? "%-40s \t%-12s \t%-12s \t%s \t%-10s \t%s" : "%s\t%s\t%s\t%s\t%s\t%s";
    return {kDumpSeparator,
            "<date>",
            "<time>",
            dumpHeader(h, "; Serial No", "0042 0007 01"),
            dumpHeader(h, "; Version", "K1.2.3"),
            kDumpSeparator,
            row(r, "; Database name", "K", "L", "Module", "Connector", "Marking"),
            kDumpSeparator};
}

std::vector<std::string> readFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TEST(IoTableNamesTest, ConnectorNamesComeFromTheirTable)
{
    TableFixture f;
    EXPECT_STREQ("", f.table.getConnectorName(141));
    EXPECT_STREQ("X5a", f.table.getConnectorName(21));
    EXPECT_STREQ("X10_56", f.table.getConnectorName(339));
    EXPECT_STREQ("X8", f.table.getConnectorName(0));
    EXPECT_STREQ("X9_26", f.table.getConnectorName(91));
    EXPECT_STREQ("X9_28", f.table.getConnectorName(92));
    EXPECT_STREQ("DX10_8", f.table.getConnectorName(160));
    EXPECT_STREQ("P11_64", f.table.getConnectorName(223));
    EXPECT_STREQ("P11_6", f.table.getConnectorName(283));
    EXPECT_STREQ("", f.table.getConnectorName(340));
    EXPECT_STREQ("", f.table.getConnectorName(-1));
    int named = 0;
    for (std::int32_t n = 0; n < 340; ++n) {
        named += *f.table.getConnectorName(n) != '\0' ? 1 : 0;
    }
    EXPECT_EQ(332, named);
}

TEST(IoTableNamesTest, TheChannelTextIsTheConnectorNameOrEmpty)
{
    TableFixture f;
    EXPECT_STREQ("X5a", f.table.getChannelText(21).c_str());
    EXPECT_STREQ("DX10_8", f.table.getChannelText(160).c_str());
    EXPECT_STREQ("X10_56", f.table.getChannelText(339).c_str());
    for (std::int32_t key : {141, 154, 340, -1, -2147483647 - 1}) {
        EXPECT_TRUE(f.table.getChannelText(key).isEmpty()) << key;
    }
}

TEST(IoTableNamesTest, PointNamesByTableIdAndIdent)
{
    basetest::expectChecksPassInOwnProcess([&] {
        DumpFixture f;
        f.fillTable();
        EXPECT_STREQ("X5a", f.table.getConnectorNameOfPoint(1, 0));
        EXPECT_STREQ("", f.table.getConnectorNameOfPoint(2, 0)) << "point 2 is on boom 2 only";
        EXPECT_STREQ("X10_56", f.table.getConnectorNameByIdent(DataBaseIdent(kValueD, 1, 0)));
        EXPECT_STREQ("", f.table.getConnectorNameByIdent(DataBaseIdent(kRawD, 1, 0))) << "raw items are not indexed";
        EXPECT_STREQ("B325:1", f.table.getMarkingOfPoint(1, 3));
        EXPECT_STREQ("M172/-1", f.table.getModuleNameByIdent(DataBaseIdent(kValueA, 0, 0)));
        EXPECT_STREQ("M160/1", f.table.getModuleNameByIdent(DataBaseIdent(kValueNet1, 1, 0)));
        EXPECT_STREQ("", f.table.getModuleNameByIdent(DataBaseIdent(kRawA, 0, 0)));
        EXPECT_THROW(f.table.getMarkingOfPoint(1, 7), zel::assert::AssertIndexWithinBoundsFailure<HwUnitNo>);
    });
}

TEST(IoTableDumpTest, ListsNetZeroPointsOnceAndOtherNetsPerUnit)
{
    basetest::expectChecksPassInOwnProcess([&] {
        for (bool aligned : {true, false}) {
            DumpFixture f;
            f.fillTable();
            DataBaseAccess().setLong(DataBaseIdent(kInvertLong, 0, 0), 3);
            hwtest::LineSink sink;
            ASSERT_TRUE(f.table.dump(sink, aligned));

            const char* r = aligned ? "%-40s \t%-12s \t%-12s \t%s \t%-10s \t%s" : "%s\t%s\t%s\t%s\t%s\t%s";
            std::vector<std::string> expected = headerLines(aligned);
            expected.push_back(row(r, "DBI_INP_V_OIL", "2.500000e-01", "170", "M172/-1", "X5a", "B325:1"));
            expected.push_back(row(r, "DBI_INP_V_DOOR", "Not inverted", "", "M172/-1", "X10_56", "S12"));
            expected.push_back(row(r, "DBI_INP_V_LONG", "Inverted", "", "M172/-1", "", "S14"));
            expected.push_back(row(r, "", "", "", "M31/-1", "X8", "B140"));
            expected.push_back(row(r, "DBI_INP_V_KEY", "Not inverted", "", "M160/0", "X9_28", "D500:1"));
            expected.push_back(row(r, "DBI_INP_V_KEY", "Not inverted", "", "M160/1", "X9_28", "D500:1"));
            EXPECT_EQ(expected, stable(sink.lines, aligned)) << (aligned ? "aligned" : "unaligned");
        }
    });
}

TEST(IoTableDumpTest, WithoutBoomUnitsOnlyTheHeaderIsWritten)
{
    basetest::expectChecksPassInOwnProcess([&] {
        DumpFixture f;
        f.fillTable();
        f.layout.setBoom(0, 0);
        f.layout.setBoom(1, 0);
        hwtest::LineSink sink;
        ASSERT_TRUE(f.table.dump(sink, true));
        EXPECT_EQ(headerLines(true), stable(sink.lines, true));
    });
}

TEST(IoTableDumpTest, SaveWritesTheFileOnTheSlotDiskOrAnswersFalse)
{
    basetest::expectChecksPassInOwnProcess([&] {
        std::random_device random;
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("iotable-" + std::to_string(random()));
        std::filesystem::create_directories(folder);
        const std::filesystem::path previous = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        {
            DumpFixture f;
            f.fillTable();
            OSH_resetDisksForTesting();
            OSH_initDisks("IoTest", true);
            ASSERT_TRUE(f.table.save(false));
            const std::filesystem::path file = folder / "IoTest" / "Slot1" / "IOTABLEIMPL.TXT";
            ASSERT_TRUE(std::filesystem::exists(file));
            const std::vector<std::string> lines = stable(readFile(file), false);
            ASSERT_EQ(14u, lines.size());
            EXPECT_EQ(kDumpSeparator, lines[0]);
            EXPECT_EQ("DBI_INP_V_OIL\t2.500000e-01\t170\tM172/-1\tX5a\tB325:1", lines[8]);

            // A slot whose folder is gone cannot be written.
            std::filesystem::remove_all(folder / "IoTest" / "Slot1");
            EXPECT_FALSE(f.table.save(true));
            OSH_resetDisksForTesting();
        }
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    });
}
