#include <gtest/gtest.h>

#include <vector>

#include "IoFsm/VoPwmIoInit.h"
#include "IoFsm/VoPwmIoParts.h"
#include "IoFsmTest/DecoderModuleRig.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

using namespace fsmtest;
using namespace iotest;

// The binding helpers and the database of the module rig, for the parts of
// a PWM I/O module (net 1, module 231) built on their own.
struct PwmIoPartRig : DecoderModuleRig<VoPwmIoDigin> {
    PwmIoPartRig() : DecoderModuleRig<VoPwmIoDigin>(231, {-68, -70, -115, -116, -120, -121}) {}

    ProcessIdent ident() const { return io.process; }
};

TEST(VoPwmIoPartsTest, ConfigurationMessageDefaultsAndChannelModes)
{
    {
        PwmIoPartRig rig;
        VoPwmIoInit init(1, 231, false, rig.fsm.table);
        DecFrame expected = {0x00, 0x00, 0x80, 0x80, 0x80};
        expected.insert(expected.end(), 37, 0x00);
        const DecFrame tail = {0x32, 0x32, 0x32, 0x64, 0x64, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00};
        expected.insert(expected.end(), tail.begin(), tail.end());
        EXPECT_EQ(expected, packed(init, 100));
    }
    PwmIoPartRig rig;
    rig.analogOut(VoPwmIoTruePWM, 285, 0);     // OUT 1
    rig.analogOut(VoPwmIoCurrentPWM, 287, 1);  // OUT 2
    rig.digitalOut(VoPwmIoDigitalOut, 336, 0); // OUT 16
    rig.analogIn(VoPwmIoVoltageAnalogIn, 289, 0);   // AIN 1
    rig.digitalIn(VoPwmIoAnalogInAsDigitalIn, 331, 0); // AIN 8
    VoPwmIoInit init(1, 231, false, rig.fsm.table);
    const DecFrame message = packed(init, 54);
    ASSERT_EQ(54U, message.size());
    EXPECT_EQ(0x02, message[0]) << "AIN 1 voltage";
    EXPECT_EQ(0xC0, message[1]) << "AIN 8 digital in";
    EXPECT_EQ(0x80 | 3 | (4 << 3), message[2]) << "OUT 1 TruePWM, OUT 2 CurrentPWM";
    EXPECT_EQ(2 << 3, message[9]) << "OUT 16 digital out";
    EXPECT_EQ((DecFrame{35, 10, 120, 10}), DecFrame(message.begin() + 10, message.begin() + 14));
    EXPECT_EQ((DecFrame{0, 0}), DecFrame(message.begin() + 40, message.begin() + 42));
}

TEST(VoPwmIoPartsTest, OutputBlocksCarryTheirRawValuesBlockNumberAndToggle)
{
    PwmIoPartRig rig;
    rig.analogOut(VoPwmIoTruePWM, 285, 0);      // block 0 channel 1
    rig.analogOut(VoPwmIoCurrentPWM, 287, 1);   // block 0 channel 2
    rig.digitalOut(VoPwmIoDigitalOut, 291, 0);  // block 0 channel 4
    rig.digitalOut(VoPwmIoDigitalOut, 320, 1);  // block 3 channel 1
    rig.digitalIn(VoPwmIoPWMAsDigitalIn, 319, 0); // OUT 9 as an input only
    VoPwmIoOut block0(1, 231, false, 0, rig.fsm.table, rig.ident(), rig.io.access());
    VoPwmIoOut block2(1, 231, false, 2, rig.fsm.table, rig.ident(), rig.io.access());
    VoPwmIoOut block3(1, 231, false, 3, rig.fsm.table, rig.ident(), rig.io.access());
    block0.setSupervision(false);
    block3.setSupervision(false);
    EXPECT_EQ(3, block0.getMode(0));
    EXPECT_EQ(4, block0.getMode(1));
    EXPECT_EQ(2, block0.getMode(3));
    EXPECT_FALSE(block2.isUsed()) << "a digital input alone does not use the block";

    rig.io.output(kOutFloatA).setFloat(-12.34F, 0, false, false);
    rig.io.output(kOutFloatA).setFloat(3001.0F, 1, false, false);
    rig.io.output(kOutBool).setBool(true, 0, false, false);
    rig.io.output(kOutBool).setBool(true, 1, false, false);
    block0.update();
    block3.update();
    EXPECT_EQ((DecFrame{0x7B, 0xE0, 0x2E, 0x00, 0x02, 0x80}), packed(block0, 8))
        << "123, 1500 (limited), 0, 1; toggle 1";
    EXPECT_EQ((DecFrame{0x7B, 0xE0, 0x2E, 0x00, 0x02, 0x00}), packed(block0, 8)) << "toggle 0";
    EXPECT_EQ((DecFrame{0x01, 0, 0, 0, 0, 0xE0}), packed(block3, 6)) << "block 3, its own first toggle";

    FailedChecks checks;
    unsigned char buffer[8] = {};
    EXPECT_EQ(0, block0.serialize(buffer, 5, true));
    EXPECT_EQ(0, block0.serialize(buffer, 6, false));
    EXPECT_TRUE(checks.contains("VoPwmIoOut(5)@152"));
    EXPECT_TRUE(checks.contains("VoPwmIoOut@204"));
}

TEST(VoPwmIoPartsTest, AnAnalogOutputRecordDrivesItsChannelToo)
{
    PwmIoPartRig rig;
    rig.analogRecordOut(VoPwmIoTruePWM, 285, 0); // block 0 channel 1
    VoPwmIoOut block0(1, 231, false, 0, rig.fsm.table, rig.ident(), rig.io.access());
    block0.setSupervision(false);
    EXPECT_EQ(3, block0.getMode(0));
    rig.io.output(kOutFloatA).setFloat(-12.34F, 0, false, false);
    block0.update();
    EXPECT_EQ((DecFrame{0x7B, 0x00, 0x00, 0x00, 0x00, 0x80}), packed(block0, 8));
}

TEST(VoPwmIoPartsTest, DigitalAndAnalogInputs)
{
    PwmIoPartRig rig;
    rig.digitalIn(VoPwmIoPWMAsDigitalIn, 319, 0);      // OUT 9: bit 8
    rig.digitalIn(VoPwmIoAnalogInAsDigitalIn, 331, 1); // AIN 8: bit 23
    rig.analogIn(VoPwmIoVoltageAnalogIn, 311, 0);      // AIN 5: frame 1 value 1
    rig.analogIn(VoPwmIoCurrentAnalogIn, 316, 1);      // AIN 6: frame 1 value 2
    VoPwmIoDigin digin(1, 231, rig.fsm.table, rig.ident(), rig.io.access());
    VoPwmIoAin frame0(1, 231, 0, rig.fsm.table, rig.ident(), rig.io.access());
    VoPwmIoAin frame1(1, 231, 1, rig.fsm.table, rig.ident(), rig.io.access());
    EXPECT_TRUE(digin.isUsed());
    EXPECT_FALSE(frame0.isUsed());
    EXPECT_TRUE(frame1.isUsed());

    unsigned char bits[3] = {0x00, 0x01, 0x80};
    EXPECT_EQ(3, digin.serialize(bits, 3, false));
    digin.update();
    EXPECT_TRUE(rig.io.readBool(kRawBool, 0));
    EXPECT_TRUE(rig.io.readBool(kRawBool, 1));

    unsigned char values[7] = {0x01, 0x34, 0xC2, 0xAB, 0, 0, 0};
    EXPECT_EQ(7, frame1.serialize(values, 7, false));
    frame1.update();
    EXPECT_EQ(0x234, rig.io.readLong(kRawLong, 0));
    EXPECT_EQ(0xABC, rig.io.readLong(kRawLong, 1));

    FailedChecks checks;
    EXPECT_EQ(0, digin.serialize(bits, 2, false));
    EXPECT_EQ(0, digin.serialize(bits, 3, true));
    EXPECT_EQ(0, frame1.serialize(values, 6, false));
    EXPECT_EQ(0, frame1.serialize(values, 7, true));
    for (const char* check : {"VoPwmIoDigin(2)@76", "VoPwmIoDigin@81", "VoPwmIoAin(6)@71", "VoPwmIoAin@76"}) {
        EXPECT_TRUE(checks.contains(check)) << check;
    }
}

TEST(VoPwmIoPartsTest, ReportsIntoTheirItemsAndThePolls)
{
    PwmIoPartRig rig;
    VoPwmIoStatus status(1, 231, rig.io.access());
    VoIoWordReport moduleStatus(VoPwmIoReports::kForms.moduleStatus, 1, 231, rig.io.access());
    VoIoWordReport moduleInfo(VoPwmIoReports::kForms.moduleInfo, 1, 231, rig.io.access());
    unsigned char frame[7] = {0x00, 0x78, 0x56, 0x34, 0x12, 0x30, 0x00};
    EXPECT_EQ(6, status.serialize(frame, 6, false));
    EXPECT_EQ(0x12345678U, rig.readDWord(-68));
    EXPECT_EQ(0x30U, rig.readDWord(-70));
    EXPECT_TRUE(status.isPart2Bit4Set());
    EXPECT_TRUE(status.isPart2Bit5Set());
    frame[5] = 0xCD;
    frame[6] = 0xAB;
    EXPECT_EQ(7, moduleStatus.serialize(frame, 7, false));
    EXPECT_EQ(7, moduleInfo.serialize(frame, 7, false));
    EXPECT_EQ(0xABCDU, rig.readDWord(-116));
    EXPECT_EQ(0x12345678U, rig.readDWord(-120));

    FailedChecks checks;
    rig.io.access().setDWord(DataBaseIdent(-115, -1, 1), 0);
    unsigned char shortFrame[6] = {0x01, 1, 2, 3, 4, 5};
    EXPECT_EQ(0, moduleStatus.serialize(shortFrame, 6, false));
    EXPECT_TRUE(checks.contains("VoPwmIoModuleStatus(6)@42"));
    EXPECT_EQ(0x12345678U, rig.readDWord(-115)) << "the previous words are written again";
    EXPECT_EQ(0, status.serialize(frame, 5, false));
    EXPECT_EQ(0, moduleInfo.serialize(frame, 7, true));
    EXPECT_TRUE(checks.contains("VoPwmIoStatus(5)@45"));
    EXPECT_TRUE(checks.contains("VoPwmIoModuleInfo@53"));

    VoIoPoll pollStatus(VoPwmIoReports::kForms.pollStatusSource, VoIoPoll::kModuleStatus);
    VoIoPoll pollInfo(VoPwmIoReports::kForms.pollInfoSource, VoIoPoll::kModuleInfo);
    EXPECT_EQ((DecFrame{1}), packed(pollStatus, 1));
    EXPECT_EQ((DecFrame{2}), packed(pollInfo, 8));
    unsigned char poll[1] = {};
    EXPECT_EQ(0, pollInfo.serialize(poll, 0, true));
    EXPECT_EQ(0, pollStatus.serialize(poll, 1, false));
    EXPECT_TRUE(checks.contains("VoPwmIoPollModuleInfo(0)@26"));
    EXPECT_TRUE(checks.contains("VoPwmIoPollModuleStatus@35"));
}

} // namespace
