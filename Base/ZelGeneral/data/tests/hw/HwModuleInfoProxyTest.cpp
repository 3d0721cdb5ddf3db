/*
 * Checks a proxy that gives the part and serial number of a module by way of two database items.
 * The proxy for the module the program runs on fills the items from the platform's information,
 * while one for another module leaves them alone and reads what they hold.
 */
#include "ZelGeneral/hw/HwModuleInfoProxy.h"

#include <gtest/gtest.h>

#include "database/StandAloneTestSupport.h"

namespace {

using namespace satest;
using zel::hw::HwModuleInfoProxy;

class PlatformInfo : public IHwModuleInfo {
public:
    ZelString getPartNo() const override { return ZelString("5123-4567"); }
    ZelString getSerialNo() const override { return ZelString("SN0042"); }
};

// A boom module with module number 2.
class NumberedInfo : public KeyModuleInfo {
public:
    NumberedInfo() : KeyModuleInfo(0, 1) {}
    std::int32_t getModuleNumber() const override { return 2; }
};

class HwModuleInfoProxyTest : public ::testing::Test {
protected:
    // Starting the fixture yields what the access is built on, so the fixture must stay declared
    // before it.
    HwModuleInfoProxyTest() : installed(info), access(&fixture.start()) {}

    StandAloneFixture fixture;
    NumberedInfo info;
    InstalledModuleInfo installed;
    DataBaseAccess access;
    PlatformInfo platform;
};

TEST_F(HwModuleInfoProxyTest, TheOwnModulePublishesThePlatformTexts)
{
    HwModuleInfoProxy own(2, access, kText, kText2, &platform);
    EXPECT_STREQ(own.getPartNo().c_str(), "5123-4567");
    EXPECT_STREQ(own.getSerialNo().c_str(), "SN0042");
    bool ok = false;
    ZelString text;
    EXPECT_STREQ(access.getString(key(kText2), ok, text).c_str(), "SN0042");
}

TEST_F(HwModuleInfoProxyTest, AnotherModuleOnlyReadsTheItems)
{
    access.setString(key(kText2), ZelString("earlier"));
    // Module 3 is not the installed module 2, so the platform's texts must not replace "earlier".
    HwModuleInfoProxy other(3, access, kText, kText2, &platform);
    EXPECT_STREQ(other.getPartNo().c_str(), "abc");
    EXPECT_STREQ(other.getSerialNo().c_str(), "earlier");
}

} // namespace
