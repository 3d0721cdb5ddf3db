// What the decoder T2 and T3 module objects do alike: the eight
// initialisation messages over RPDO 4, the analog groups, which update
// their inputs once every group has arrived, the failed checks of frames
// they do not take, the status parts and their fault, the lever axes bound
// through the module, the outputs' feedback of the cycle before, and no
// outputs bound on net 0 without the master flag.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "IoFsm/LeverAxisT2.h"
#include "IoFsm/VoDecT2.h"
#include "IoFsm/VoDecT3.h"
#include "IoFsmTest/IoModuleRigs.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

using namespace fsmtest;
using namespace iotest;

// A status frame and what the module makes of it: the analog inputs' OK
// flag and the status parts' items.
struct DecStatusStep {
    DecFrame status;
    bool analogOk;
    std::vector<std::uint32_t> parts;
};

// An analog input's raw value after a frame, with what it shows.
struct DecRawValue {
    std::int32_t element;
    std::int32_t value;
    const char* note;
};

// The analog groups of a kind: analog inputs on the channels (element i on
// channels[i]), a frame of one group, which updates nothing yet, and the
// frame of the other, which updates every input; every channel is bound,
// the unbound one is not; then, in the next cycle, a short frame of the first group and a
// frame of the other, the short one's failed check and the values after.
struct DecAnalogGroups {
    std::vector<std::int32_t> channels;
    DecFrame firstGroup;
    const char* waitingNote;
    DecFrame secondGroup;
    std::vector<DecRawValue> values;
    const char* completeNote;
    std::int32_t unbound;
    DecFrame shortFrame;
    DecFrame nextFrame;
    const char* shortCheck;
    std::vector<DecRawValue> afterRefusal;
};

// Net 1 module 161, and what differs between the two kinds.
struct DecT2Kind {
    typedef VoDecT2Status Status;
    static constexpr std::int32_t kModule = 161;
    typedef DecT2ModuleRig Rig;
    static constexpr std::size_t kInitLengths[8] = {3, 7, 3, 8, 8, 3, 7, 6};
    static constexpr std::size_t kCheckedInit = 7;
    static DecFrame checkedInitFrame() { return {0x0A, 0, 0x01, 0, 0x01, 0x16}; }
    static constexpr IoType kLeverAxis = VoDecT2LeverAxis;
    static constexpr IoType kAnalogIn = VoDecT2AnalogIn;
    static constexpr IoType kDigitalIn = VoDecT2DigitalIn;
    static constexpr IoType kDigitalOut = VoDecT2DigitalOut;
    // Two lever axes (the first with its neutral switch on the module),
    // a plain analog input, the switch.
    static constexpr std::int32_t kLevers[2] = {44, 45};
    static constexpr std::int32_t kPlainAnalog = 46;
    static constexpr std::int32_t kNeutralSwitch = 62;
    static constexpr std::int32_t kFirstOutput = 67;
    static std::vector<std::string> refusedChecks()
    {
        return {"VoDecT2(5)@182", "VoDecT2(161)@313", "VoDecT2(161)@318", "VoDecT2Status@45"};
    }
    // The status word into item -60; a short frame keeps it.
    static constexpr std::int32_t kStatusItems[1] = {-60};
    static std::vector<DecStatusStep> statusSteps()
    {
        return {{{0x00, 0x12, 0x34, 0x56}, true, {0x56341200}},
                {{0x01, 0, 0, 0}, false, {0x01}},
                {{0x00, 0, 0}, false, {0x01}},
                {{0x04, 0, 0, 0, 0, 0, 0, 0}, true, {0x04}}};
    }
    static constexpr const char* kShortStatusCheck = "VoDecT2Status(3)@40";
    // Analog group 0 and the digital inputs, all zero.
    static std::vector<DecFrame> inputFrames() { return {{0x00, 0, 0, 0, 0, 0, 0, 0}, {0x02, 0, 0, 0}}; }
    // Channel 48 is group 1 input 4, channel 49 group 2 input 0.
    static DecAnalogGroups analogGroups()
    {
        return {{48, 49},
                {0x00, 0, 0, 0, 0, 0x10, 0, 0x02}, "group 2 has not arrived",
                {0x01, 0xFF, 0, 0, 0, 0, 0xFF, 0xFC}, {{0, 528, ""}, {1, 1023, ""}},
                "", 44,
                {0x00, 0x01}, {0x01, 0, 0, 0, 0, 0, 0, 0}, "VoDecT2Ain(2)@65", {{0, 528, ""}, {1, 0, ""}}};
    }
};

// Net 1 module 191.
struct DecT3Kind {
    typedef VoDecT3Status Status;
    static constexpr std::int32_t kModule = 191;
    typedef DecT3ModuleRig Rig;
    static constexpr std::size_t kInitLengths[8] = {4, 7, 4, 2, 8, 2, 7, 4};
    static constexpr std::size_t kCheckedInit = 4;
    static DecFrame checkedInitFrame() { return {0x06, 0, 0, 0, 0, 0, 0x64, 0xC8}; }
    static constexpr IoType kLeverAxis = VoDecT3LeverAxis;
    static constexpr IoType kAnalogIn = VoDecT3AnalogIn;
    static constexpr IoType kDigitalIn = VoDecT3DigitalIn;
    static constexpr IoType kDigitalOut = VoDecT3DigitalOut;
    static constexpr std::int32_t kLevers[2] = {161, 162};
    static constexpr std::int32_t kPlainAnalog = 163;
    static constexpr std::int32_t kNeutralSwitch = 185;
    static constexpr std::int32_t kFirstOutput = 224;
    static std::vector<std::string> refusedChecks()
    {
        return {"VoDecT3(5)@102", "VoDecT3(191)@260", "VoDecT3(191)@265", "VoDecT3Status@47"};
    }
    // Status part 1 into item -62, part 2 into item -64; a short frame
    // keeps both.
    static constexpr std::int32_t kStatusItems[2] = {-62, -64};
    static std::vector<DecStatusStep> statusSteps()
    {
        return {{{0x00, 0x12, 0x34, 0x78, 0x56}, true, {0x341200, 0x5678}},
                {{0x02, 0, 0, 0, 0}, false, {0x02, 0}},
                {{0x00, 0xAA, 0xBB, 0xCC}, false, {0x02, 0}},
                {{0x04, 0, 0, 0, 0, 0, 0, 0}, true, {0x04, 0}}};
    }
    static constexpr const char* kShortStatusCheck = "VoDecT3Status(4)@42";
    static std::vector<DecFrame> inputFrames() { return {{0x00, 0, 0, 0, 0, 0, 0, 0}, {0x04, 0, 0, 0, 0, 0}}; }
    // Channel 173 is group 2 input 0, channels 183 and 184 group 3 inputs
    // 4 and 5; the high bits come from byte 7 and byte 0.
    static DecAnalogGroups analogGroups()
    {
        return {{173, 183, 184},
                {0x02, 0x40, 0, 0, 0, 0, 0, 0x03}, "the items update once every group has arrived",
                {0xC3, 0, 0, 0, 0, 0x21, 0xFF, 0xFF},
                {{0, 832, ""}, {1, 0x21, "input 4 takes bits 4..5 of byte 0, here 0"}, {2, 1023, ""}},
                "groups 0 and 1 and the digital inputs have no channels", 161,
                {0x02, 0x01}, {0x03, 0, 0, 0, 0, 0, 0, 0}, "VoDecT3Ain(2)@74", {{0, 832, ""}, {2, 0, ""}}};
    }
};

template <typename Kind>
class VoDecoderTest : public ::testing::Test {
};

typedef ::testing::Types<DecT2Kind, DecT3Kind> DecoderKinds;
TYPED_TEST_SUITE(VoDecoderTest, DecoderKinds);

TYPED_TEST(VoDecoderTest, InitSendsTheEightMessagesInOrderOverReceivePdo4)
{
    typename TypeParam::Rig rig;
    rig.make().init();
    const std::vector<DecFrame> frames = rig.frames(10);
    ASSERT_EQ(8U, frames.size());
    ASSERT_EQ(8U, rig.sent.size());
    const unsigned char types[8] = {0x00, 0x01, 0x02, 0x03, 0x06, 0x07, 0x09, 0x0A};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        ASSERT_EQ(TypeParam::kInitLengths[i], frames[i].size()) << i;
        EXPECT_EQ(types[i], frames[i][0]) << i;
    }
    EXPECT_EQ(TypeParam::checkedInitFrame(), frames[TypeParam::kCheckedInit]);
}

TYPED_TEST(VoDecoderTest, UnexpectedFramesAndRefusedDirectionsAreFailedChecks)
{
    typename TypeParam::Rig rig;
    auto& module = rig.make();
    FailedChecks checks;
    rig.receive(5, {0x00});
    CanMail mail(CanMailHeader(1, 11, false, TypeParam::kModule));
    module.onSdo(mail);
    module.onEmergency(mail);

    typename TypeParam::Status status(1, TypeParam::kModule, rig.io.access());
    unsigned char buffer[8] = {};
    EXPECT_EQ(0, status.serialize(buffer, 8, true));
    for (const std::string& check : TypeParam::refusedChecks()) {
        EXPECT_TRUE(checks.contains(check)) << check;
    }
}

TYPED_TEST(VoDecoderTest, AnalogGroupsUpdateOnceEveryGroupHasArrived)
{
    const DecAnalogGroups groups = TypeParam::analogGroups();
    typename TypeParam::Rig rig;
    for (std::size_t i = 0; i < groups.channels.size(); ++i) {
        rig.analogIn(TypeParam::kAnalogIn, groups.channels[i], static_cast<std::int32_t>(i));
    }
    auto& module = rig.make();
    module.startCycle();
    rig.receive(3, groups.firstGroup);
    EXPECT_EQ(0, rig.io.readLong(kRawLong, 0)) << groups.waitingNote;
    EXPECT_FALSE(module.isInputComplete());
    rig.receive(3, groups.secondGroup);
    for (const DecRawValue& raw : groups.values) {
        EXPECT_EQ(raw.value, rig.io.readLong(kRawLong, raw.element)) << raw.element << " " << raw.note;
    }
    EXPECT_TRUE(module.isInputComplete()) << groups.completeNote;
    EXPECT_TRUE(rig.io.readBool(kStatus, 0));
    for (std::int32_t channel : groups.channels) {
        EXPECT_NE(nullptr, module.getAnalogInput(channel)) << channel;
    }
    EXPECT_EQ(nullptr, module.getAnalogInput(groups.unbound));

    module.startCycle();
    FailedChecks checks;
    rig.receive(3, groups.shortFrame);
    rig.receive(3, groups.nextFrame);
    EXPECT_TRUE(checks.contains(groups.shortCheck));
    EXPECT_TRUE(module.isInputComplete()) << "a refused frame still counts as arrived";
    for (const DecRawValue& raw : groups.afterRefusal) {
        EXPECT_EQ(raw.value, rig.io.readLong(kRawLong, raw.element)) << raw.element;
    }
}

TYPED_TEST(VoDecoderTest, StatusFaultFailsTheAnalogInputsOnlyAndAShortStatusKeepsItsValues)
{
    typename TypeParam::Rig rig;
    rig.analogIn(TypeParam::kAnalogIn, TypeParam::kLevers[0], 0);
    rig.digitalIn(TypeParam::kDigitalIn, TypeParam::kNeutralSwitch, 1);
    auto& module = rig.make();
    FailedChecks checks;
    for (const DecStatusStep& step : TypeParam::statusSteps()) {
        module.startCycle();
        rig.receive(9, step.status);
        for (const DecFrame& frame : TypeParam::inputFrames()) {
            rig.receive(3, frame);
        }
        EXPECT_TRUE(module.isInputComplete());
        EXPECT_EQ(step.analogOk, rig.io.readBool(kStatus, 0)) << step.status.size();
        EXPECT_TRUE(rig.io.readBool(kStatus, 1)) << "digital inputs follow their flag";
        for (std::size_t k = 0; k < step.parts.size(); ++k) {
            EXPECT_EQ(step.parts[k], rig.readDWord(TypeParam::kStatusItems[k])) << step.status.size() << " " << k;
            EXPECT_EQ(step.parts[k], module.getStatus().value(k));
        }
    }
    EXPECT_TRUE(checks.contains(TypeParam::kShortStatusCheck));
}

TYPED_TEST(VoDecoderTest, LeverAxisEntriesBindLeverAxesThatFindTheirNeutralSwitchThroughTheModule)
{
    typename TypeParam::Rig rig;
    rig.leverAxis(TypeParam::kLeverAxis, TypeParam::kLevers[0], 0, TypeParam::kNeutralSwitch);
    rig.leverAxis(TypeParam::kLeverAxis, TypeParam::kLevers[1], 1, 70);
    rig.analogIn(TypeParam::kAnalogIn, TypeParam::kPlainAnalog, 2);
    rig.digitalIn(TypeParam::kDigitalIn, TypeParam::kNeutralSwitch, 0);
    auto& module = rig.make();
    auto* lever = dynamic_cast<LeverAxisT2*>(module.getAnalogInput(TypeParam::kLevers[0]));
    ASSERT_NE(nullptr, lever);
    EXPECT_NE(nullptr, dynamic_cast<LeverAxisT2*>(module.getAnalogInput(TypeParam::kLevers[1])));
    EXPECT_EQ(nullptr, dynamic_cast<LeverAxisT2*>(module.getAnalogInput(TypeParam::kPlainAnalog)))
        << "a plain analog input";
    EXPECT_EQ(LeverAxisT2::kNotCalibrated, lever->getErrorFlags());

    // The first parameter change looks the switches up; the one the module
    // has not got is reported once and dropped.
    FailedChecks checks;
    DbParamOrder offset = IoItemFixture::longOrder(kOffset, 100, 0);
    module.onParameterChange(offset);
    EXPECT_TRUE(checks.contains("LeverAxisT2(70)@324"));
    checks.clear();
    module.onParameterChange(offset);
    EXPECT_FALSE(checks.contains("LeverAxisT2"));
}

TYPED_TEST(VoDecoderTest, TheOutputsFeedBackWhetherTheyWereWrittenInTheCycleBefore)
{
    typename TypeParam::Rig rig;
    rig.digitalOut(TypeParam::kDigitalOut, TypeParam::kFirstOutput, 0);
    auto& module = rig.make();
    module.startCycle();
    rig.io.output(kOutBool).setBool(true, 0, false, false);
    module.writeOutputs();
    module.startCycle();
    EXPECT_TRUE(rig.io.readBool(kFeedback, 0));
    module.startCycle();
    EXPECT_FALSE(rig.io.readBool(kFeedback, 0)) << "no outputs written in the cycle before";
}

TYPED_TEST(VoDecoderTest, NetZeroWithoutTheMasterFlagBindsNoOutput)
{
    typename TypeParam::Rig central;
    central.net = 0;
    central.digitalOut(TypeParam::kDigitalOut, TypeParam::kFirstOutput, 0);
    central.make(false).writeOutputs();
    EXPECT_TRUE(central.frames(4).empty());
}

} // namespace
