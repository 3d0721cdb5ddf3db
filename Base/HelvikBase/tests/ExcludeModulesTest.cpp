/*
 * Puts exclusion files through zel::ExcludeModules and checks which modules it marks absent and
 * what it prints. A case's text is written to the test disks, opened again through a file factory
 * bound to those same disks, and applied to fresh units whose recorded marks are compared. Good
 * lines must give marks; faulty ones give none, and share one printed line for the file.
 */
#include "HelvikBase/ExcludeModules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "HelvikModuleInfoFixture.h"
#include "HelvikTestSupport.h"
#include "ZelGeneral/file/IDisk.h"
#include "ZelGeneral/file/ZelDiskFile.h"
#include "support/PrintCapture.h"

namespace {

// Disk files of the test's disks.
class TestFiles : public IZelFileFactory {
public:
    explicit TestFiles(helviktest::TestDisks& disks) : m_disks(disks) {}
    std::shared_ptr<ZelFile> create(const ZelFileInfo& info) override
    {
        return std::make_shared<ZelDiskFile>(info, std::make_shared<IDisk>(nullptr, &m_disks));
    }

private:
    // Not owned: the disks must outlive this factory and the files it made.
    helviktest::TestDisks& m_disks;
};

using Mark = std::tuple<std::int32_t, std::int32_t, bool>;

class ExcludeModulesTest : public ::testing::Test {
protected:
    // A mark holds module, net and the presence flag; new units for each call keep one case's
    // marks out of the next.
    std::vector<Mark> marksOf(const std::string& content)
    {
        disks.write(1, "EXCLUDE.TXT", content);
        helviktest::TestUnits units;
        zel::ExcludeModules exclude(files, "Exclude.txt", moduleInfo.info, units, &disks);
        exclude.apply();
        return units.marks();
    }

    helviktest::Shell shell;
    helviktest::SimulatorModuleInfo moduleInfo;
    helviktest::TestDisks disks;
    // Must stay below disks, since members are initialised in the order of their declaration.
    TestFiles files{disks};
};

TEST_F(ExcludeModulesTest, EachUsefulLineMarksOneModuleAbsent)
{
    struct Case {
        const char* what;
        std::string content;
        std::vector<Mark> marks;
    };
    // The net in a line is one above the net in its mark: 0 gives -1, 1 gives 0 and 3 gives 2.
    const Case cases[] = {
        {"empty", "", {}},
        {"net only", "0\r\n", {}},
        {"central", "0 IoT2_1\r\n", {Mark{170, -1, false}}},
        {"extra words", "0\tIoT2_2  spare words here\r\n", {Mark{171, -1, false}}},
        {"boom net 2 only", "2 DecT2_1\n", {Mark{160, 1, false}}},
        {"no number", "x IoT2_1\r\nnet 0 IoT2_1\r\n", {}},
        {"several", "\r\n1 IoT2_1\r\n   3   PowIo1\r\n", {Mark{170, 0, false}, Mark{220, 2, false}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.marks, marksOf(c.content)) << c.what;
    }
}

// Each faulty line has no effect; the file's faults are said in one line
// and none is a failed check.
TEST_F(ExcludeModulesTest, FaultyLinesAreNamedInOneLineAndExcludeNothing)
{
    const struct {
        const char* what;
        std::string content;
        const char* said;
    } cases[] = {
        {"net beyond", "\r\n5 IoT2_1\r\n1 IoT2_2\r\n", "Exclude.txt line 2: net 5 is not 0 to 4: the line excludes nothing"},
        {"net below", "1 IoT2_2\r\n-2147483648 IoT2_1\r\n",
         "Exclude.txt line 2: net -2147483648 is not 0 to 4: the line excludes nothing"},
        {"cut in a name", "1 IoT2_2\r\n0 IoT", "Exclude.txt line 2: no module is named \"IoT\": the line excludes nothing"},
        {"junk", "1 IoT2_2\r\n\x01\xfe{]\r\n0\r\n9 x\r\n",
         "Exclude.txt line 2: \"??{]\" is no net number (3 faults in all): the lines at fault exclude nothing"},
    };
    for (const auto& c : cases) {
        helviktest::Checks checks;
        PrintCapture printed;
        EXPECT_EQ((std::vector<Mark>{Mark{171, 0, false}}), marksOf(c.content)) << c.what;
        EXPECT_EQ(std::vector<std::string>{std::string(c.said) + "\n"}, printed.all()) << c.what;
        EXPECT_EQ(0U, checks.count()) << c.what;
    }
}

TEST_F(ExcludeModulesTest, MissingFilesExcludeNothing)
{
    PrintCapture printed;
    // Removing a file that is not there is no error, so the test needs no file written beforehand.
    std::filesystem::remove(disks.native(1, "EXCLUDE.TXT"));
    helviktest::TestUnits units;
    zel::ExcludeModulesFile file(files, "Exclude.txt", &disks);
    EXPECT_FALSE(file.isOpen());
    std::int32_t net = 0;
    ZelString name;
    EXPECT_FALSE(file.readEntry(net, name));
    EXPECT_TRUE(printed.all().empty());
}

} // namespace
