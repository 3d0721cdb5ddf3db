#include <gtest/gtest.h>

#include <vector>

#include "IoFsm/VoMmiIo.h"
#include "IoFsmTest/IoModuleRigs.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

using namespace fsmtest;
using namespace iotest;

TEST(VoMmiIoTest, AnUnboundModuleAndTheChannelModesOfTheConfigurationMessage)
{
    {
        MmiIoModuleRig rig;
        VoMmiIo& module = rig.make();
        module.init();
        EXPECT_TRUE(module.isInputComplete()) << "nothing bound: complete at once";
        module.writeOutputs();
        EXPECT_TRUE(rig.frames(4).empty());
        EXPECT_TRUE(rig.frames(6).empty());
        EXPECT_EQ((std::vector<DecFrame>{{0x02}}), rig.frames(10)) << "one module-information poll";
    }
    MmiIoModuleRig rig;
    rig.digitalOut(VoMmiIoDigitalOut, 323, 0);     // DIO 1
    rig.digitalIn(VoMmiIoDigitalIn, 304, 0);       // DIO 22
    rig.analogIn(VoMmiIoEncoder, 298, 0);          // EDIO 1
    rig.analogIn(VoMmiIoVoltageAnalogIn, 284, 1);  // AIN 1
    rig.digitalIn(VoMmiIoDigitalIn, 295, 1);       // AIN 12 as digital in
    rig.analogOut(VoMmiIoTruePWM, 315, 0);         // PWM 1
    rig.analogOut(VoMmiIoCurrentPWM, 312, 1);      // PWM 2
    rig.digitalIn(VoMmiIoDigitalIn, 336, 2);       // PWM 4 as digital in
    VoMmiIoInit init(1, 241, false, rig.fsm.table);
    const DecFrame message = packed(init, 32);
    ASSERT_EQ(32U, message.size());
    EXPECT_EQ(0x02, message[0]) << "DIO 1 digital out";
    EXPECT_EQ(0x04 | (4 << 5), message[5]) << "DIO 22 digital in, EDIO 1 encoder";
    EXPECT_EQ(0x20, message[6]) << "AIN 1 voltage";
    EXPECT_EQ(0xA0 | (3 << 2), message[9]) << "AIN 12 digital in";
    EXPECT_EQ(0x80 | 3 | (4 << 3), message[10]) << "PWM 1 TruePWM, PWM 2 CurrentPWM";
    EXPECT_EQ(1 << 3, message[11]) << "PWM 4 digital in";
    EXPECT_EQ((DecFrame{35, 10, 120, 10, 0, 0, 0, 0}), DecFrame(message.begin() + 12, message.begin() + 20));
}

TEST(VoMmiIoTest, PwmOutputsScaleLimitAndToggle)
{
    MmiIoModuleRig rig;
    rig.analogOut(VoMmiIoTruePWM, 315, 0);    // PWM 1
    rig.analogOut(VoMmiIoCurrentPWM, 312, 1); // PWM 2
    rig.analogOut(VoMmiIoTruePWM, 339, 2);    // PWM 3, also a digital output
    rig.digitalOut(VoMmiIoDigitalOut, 339, 0);
    rig.digitalOut(VoMmiIoDigitalOut, 298, 1); // EDIO 1: output 1 bit 22
    VoMmiIo& module = rig.make();
    EXPECT_EQ(3, module.getPwmOutputs().getMode(0));
    EXPECT_EQ(4, module.getPwmOutputs().getMode(1));
    EXPECT_EQ(2, module.getPwmOutputs().getMode(2));

    struct Case {
        float truePwm;
        float current;
        std::uint32_t raw1;
        std::uint32_t raw2;
    };
    FailedChecks checks;
    bool toggle = true;
    for (const Case& c : {Case{150.0F, 2999.9F, 1000, 1499}, Case{-42.37F, 3500.0F, 423, 1500}}) {
        rig.sent.clear();
        rig.io.output(kOutFloatA).setFloat(c.truePwm, 0, false, false);
        rig.io.output(kOutFloatA).setFloat(c.current, 1, false, false);
        rig.io.output(kOutBool).setBool(true, 0, false, false);
        rig.io.output(kOutBool).setBool(true, 1, false, false);
        module.writeOutputs();
        const std::uint64_t bits = c.raw1 | (static_cast<std::uint64_t>(c.raw2) << 11) | (1ULL << 22) |
                                   (static_cast<std::uint64_t>(toggle ? 1 : 0) << 47);
        DecFrame expected;
        for (int i = 0; i < 6; ++i) {
            expected.push_back(static_cast<unsigned char>((bits >> (8 * i)) & 0xFF));
        }
        EXPECT_EQ((std::vector<DecFrame>{expected}), rig.frames(6)) << c.truePwm;
        EXPECT_EQ((std::vector<DecFrame>{{0x00, 0x00, 0x40}}), rig.frames(4)) << "EDIO 1";
        toggle = !toggle;
    }
    EXPECT_EQ(2u, checks.count("VoMmiIoOut2(2)@178"))
        << "PWM 3 in mode 2 with an analog item, every packing";

    // Output feedback: a fault of PWM 1 or EDIO 1 in the last status word.
    rig.receive(9, {0x00, 0x01, 0x00, 0x00, 0x40, 0x00});
    module.startCycle();
    EXPECT_FALSE(rig.io.readBool(kFeedback, 1)) << "EDIO 1 fault (bit 30)";
    EXPECT_TRUE(rig.io.readBool(kFeedback, 0)) << "PWM 3 digital has no fault";
    module.startCycle();
    EXPECT_FALSE(rig.io.readBool(kFeedback, 0)) << "nothing written in the last cycle";
}

TEST(VoMmiIoTest, InputFramesCounterAndReports)
{
    MmiIoModuleRig rig;
    rig.digitalIn(VoMmiIoDigitalIn, 295, 0);            // AIN 12 as digital in: bit 33
    rig.analogIn(VoMmiIoCurrentAnalogIn, 285, 0);       // AIN 2: frame 0 value 2
    rig.analogIn(VoMmiIoVoltageAnalogIn, 290, 1);       // AIN 7: frame 1 value 2
    rig.analogIn(VoMmiIoEncoder, 298, 2, BitMask128(0, 4)); // EDIO 1, extended counter
    VoMmiIo& module = rig.make();
    module.startCycle();
    rig.receive(3, {0, 0, 0, 0, 0x02});
    EXPECT_TRUE(rig.io.readBool(kRawBool, 0));
    rig.receive(7, {0x00, 0x50, 0x34, 0, 0, 0, 0, 0x00}); // frame 0: value 2 = 0x345
    EXPECT_EQ(0x345, rig.io.readLong(kRawLong, 0));
    rig.receive(7, {0, 0, 0, 0, 0, 0, 0, 0x35}); // frame 3: ignored
    EXPECT_FALSE(module.isInputComplete()) << "frame 1 and the counter frame are missing";

    module.startCycle();
    rig.receive(3, {0, 0, 0, 0, 0});
    rig.receive(7, {0x00, 0x00, 0x00, 0, 0, 0, 0, 0x00});
    rig.receive(7, {0x00, 0xF0, 0xFF, 0, 0, 0, 0, 0x10}); // frame 1: value 2 = 0xFFF
    rig.receive(7, {0, 0, 0, 0xFF, 0x7F, 0, 0, 0x20});    // sample 32767
    EXPECT_EQ(32767, module.getCounterFrame().getCounterRaw());
    rig.receive(7, {0, 0, 0, 0x00, 0x80, 0, 0, 0x20});    // sample 0x8000: one turn on
    EXPECT_EQ(32768, module.getCounterFrame().getCounterRaw());
    EXPECT_EQ(32768, rig.io.readLong(kRawLong, 2));
    EXPECT_EQ(0xFFF, rig.io.readLong(kRawLong, 1));
    EXPECT_TRUE(module.isInputComplete());

    FailedChecks checks;
    rig.receive(9, {0x00, 0x04, 0x03, 0x02, 0x01, 0x30});
    rig.receive(9, {0x01, 0x78, 0, 0, 0, 0x05});
    rig.receive(9, {0x02, 0x01, 0, 0, 0, 0x34, 0x12});
    rig.receive(9, {0x02, 0x09});
    EXPECT_EQ(0x01020304U, rig.readDWord(-72));
    EXPECT_EQ(0x30U, rig.readDWord(-74));
    EXPECT_EQ(0x78U, rig.readDWord(-125));
    EXPECT_EQ(5U, rig.readDWord(-126));
    EXPECT_EQ(1U, rig.readDWord(-130)) << "a short frame writes the last words again";
    EXPECT_EQ(0x1234U, rig.readDWord(-131));
    EXPECT_TRUE(checks.contains("VoMmiIoModuleInfo(2)@48"));
}

} // namespace
