/*
 * Drives a T3 decoder module through its rig and checks the bit and byte positions of digital
 * inputs, encoder samples, outputs and LED feeds. Channels are bound before make(), and
 * startCycle() resets what has arrived before frames are received. The encoder cases also follow a
 * count across the 16-bit limit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "IoFsm/VoDecT3.h"
#include "IoFsmTest/IoModuleRigs.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

using namespace fsmtest;
using namespace iotest;
typedef DecFrame DecT3Frame;

TEST(VoDecT3Test, DigitalInputsByMessageTypeAndTheSharedChannels)
{
    DecT3ModuleRig rig;
    rig.digitalIn(VoDecT3DigitalIn, 185, 0); // input 0
    rig.digitalIn(VoDecT3DigitalIn, 173, 1); // input 23
    rig.digitalIn(VoDecT3DigitalIn, 184, 2); // input 34
    VoDecT3& module = rig.make();
    module.startCycle();
    rig.receive(3, {0x05, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_FALSE(module.isInputComplete()) << "type 5 is ignored";
    // The low four bits of byte 0 give the type, so 0x14 is type 4. Input n is bit n % 8 of byte 1
    // + n / 8: input 23 is 0x80 in byte 3, input 34 is 0x04 in byte 5.
    rig.receive(3, {0x14, 0x01, 0x00, 0x80, 0x00, 0x04});
    EXPECT_TRUE(module.isInputComplete()) << "0x14 is the digital-input message";
    for (std::int32_t element = 0; element < 3; ++element) {
        EXPECT_TRUE(rig.io.readBool(kRawBool, element)) << element;
        EXPECT_TRUE(rig.io.readBool(kStatus, element)) << element;
    }
    EXPECT_NE(nullptr, module.getDigitalInput(173));
    EXPECT_EQ(nullptr, module.getDigitalInput(186));

    module.startCycle();
    FailedChecks checks;
    // Five bytes instead of six. The zeros would clear input 0 if the frame were taken.
    rig.receive(3, {0x04, 0x00, 0x00, 0x00, 0x00});
    EXPECT_TRUE(checks.contains("VoDecT3DigIn(5)@76"));
    EXPECT_TRUE(rig.io.readBool(kRawBool, 0)) << "refused: the previous raw values stay";
    module.startCycle();
    EXPECT_FALSE(module.isInputComplete());
    // The previous cycle brought no accepted digital frame, so the status is false even though the
    // raw values were kept.
    EXPECT_FALSE(rig.io.readBool(kStatus, 0));
}

TEST(VoDecT3Test, EncoderSamplesBySignedAndExtendedOptions)
{
    // One encoder setup: raws[i] is the item's value after samples[i] has been received.
    struct Case {
        const char* name;
        BitMask128 options;
        std::vector<std::int16_t> samples;
        std::vector<std::int32_t> raws;
    };
    // The constructor's number fills the mask from bit 64 up, so 1 is bit 64 and 4 is bit 66.
    const BitMask128 isSigned(1);  // option bit 64
    const BitMask128 extended(4); // option bit 66
    const Case cases[] = {
        {"extended, up", extended, {32000, -32000}, {32000, 33536}},
        {"extended, down", extended, {-32000, 32000}, {-32000, -33536}},
        {"signed", isSigned, {-2}, {-2}},
        {"unsigned", BitMask128(), {-2}, {65534}},
    };
    for (const Case& c : cases) {
        // A new module for each case, because an extended count builds on the samples before it.
        DecT3ModuleRig rig;
        rig.analogIn(VoDecT3Encoder, 186, 0, c.options); // channel 1
        VoDecT3& module = rig.make();
        module.startCycle();
        EXPECT_FALSE(module.isInputComplete()) << c.name;
        for (std::size_t i = 0; i < c.samples.size(); ++i) {
            const auto sample = static_cast<std::uint16_t>(c.samples[i]);
            // Channel 1 sits in bytes 3 and 4, low byte first; -2 is sent as 0xFE, 0xFF.
            rig.receive(3, {0x06, 0, 0, static_cast<unsigned char>(sample & 0xFF),
                            static_cast<unsigned char>(sample >> 8), 0, 0});
            EXPECT_EQ(c.raws[i], rig.io.readLong(kRawLong, 0)) << c.name << " " << i;
        }
        EXPECT_TRUE(module.isInputComplete()) << c.name;
    }
    DecT3ModuleRig rig;
    rig.make();
    FailedChecks checks;
    // The length is checked even with no encoder bound: six bytes are refused where seven are
    // needed.
    rig.receive(3, {0x06, 0, 0, 0, 0, 0});
    EXPECT_TRUE(checks.contains("VoDecEncoderBase(6)@111"));
}

TEST(VoDecT3Test, OutputsAndLedFeedsOverReceivePdo1WithTheirFeedback)
{
    DecT3ModuleRig rig;
    rig.digitalOut(VoDecT3DigitalOut, 224, 0); // output 0
    rig.digitalOut(VoDecT3DigitalOut, 279, 1); // output 55
    rig.digitalOut(VoDecT3DigitalOut, 281, 2); // LED feed switch 1
    rig.analogOut(VoDecT3AnalogOut, 282, 0);  // LED feed duty cycle 0
    VoDecT3& module = rig.make();
    module.startCycle();
    rig.io.output(kOutBool).setBool(true, 0, false, false);
    rig.io.output(kOutBool).setBool(true, 1, false, false);
    rig.io.output(kOutBool).setBool(true, 2, false, false);
    rig.io.output(kOutFloatA).setFloat(37.0F, 0, false, false);
    module.writeOutputs();
    const std::vector<DecT3Frame> frames = rig.frames(4);
    ASSERT_EQ(2U, frames.size());
    // Output 55 is bit 7 of byte 7, the last bit of the frame.
    EXPECT_EQ((DecT3Frame{0x00, 0x01, 0, 0, 0, 0, 0, 0x80}), frames[0]);
    // Channel 281 is bound as a digital output but travels here: switch 1 is bit 1 of byte 1
    // (0x02), and duty cycle 0 is byte 2, sent as the whole number 37.
    EXPECT_EQ((DecT3Frame{0x01, 0x02, 37, 0}), frames[1]);
}

} // namespace
