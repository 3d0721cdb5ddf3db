#include "HelvikBase/HelvikModuleInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "HelvikTestSupport.h"

namespace {

class RemoteUnit : public UnitNumber {
public:
    RemoteUnit() : UnitNumber(0) {}
    std::int32_t getOsUnitNumber() const override { return 256; }
};

std::string text(const ZelString& s)
{
    return s.c_str();
}

TEST(HelvikModuleInfoTest, TheNameRowFollowsCannetAndTheUnitNumber)
{
    struct Case {
        const char* arguments;
        bool remote;
        const char* central;
        const char* boom2;
        const char* display1;
        const char* resolver;
    };
    const Case cases[] = {
        {"", false, "MAIN/0", "BOOM/2", "net1", "CCI/0"},
        {"-cannet 0", false, "MAIN/0", "BOOM/2", "net1", "CCI/0"},
        {"-cannet 1", false, "REM/0", "RBOOM/2", "rnet1", "RCCI/0"},
        {"-cannet:3", false, "MAIN_2/0", "BOOM_2/2", "net_2/1", "CCI_2/0"},
        {"-cannet 7", false, "MAIN/0", "BOOM/2", "net1", "CCI/0"},
        {"-cannet 3", true, "REM/0", "RBOOM/2", "rnet1", "RCCI/0"},
    };
    for (const Case& c : cases) {
        UnitNumber local(0);
        RemoteUnit remote;
        HelvikModuleInfo info(c.remote ? static_cast<UnitNumber&>(remote) : local, c.arguments);
        EXPECT_EQ(c.central, text(info.getMainNetName())) << c.arguments;
        EXPECT_EQ(c.boom2, text(info.getNetName(2))) << c.arguments;
        EXPECT_EQ(c.display1, text(info.getNetName(10))) << c.arguments;
        EXPECT_EQ(c.resolver, text(info.getNetName(7))) << c.arguments;
        EXPECT_EQ(text(info.getNetName(0)), text(info.getNetName(120)));
        EXPECT_EQ(text(info.getNetName(0)), text(info.getNetName(121)));
    }
}

TEST(HelvikModuleInfoTest, TheModeChoosesTheModuleAndUnknownNetsAnswerUnknown)
{
    UnitNumber ioSimulator(0);
    {
        HelvikModuleInfo info(ioSimulator, "");
        EXPECT_EQ(120, info.getModuleNumber());
        EXPECT_EQ(7, info.getModuleType());
        helviktest::Checks checks;
        EXPECT_EQ("UNKNOWN", text(info.getNetName(5)));
        EXPECT_EQ(std::vector<std::string>{"BaseModuleInfo(5)@394"}, checks.texts());
    }
    UnitNumber opSim(1);
    HelvikModuleInfo info(opSim, "");
    EXPECT_EQ(121, info.getModuleNumber());
    EXPECT_EQ("BOOM/0", text(info.getNetName(121)));
}

TEST(HelvikModuleInfoTest, BoomNetsShareTheBoomNodes)
{
    UnitNumber unit(0);
    HelvikModuleInfo info(unit, "");
    ZelMap<std::int32_t, std::int32_t> boom1;
    ZelMap<std::int32_t, std::int32_t> boom4;
    EXPECT_EQ(info.getNodeNumbers(1, boom1), info.getNodeNumbers(4, boom4));
    EXPECT_EQ(boom1.getCount(), boom4.getCount());
    EXPECT_EQ(info.getNodeNumber(1, 170), info.getNodeNumber(3, 170));
    ZelMap<std::int32_t, std::int32_t> display;
    EXPECT_FALSE(info.getNodeNumbers(6, display));
    EXPECT_EQ(0, display.getCount());
}

} // namespace
