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
    helviktest::TestDisks& m_disks;
};

using Mark = std::tuple<std::int32_t, std::int32_t, bool>;

class ExcludeModulesTest : public ::testing::Test {
protected:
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
    TestFiles files{disks};
};

TEST_F(ExcludeModulesTest, EachUsefulLineMarksOneModuleAbsent)
{
    struct Case {
        const char* what;
        std::string content;
        std::vector<Mark> marks;
    };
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

TEST_F(ExcludeModulesTest, NetsOutsideTheRangeAreRefusedWithTheirLine)
{
    for (const char* net : {"5", "-1", "-2147483648", "2147483647"}) {
        helviktest::Checks checks;
        EXPECT_EQ((std::vector<Mark>{Mark{171, 0, false}}),
                  marksOf(std::string("\r\n") + net + " IoT2_1\r\n1 IoT2_2\r\n"))
            << net;
        EXPECT_TRUE(checks.contains(std::string("ExcludeModules(Exclude.txt line 2: net ") + net + " is not 0 to 4)"))
            << net;
    }
}

TEST_F(ExcludeModulesTest, UnknownNamesAndMissingFilesExcludeNothing)
{
    helviktest::Checks checks;
    EXPECT_TRUE(marksOf("0 NoSuchModule\r\n").empty());
    EXPECT_TRUE(checks.contains("BaseModuleInfo(NoSuchModule)"));

    std::filesystem::remove(disks.native(1, "EXCLUDE.TXT"));
    helviktest::TestUnits units;
    zel::ExcludeModulesFile file(files, "Exclude.txt", &disks);
    EXPECT_FALSE(file.isOpen());
    std::int32_t net = 0;
    ZelString name;
    EXPECT_FALSE(file.readEntry(net, name));
}

} // namespace
