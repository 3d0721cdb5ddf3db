/*
 * Checks to which modules a base process mail goes for a given SYSCONF.TXT. Each case loads its
 * layout and compares the receivers, order included, and the number of failed checks.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Base/BaseModuleInfo.h"
#include "Base/config/BaseConfigurationSet.h"
#include "Base/startup/IBaseProcessMail.h"
#include "ZelBasicTest/FailedChecks.h"
#include "config/ConfigTestSupport.h"

namespace {

class IBaseProcessMailTest : public ConfigurationFixture {
protected:
    FixedOptions options;
    BaseModuleInfo moduleInfo{0, nullptr, "0"};
};

TEST_F(IBaseProcessMailTest, ReceiversFollowTheLayout)
{
    struct Case {
        const char* sysconf;
        std::int32_t ownModule;
        std::int32_t ownType;
        std::vector<std::int32_t> receivers;
        std::size_t reports;
    };
    // The sender is not among its receivers, and units with -1 are left out: module 10 in the
    // third layout sends to 0 alone. BOOM_1 0 in the fourth fails one check.
    const Case cases[] = {
        {"BOOM_1 1\nBOOM_2 1\nDISP_1 1\nCCI_1 1\n", 0, 0, {7, 1, 10}, 0},
        {"BOOM_1 1\nBOOM_2 1\nDISP_1 1\nCCI_1 1\n", 7, 6, {0, 1, 10}, 0},
        {"BOOM_1 1\nDISP_1 1\nDISP_2 -1\nCCI_1 -1\n", 10, 1, {0}, 0},
        {"BOOM_1 0\nDISP_1 1\nDISP_2 1\n", 10, 1, {11}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sysconf);
        Configuration::resetStartup();
        writeFile(c.sysconf);
        auto set = buildBaseConfigurations(&options);
        Configuration::loadConfigurations();
        // Made after the load, so it counts the checks failing in receiverModules.
        FailedChecks asserts;
        EXPECT_EQ(c.receivers, IBaseProcessMail::receiverModules(*set->system, c.ownModule, c.ownType));
        EXPECT_EQ(c.reports, asserts.files().size());
    }
}

} // namespace
