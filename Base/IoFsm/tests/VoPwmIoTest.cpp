/*
 * Takes one PWM I/O module through two input cycles, an output write and a status frame. Inputs
 * and outputs are registered on the rig before it makes the module; frames then go in by function
 * code, and results are read from the I/O items or from the frames the module sent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "IoFsm/VoPwmIo.h"
#include "IoFsmTest/IoModuleRigs.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

using namespace fsmtest;
using namespace iotest;

TEST(VoPwmIoTest, ACycleOfInputsPollsAndOutputBlocks)
{
    PwmIoModuleRig rig;
    rig.digitalIn(VoPwmIoPWMAsDigitalIn, 319, 0);      // OUT 9: bit 8
    rig.analogIn(VoPwmIoVoltageAnalogIn, 311, 0);      // AIN 5: frame 1
    rig.digitalOut(VoPwmIoDigitalOut, 320, 1);         // block 3 channel 1
    VoPwmIo& module = rig.make();
    module.startCycle();
    rig.receive(7, {0x02, 0xFF, 0x0F, 0, 0, 0, 0});
    // Byte 1 bit 0 is bit 8 of the input word, the place of OUT 9, so the raw bool reads true.
    rig.receive(3, {0x00, 0x01, 0x00});
    EXPECT_FALSE(module.isInputComplete()) << "frame 2 is ignored; frame 1 has not arrived";
    EXPECT_EQ((std::vector<DecFrame>{{0x02}}), rig.frames(10)) << "the module-information poll after the first read";
    EXPECT_TRUE(rig.io.readBool(kRawBool, 0));
    EXPECT_TRUE(rig.io.readBool(kStatus, 0)) << "the digital inputs have arrived";

    FailedChecks checks;
    module.startCycle();
    rig.receive(3, {0x00, 0x01});
    // After the block number, 0x34 and 0x02 are joined low byte first to 0x234.
    rig.receive(7, {0x01, 0x34, 0x02, 0, 0, 0, 0});
    EXPECT_TRUE(checks.contains("VoPwmIoDigin(2)@76"));
    EXPECT_TRUE(module.isInputComplete()) << "a short digital frame still counts";
    EXPECT_EQ(0x234, rig.io.readLong(kRawLong, 0));
    EXPECT_EQ(1U, rig.frames(10).size()) << "the information poll goes out once";

    rig.io.output(kOutBool).setBool(true, 1, false, false);
    module.writeOutputs();
    EXPECT_EQ((std::vector<DecFrame>{{0x01, 0, 0, 0, 0, 0xE0}}), rig.frames(4)) << "only block 3 is used";

    rig.receive(9, {0x00, 0x03, 0, 0, 0, 0x10});
    EXPECT_EQ(3U, rig.readDWord(-68));
}

} // namespace
