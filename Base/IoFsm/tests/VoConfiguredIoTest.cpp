// What the MMI, PWM and power I/O module objects do alike at init
// (VoConfiguredIo): without a record in the table, one download of the
// default record into the module's configuration object, after which the
// module counts as configured; a failed configuration download is never
// taken as done and is reported once per attempt, with the module number;
// the next good download configures the module. Their configuration
// messages refuse a short room and unpacking, and a net other than 0 and 1.
// A change of the module's own element of its poll item polls the module
// status; a frame of a function code the module does not take, an SDO and
// an emergency frame are failed checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "IoFsm/VoMmiIoInit.h"
#include "IoFsm/VoPowIoInit.h"
#include "IoFsm/VoPwmIoInit.h"
#include "IoFsmTest/IoItemTestSupport.h"
#include "IoFsmTest/IoModuleRigs.h"
#include "IoFsmTest/ModuleRig.h"
#include "IoFsmTest/RecordingSdoDownload.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/database/DbParamOrder.h"

namespace {

using namespace fsmtest;

// A record of the length, zero but for the fields at their offsets.
ModuleFrame record(std::size_t length, std::initializer_list<std::pair<std::size_t, ModuleFrame>> fields)
{
    ModuleFrame bytes(length, 0x00);
    for (const auto& field : fields) {
        std::copy(field.second.begin(), field.second.end(), bytes.begin() + static_cast<std::ptrdiff_t>(field.first));
    }
    return bytes;
}

// Each module's rig, its configuration object and default record (the
// periods and the sync values at the end), and the failed check of a
// failed download; its configuration message and the failed checks of a
// room one byte short, of unpacking and of net 2; its poll item on net 1
// and the failed checks of function code 5, an SDO and an emergency frame.
struct ConfiguredMmiIo {
    typedef MmiIoModuleRig Rig;
    static constexpr std::uint16_t kIndex = 0x2203;
    static ModuleFrame defaults()
    {
        return record(32, {{9, {0xA0, 0x80}},
                           {20, {0x32, 0x32, 0x32, 0x64, 0x64, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00}}});
    }
    static constexpr const char* kFailedDownload = "VoMmiIo(241)@249";
    typedef VoMmiIoInit Init;
    static constexpr const char* kInitChecks[3] = {"VoMmiIoInit(31)@273", "VoMmiIoInit@382", "VoMmiIoInit(2)@63"};
    static constexpr std::int32_t kPollItem = -86;
    static constexpr const char* kRefusedChecks[3] = {"VoMmiIo(5)@121", "VoMmiIo(241)@259", "VoMmiIo(241)@264"};
};

struct ConfiguredPwmIo {
    typedef PwmIoModuleRig Rig;
    static constexpr std::uint16_t kIndex = 0x2202;
    static ModuleFrame defaults()
    {
        return record(54, {{2, {0x80, 0x80, 0x80}},
                           {42, {0x32, 0x32, 0x32, 0x64, 0x64, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00}}});
    }
    static constexpr const char* kFailedDownload = "VoPwmIo(231)@239";
    typedef VoPwmIoInit Init;
    static constexpr const char* kInitChecks[3] = {"VoPwmIoInit(53)@152", "VoPwmIoInit@230", "VoPwmIoInit(2)@60"};
    static constexpr std::int32_t kPollItem = -83;
    static constexpr const char* kRefusedChecks[3] = {"VoPwmIo(5)@135", "VoPwmIo(231)@249", "VoPwmIo(231)@254"};
};

struct ConfiguredPowIo {
    typedef PowIoModuleRig Rig;
    static constexpr std::uint16_t kIndex = 0x2201;
    static ModuleFrame defaults()
    {
        return record(30, {{19, {0x80, 0x02, 0x32, 0x32, 0x64, 0x64, 0x00, 0x01, 0x00, 0x01, 0x00}}});
    }
    static constexpr const char* kFailedDownload = "VoPowIo(221)@205";
    typedef VoPowIoInit Init;
    static constexpr const char* kInitChecks[3] = {"VoPowIoInit(29)@194", "VoPowIoInit@258", "VoPowIoInit(2)@61"};
    static constexpr std::int32_t kPollItem = -80;
    static constexpr const char* kRefusedChecks[3] = {"VoPowIo(5)@94", "VoPowIo(221)@215", "VoPowIo(221)@220"};
};

template <typename Kind>
class VoConfiguredIoTest : public ::testing::Test {
};

typedef ::testing::Types<ConfiguredMmiIo, ConfiguredPwmIo, ConfiguredPowIo> ConfiguredIoKinds;
TYPED_TEST_SUITE(VoConfiguredIoTest, ConfiguredIoKinds);

TYPED_TEST(VoConfiguredIoTest, InitDownloadsTheDefaultRecordOnce)
{
    typename TypeParam::Rig rig;
    auto& module = rig.make();
    module.init();
    ASSERT_EQ(1U, rig.download.downloads.size());
    const RecordingSdoDownload::Download& download = rig.download.downloads[0];
    EXPECT_EQ(1, download.net);
    EXPECT_EQ(rig.moduleNumber, download.module);
    EXPECT_EQ(TypeParam::kIndex, download.index);
    EXPECT_EQ(0, download.subIndex);
    const ModuleFrame expected = TypeParam::defaults();
    EXPECT_EQ(expected.size(), download.size);
    EXPECT_EQ(expected, ModuleFrame(download.bytes.begin(), download.bytes.end()));
    EXPECT_TRUE(module.isConfigured());
}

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

TYPED_TEST(VoConfiguredIoTest, TheConfigurationMessageRefusesAShortRoomUnpackingAndAnotherNet)
{
    typename TypeParam::Rig rig;
    typename TypeParam::Init init(1, rig.moduleNumber, false, rig.fsm.table);
    FailedChecks checks;
    unsigned char buffer[64] = {};
    EXPECT_EQ(0, init.serialize(buffer, TypeParam::Init::kLength - 1, true));
    EXPECT_EQ(0, init.serialize(buffer, TypeParam::Init::kLength, false));
    typename TypeParam::Init other(2, rig.moduleNumber, false, rig.fsm.table);
    for (const char* check : TypeParam::kInitChecks) {
        EXPECT_TRUE(checks.contains(check)) << check;
    }
    EXPECT_EQ(3U, checks.count());
}

TYPED_TEST(VoConfiguredIoTest, AChangeOfTheOwnPollElementPollsTheModuleStatus)
{
    typename TypeParam::Rig rig;
    auto& module = rig.make();
    DbParamOrder other = iotest::IoItemFixture::boolOrder(TypeParam::kPollItem, true, 2);
    module.onParameterChange(other);
    EXPECT_TRUE(rig.frames(10).empty()) << "another module's element";
    DbParamOrder own = iotest::IoItemFixture::boolOrder(TypeParam::kPollItem, true, 1);
    module.onParameterChange(own);
    EXPECT_EQ((std::vector<ModuleFrame>{{0x01}}), rig.frames(10)) << "the module-status poll";
}

TYPED_TEST(VoConfiguredIoTest, FramesTheModuleDoesNotTakeAreFailedChecks)
{
    typename TypeParam::Rig rig;
    auto& module = rig.make();
    FailedChecks checks;
    rig.receive(5, {0x00});
    CanMail mail(CanMailHeader(1, 11, false, rig.moduleNumber));
    module.onSdo(mail);
    module.onEmergency(mail);
    for (const char* check : TypeParam::kRefusedChecks) {
        EXPECT_TRUE(checks.contains(check)) << check;
    }
}

} // namespace
