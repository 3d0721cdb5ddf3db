#include <gtest/gtest.h>

#include <vector>

#include "IoFsm/VoPowIo.h"
#include "IoFsmTest/IoModuleRigs.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

using namespace fsmtest;
using namespace iotest;

TEST(VoPowIoTest, PowerOutputsPwmModesAndTheHBridge)
{
    PowIoModuleRig rig;
    rig.analogOut(VoPowIoPowerPWM, 290, 0);      // POUT 1
    rig.analogOut(VoPowIoPowerPWM, 301, 1);      // POUT 2
    rig.digitalOut(VoPowIoDigitalOut, 302, 0);   // POUT 8
    rig.analogOut(VoPowIoCurrentPWM_2, 287, 2);  // PWM 1
    rig.analogOut(VoPowIoHBridge_1_4_A, 286, 3); // H-bridge
    VoPowIo& module = rig.make();
    rig.io.output(kOutFloatA).setFloat(250.0F, 0, false, false);
    rig.io.output(kOutFloatA).setFloat(-37.9F, 1, false, false);
    rig.io.output(kOutBool).setBool(true, 0, false, false);
    rig.io.output(kOutFloatA).setFloat(100.0F, 2, false, false);
    rig.io.output(kOutFloatA).setFloat(-45.6F, 3, false, false);
    module.writeOutputs();
    EXPECT_EQ((std::vector<DecFrame>{{200, 37, 0, 0, 0, 0, 0, 1}}), rig.frames(4));
    EXPECT_EQ((std::vector<DecFrame>{{0x32, 0, 0, 0, 0, 0x40, 0xB8}}), rig.frames(6))
        << "CurrentPWM_2 50; H-bridge 450, direction 0; toggle 1";
    rig.io.output(kOutFloatA).setFloat(120.0F, 3, false, false);
    rig.sent.clear();
    module.writeOutputs();
    EXPECT_EQ((std::vector<DecFrame>{{0x32, 0, 0, 0, 0, 0x10, 0x7D}}), rig.frames(6))
        << "H-bridge 1000, direction 1; toggle 0";

    rig.receive(9, {0x00, 0x01, 0x00, 0x00, 0x00});
    module.startCycle();
    EXPECT_TRUE(rig.io.readBool(kFeedback, 0)) << "no fault code on POUT 8";
    EXPECT_EQ(0.0, rig.io.readFloat(kAnalogFeedback, 0)) << "POUT 1 has a fault code";
    EXPECT_EQ(1.0, rig.io.readFloat(kAnalogFeedback, 2));
    EXPECT_EQ(1U, rig.readDWord(-66)) << "a status of 5 bytes is taken";
}

TEST(VoPowIoTest, WithoutAnHBridgeTheDirectionBitStaysSet)
{
    PowIoModuleRig rig;
    rig.digitalOut(VoPowIoDigitalOut, 292, 0); // PWM 4
    VoPowIo& module = rig.make();
    rig.io.output(kOutBool).setBool(true, 0, false, false);
    module.writeOutputs();
    EXPECT_EQ((std::vector<DecFrame>{{0, 0, 0, 0, 0x02, 0x10, 0x80}}), rig.frames(6));
    EXPECT_TRUE(rig.frames(4).empty()) << "no power output is bound";
}

TEST(VoPowIoTest, DigitalInputsPollsAndReports)
{
    PowIoModuleRig rig;
    rig.digitalIn(VoPowIoDigitalIn, 290, 0); // POUT 1
    rig.digitalIn(VoPowIoDigitalIn, 292, 1); // PWM 4
    VoPowIo& module = rig.make();
    module.startCycle();
    EXPECT_FALSE(module.isInputComplete());
    EXPECT_EQ((std::vector<DecFrame>{{0x02}}), rig.frames(10));
    rig.receive(3, {0x01, 0x08});
    EXPECT_TRUE(module.isInputComplete());
    EXPECT_TRUE(rig.io.readBool(kRawBool, 0));
    EXPECT_TRUE(rig.io.readBool(kRawBool, 1));
    EXPECT_EQ(1U, rig.frames(10).size());

    FailedChecks checks;
    module.startCycle();
    rig.receive(3, {0x00});
    EXPECT_TRUE(module.isInputComplete()) << "a short frame still counts";
    EXPECT_TRUE(rig.io.readBool(kRawBool, 0));
    rig.receive(9, {0x01, 0x78, 0x56, 0x34, 0x12, 0xCD, 0xAB});
    EXPECT_EQ(0xABCDU, rig.readDWord(-106));
    rig.receive(9, {0x01, 0, 0, 0, 0, 0});
    rig.receive(9, {0x00, 0, 0, 0});
    rig.receive(7, {0x00});
    for (const char* check : {"VoPowIoDigin(1)@63", "VoPowIoModuleStatus(6)@42", "VoPowIoStatus(4)@41",
                              "VoPowIo(7)@94"}) {
        EXPECT_TRUE(checks.contains(check)) << check;
    }
    EXPECT_EQ(0x12345678U, rig.readDWord(-105));
}

} // namespace
