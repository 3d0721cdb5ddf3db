// The database data block: its five numbered texts, the comment header of a
// dump (export and import), the plain file form and the NV image that keeps
// the texts across a restart.
#include "ZelGeneral/database/DataBaseData.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hw/NvRam.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelBasic/ZelText.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/NvVarTable.h"
#include "ZelGeneral/database/NvVariables.h"
#include "ZelGeneral/database/Ram.h"
#include "database/LinesText.h"

namespace {

// Counts the calls to store, which shows when a change of the texts asks to be kept. The texts
// themselves stay in the base class.
class CountingData : public DataBaseData {
public:
    void store() override { ++stores; }
    int stores = 0;
};

// Answers a copy, because the ZelString that receives the text ends with this function.
std::string text(const DataBaseData& data, long number)
{
    ZelString out;
    return data.getText(number, out).c_str();
}

TEST(DataBaseDataTest, NumbersOutsideOneToFiveAreReportedAndChangeNothing)
{
    CountingData data;
    data.setText(5, "kept");
    FailedChecks checks;
    data.setText(6, "lost");
    data.setText(0, "lost");
    ZelString out("untouched");
    data.getText(0, out);
    EXPECT_STREQ("untouched", out.c_str());
    // Two writes and one read with a bad number give one report each. The store count of 1 comes
    // from the valid setText alone.
    EXPECT_EQ(3u, checks.count());
    EXPECT_EQ("kept", text(data, 5));
    EXPECT_EQ(1, data.stores);
}

TEST(DataBaseDataTest, ExportWritesFiveCommentLines)
{
    DataBaseDataBin data;
    data.setText(1, "Date     : 17.12.2026");
    data.setText(4, "Version  : 4.2.5");
    LinesText out;
    EXPECT_TRUE(data.exportTexts(out));
    // Texts that were never set still give a "; " line, so a header has five lines and the line
    // position tells the text number.
    EXPECT_EQ((std::vector<std::string>{"; Date     : 17.12.2026", "; ", "; ", "; Version  : 4.2.5", "; "}),
              out.lines);
}

TEST(DataBaseDataTest, ImportStopsAtTheFirstLineThatIsNoComment)
{
    CountingData data;
    data.setText(3, "old");
    // setText has stored once already; the reset leaves only the import to be counted.
    data.stores = 0;
    LinesText in({"; A", ";B", "x", "; C"});
    EXPECT_TRUE(data.importTexts(in));
    EXPECT_EQ("A", text(data, 1));
    EXPECT_EQ("B", text(data, 2));
    for (long n : {3, 4, 5}) {
        EXPECT_EQ("", text(data, n)) << n;
    }
    // The "x" is read to find the end of the header and is used up by that; "; C" is left unread.
    // Texts the header did not reach are emptied, which is why "old" is gone.
    EXPECT_EQ(3u, in.read);
    EXPECT_EQ(1, data.stores);

    // A header cut short: what was read stays, nothing is stored.
    LinesText shortHeader({";  D"});
    EXPECT_FALSE(data.importTexts(shortHeader));
    // Both blanks after the semicolon are dropped. Text 2 no longer holds the "B" of the import
    // before, although this import failed.
    EXPECT_EQ("D", text(data, 1));
    EXPECT_EQ("", text(data, 2));
    EXPECT_EQ(1, data.stores);
}

TEST(DataBaseDataTest, SaveAndLoadUseFiveLinesAndReportFilesThatDoNotOpen)
{
    DataBaseDataBin data;
    data.setText(2, "Time     : 15:10");
    data.setText(5, "free");
    LinesText file;
    EXPECT_TRUE(data.save(file));
    DataBaseDataBin copy;
    EXPECT_TRUE(copy.load(file));
    EXPECT_EQ("Time     : 15:10", text(copy, 2));
    EXPECT_EQ("free", text(copy, 5));

    FailedChecks checks;
    LinesText closed({"a"}, false);
    EXPECT_FALSE(copy.load(closed));
    EXPECT_FALSE(copy.save(closed));
    EXPECT_EQ(2u, checks.count());
    // A load that cannot open its file leaves the earlier texts as they were.
    EXPECT_EQ("free", text(copy, 5));
}

// Starts of a program over one NV-RAM device.
struct TextNvStarts {
    // The old registry was made from the NV-RAM and the list, so it goes before they are replaced.
    // The device is kept, and its bytes are what one start hands to the next.
    NvVariables& boot()
    {
        registry.reset();
        nvRam = std::make_unique<NvRam>(&device);
        list = std::make_unique<NvVarTable>();
        list->append({DataBaseDataPersistent::kNvVariable, 1000, 1});
        registry = std::make_unique<NvVariables>(nvRam.get(), *list);
        return *registry;
    }
    zel::memory::BufferMemoryDevice device{4, 8192};
    std::unique_ptr<NvRam> nvRam;
    std::unique_ptr<NvVarTable> list;
    std::unique_ptr<NvVariables> registry;
};

TEST(DataBaseDataPersistentTest, TextsSurviveARestartButATooLongOneComesBackEmpty)
{
    TextNvStarts nv;
    const std::string tooLong(250, 'x');
    {
        // The block ends this object before the next boot destroys the registry it was built on.
        DataBaseDataPersistent data(nv.boot());
        data.setText(1, "Serial No: 4711");
        FailedChecks checks;
        data.setText(2, tooLong.c_str());
        EXPECT_EQ(1u, checks.count());
        // The overlong text is reported but stays complete in memory; the loss shows only after
        // the restart.
        EXPECT_EQ(tooLong, text(data, 2));
    }
    DataBaseDataPersistent restarted(nv.boot());
    EXPECT_EQ("Serial No: 4711", text(restarted, 1));
    EXPECT_EQ("", text(restarted, 2));
}

TEST(DataBaseDataPersistentTest, WithoutItsVariableItKeepsTheTextsInRamAndReports)
{
    zel::memory::Ram memory;
    NvVarTable list;
    list.append({DataBaseDataPersistent::kNvVariable, 500, 1});
    NvVariables registry(&memory, list);
    FailedChecks checks;
    DataBaseDataPersistent data(registry);
    // Reports add up, so the count is noted here to show that setText adds one of its own.
    const std::size_t atConstruction = checks.count();
    EXPECT_GE(atConstruction, 1u);
    data.setText(1, "ram only");
    EXPECT_GT(checks.count(), atConstruction);
    EXPECT_EQ("ram only", text(data, 1));
}

} // namespace
