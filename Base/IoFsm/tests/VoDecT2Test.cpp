/*
 * Drives a T2 decoder module through its rig: channels are bound first, make() builds the module
 * from them, startCycle() opens a cycle, and then frames are received or outputs written. The
 * expected values pin down where each channel sits in its frame, when the inputs count as
 * complete, and what remains in the items when a frame is refused or an output is too old.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Base/io/IoOutTimeoutException.h"
#include "IoFsm/VoDecT2.h"
#include "IoFsmTest/IoModuleRigs.h"
#include "ZelBasicTest/FailedChecks.h"
#include "support/PrintCapture.h"

namespace {

using namespace fsmtest;
using namespace iotest;

TEST(VoDecT2Test, WithoutASecondGroupTheFirstUpdatesAtOnce)
{
    DecT2ModuleRig alone;
    alone.analogIn(VoDecT2AnalogIn, 44, 0);
    alone.make().startCycle();
    // Channel 44 is the sole analog channel bound, so no other group is waited for and the low
    // byte 0x21 reaches the item with this frame.
    alone.receive(3, {0x00, 0x21, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(0x21, alone.io.readLong(kRawLong, 0)) << "without a second group the first updates at once";
}

TEST(VoDecT2Test, DigitalInputsKeyInputsAndIgnoredTypes)
{
    DecT2ModuleRig rig;
    rig.digitalIn(VoDecT2DigitalIn, 62, 0); // input 8
    rig.digitalIn(VoDecT2DigitalIn, 65, 1); // input 11
    rig.digitalIn(VoDecT2DigitalIn, 96, 2); // key input 16
    rig.digitalIn(VoDecT2DigitalIn, 54, 3); // input 0
    VoDecT2& module = rig.make();
    module.startCycle();
    rig.receive(3, {0x14, 0xFF, 0xFF, 0xFF});
    EXPECT_FALSE(module.isInputComplete()) << "0x14 is type 20, ignored";
    // Inputs 8 and 11 lie in byte 2, which is all ones, and input 0 in byte 1, which is zero. The
    // key input reads true from byte 3, where 0x10 is the one bit set.
    rig.receive(3, {0x02, 0x00, 0xFF, 0x10});
    EXPECT_TRUE(module.isInputComplete());
    EXPECT_TRUE(rig.io.readBool(kRawBool, 0));
    EXPECT_TRUE(rig.io.readBool(kRawBool, 1));
    EXPECT_TRUE(rig.io.readBool(kRawBool, 2));
    EXPECT_FALSE(rig.io.readBool(kRawBool, 3));
    EXPECT_NE(nullptr, module.getDigitalInput(96));
    EXPECT_EQ(nullptr, module.getDigitalInput(92));

    FailedChecks checks;
    // One byte short of the four a digital frame needs. Its byte 1 would set input 0, so the false
    // value below proves that nothing was taken from it.
    rig.receive(3, {0x02, 0x01, 0x00});
    // Here the number in the check text is the message type, 3, not a length as in the check
    // before.
    rig.receive(3, {0x03, 0, 0, 0});
    EXPECT_TRUE(checks.contains("VoDecT2DigIn(3)@69"));
    EXPECT_TRUE(checks.contains("VoDecT2(3)@134"));
    EXPECT_FALSE(rig.io.readBool(kRawBool, 3)) << "refused: the previous raw values stay";
}

TEST(VoDecT2Test, CounterAndEncoderGroupsByMessageType)
{
    DecT2ModuleRig rig;
    rig.analogIn(VoDecT2CounterIn, 65, 0);                    // counter group 3, channel 1
    rig.analogIn(VoDecT2Encoder, 58, 1, BitMask128(1));       // encoder group 2, channel 2, signed
    VoDecT2& module = rig.make();
    module.startCycle();
    // Channel 1 occupies bytes 3 and 4, low byte first: 0x34, 0x12 gives 0x1234. The item updates
    // with this frame, although the encoder group is still outstanding.
    rig.receive(3, {0x06, 0, 0, 0x34, 0x12});
    EXPECT_EQ(0x1234, rig.io.readLong(kRawLong, 0));
    EXPECT_FALSE(module.isInputComplete());
    // Channel 2 occupies bytes 5 and 6; 0xFFFE reads as -2 because the signed option is set, and
    // would be 65534 without it.
    rig.receive(3, {0x08, 0, 0, 0, 0, 0xFE, 0xFF});
    EXPECT_EQ(-2, rig.io.readLong(kRawLong, 1));
    EXPECT_TRUE(module.isInputComplete());

    module.startCycle();
    FailedChecks checks;
    // Both frames are one byte short, 4 instead of 5 and 6 instead of 7; the check texts carry the
    // lengths received.
    rig.receive(3, {0x06, 0, 0, 0x11});
    rig.receive(3, {0x08, 0, 0, 0, 0, 0});
    EXPECT_TRUE(checks.contains("VoDecT2CounterIn(4)@75"));
    EXPECT_TRUE(checks.contains("VoDecEncoderBase(6)@111"));
    EXPECT_EQ(0x1234, rig.io.readLong(kRawLong, 0));
    EXPECT_TRUE(module.isInputComplete()) << "refused frames still count as arrived";
}

TEST(VoDecT2Test, DigitalAndPwmOutputsByTheirKinds)
{
    DecT2ModuleRig rig;
    rig.digitalOut(VoDecT2DigitalOut, 67, 0);  // output 0
    rig.digitalOut(VoDecT2DigitalOut, 66, 1);  // output 30
    rig.analogOut(VoDecT2PWM, 90, 0);          // PWM output 0
    rig.analogOut(VoDecT2Freq, 91, 1);         // PWM output 1
    // Has to exist before make(), since the connection line is printed while the module is built.
    PrintCapture printed;
    VoDecT2& module = rig.make();
    EXPECT_TRUE(printed.contains("Has connection 1"));
    module.startCycle();
    rig.io.output(kOutBool).setBool(true, 0, false, false);
    rig.io.output(kOutBool).setBool(true, 1, false, false);
    rig.io.output(kOutFloatA).setFloat(-12.34F, 0, false, false);
    rig.io.output(kOutFloatA).setFloat(250.0F, 1, false, false);
    module.writeOutputs();
    const std::vector<DecFrame> frames = rig.frames(4);
    ASSERT_EQ(2U, frames.size());
    // Output n is bit n % 8 of byte 1 + n / 8: output 30 is bit 6 of byte 4, hence 0x40.
    EXPECT_EQ((DecFrame{0x00, 0x01, 0, 0, 0x40}), frames[0]);
    // The PWM value goes out as its magnitude in tenths, -12.34 becoming 123 (0x7B) without the
    // sign; the frequency 250 goes out unscaled as 0xFA. Both are 16 bits, low byte first.
    EXPECT_EQ((DecFrame{0x01, 0x7B, 0x00, 0xFA, 0x00, 0, 0}), frames[1]);
}

TEST(VoDecT2Test, AStalePwmOutputLeavesTheSentDigitalOutputsWritten)
{
    // Output 0 unsupervised, PWM output 0 stale after 500 ms.
    DecT2ModuleRig rig;
    rig.digitalOut(VoDecT2DigitalOut, 67, 0);
    rig.point(VoDecT2PWM, 90, 302);
    // The number 302 joins this record to the point above. The returned pointer gives access to
    // the supervision fields set next.
    OutputAnalogDbTableItem* pwm = rig.fsm.table.addAnalogOutput(302, kOutFloatA, kAnalogFeedback, -1, -1, -1, 0, -1);
    pwm->m_bSupervised = true;
    pwm->m_lMaxAgeMs = 500;
    VoDecT2& module = rig.make();
    module.setOutputSupervision(true);
    module.startCycle();
    rig.io.output(kOutBool).setBool(true, 0, false, false);
    rig.io.output(kOutFloatA).setFloat(10.0F, 0, false, false);
    module.writeOutputs();
    // Feedback is reported at the start of the following cycle, so this call is needed before the
    // two feedback items can be read.
    module.startCycle();
    EXPECT_TRUE(rig.io.readBool(kFeedback, 0));
    EXPECT_NE(0.0, rig.io.readFloat(kAnalogFeedback, 0));

    rig.sent.clear();
    // Moves the clock past the 500 ms limit without setting the outputs again. The digital value
    // is just as old, but it is unsupervised and still goes out.
    rig.io.advance(600);
    EXPECT_THROW(module.writeOutputs(), zel::iofsm::IoOutTimeoutException);
    ASSERT_EQ(1U, rig.frames(4).size()) << "the digital frame went out before the PWM part";
    module.startCycle();
    EXPECT_TRUE(rig.io.readBool(kFeedback, 0)) << "the digital outputs were written";
    EXPECT_EQ(0.0, rig.io.readFloat(kAnalogFeedback, 0)) << "the PWM outputs were not";
}

} // namespace
