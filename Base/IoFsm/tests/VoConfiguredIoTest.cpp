// What the MMI, PWM and power I/O module objects do alike at init
// (VoConfiguredIo): a failed configuration download is never taken as
// done and is reported once per attempt, with the module number; the next
// good download configures the module.
#include <gtest/gtest.h>

#include "IoFsmTest/IoModuleRigs.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

using namespace fsmtest;

// Each module's rig and the failed check of a failed download.
struct ConfiguredMmiIo {
    typedef MmiIoModuleRig Rig;
    static constexpr const char* kFailedDownload = "VoMmiIo(241)@249";
};

struct ConfiguredPwmIo {
    typedef PwmIoModuleRig Rig;
    static constexpr const char* kFailedDownload = "VoPwmIo(231)@239";
};

struct ConfiguredPowIo {
    typedef PowIoModuleRig Rig;
    static constexpr const char* kFailedDownload = "VoPowIo(221)@205";
};

template <typename Kind>
class VoConfiguredIoTest : public ::testing::Test {
};

typedef ::testing::Types<ConfiguredMmiIo, ConfiguredPwmIo, ConfiguredPowIo> ConfiguredIoKinds;
TYPED_TEST_SUITE(VoConfiguredIoTest, ConfiguredIoKinds);

TYPED_TEST(VoConfiguredIoTest, AFailedDownloadIsReportedPerAttemptAndTheNextGoodOneConfigures)
{
    typename TypeParam::Rig rig;
    auto& module = rig.make();
    FailedChecks checks;
    rig.download.result = false;
    module.init();
    EXPECT_FALSE(module.isConfigured()) << "a failed download is never taken as done";
    EXPECT_EQ(1u, checks.count(TypeParam::kFailedDownload));
    module.init();
    EXPECT_FALSE(module.isConfigured());
    EXPECT_EQ(2u, checks.count(TypeParam::kFailedDownload)) << "once per attempt";
    rig.download.result = true;
    module.init();
    EXPECT_TRUE(module.isConfigured());
    EXPECT_EQ(2u, checks.count(TypeParam::kFailedDownload));
    EXPECT_EQ(3U, rig.download.downloads.size()) << "every attempt downloads";
}

} // namespace
