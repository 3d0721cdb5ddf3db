/*
 * Compares the packed bytes of the T3 initialisation messages with what the table holds for net 1,
 * module 171. The table is filled first and the messages are built from it afterwards; one group
 * takes its values from an init record, the other from the points bound to channels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Base/iotable/DecT3InitItem.h"
#include "IoFsm/VoDecT3InitMessages.h"
#include "IoFsmTest/IoFsmTestSupport.h"
#include "IoFsmTest/ModuleRig.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

using namespace fsmtest;
typedef std::vector<unsigned char> DecT3Bytes;

TEST(VoDecT3InitMessagesTest, TheRecordGivesKeyboardSendAndSyncValues)
{
    FsmFixture f;
    DecT3InitItem record;
    record.m_lNet = 1;
    record.m_lModule = 171;
    // Wider than a byte on purpose: the message carries just the low byte, 0x05.
    record.m_lKeyboard = 0x105;
    record.m_lSendMode1 = 1;
    record.m_lSendMode2 = 0;
    record.m_lSendMode3 = 3;
    record.m_lSendMode4 = 6;
    record.m_lSend1 = 7;
    record.m_lSyncB1 = 9;
    record.m_lSync2C = 33;
    f.table.initRecords().add(record);
    VoDecT3InitKEYB keyboard(1, 171, f.table);
    VoDecT3InitSend send(1, 171, f.table);
    VoDecT3InitSend2 send2(1, 171, f.table);
    VoDecT3InitSync sync(1, 171, f.table);
    VoDecT3InitSync2 sync2(1, 171, f.table);
    EXPECT_EQ((DecT3Bytes{0x03, 0x05}), packed(keyboard));
    EXPECT_EQ((DecT3Bytes{0x06, 7, 0, 0, 0, 0, 0x64, 0xC8}), packed(send));
    // 0x93 is 10 01 00 11 in binary: mode 4 (6 mod 4 = 2), then modes 1, 2 and 3 with 1, 0 and 3.
    EXPECT_EQ((DecT3Bytes{0x07, 0x93}), packed(send2)) << "codes 4 (6 mod 4), 1, 2, 3 from the top";
    // The sync values are 16 bits with the high byte first, so 9 becomes 0x00, 0x09.
    EXPECT_EQ((DecT3Bytes{0x09, 0x00, 0x09, 0x00, 0x01, 0x00, 0x01}), packed(sync));
    EXPECT_EQ((DecT3Bytes{0x0A, 0x00, 0x01, 0x21}), packed(sync2));
}

TEST(VoDecT3InitMessagesTest, AnalogAndDigitalChannelBindings)
{
    FsmFixture f;
    f.table.setMachineType(BitMask128(1));
    addInitPoint(f, VoDecT3AnalogIn, 161);
    addInitPoint(f, VoDecT3LeverAxis, 170);
    addInitPoint(f, VoDecT3AnalogIn, 184);
    addInitPoint(f, VoDecT3DigitalIn, 185);
    addInitPoint(f, VoDecT3DigitalIn, 188);
    addInitPoint(f, VoDecT3DigitalIn, 174);
    VoDecT3InitAin ain(1, 171, false, f.table);
    // A channel sets bit (channel - 161), counted from byte 1: 161 is bit 0, 170 is bit 9 (0x02 in
    // byte 2) and 184 is bit 23 (0x80 in byte 3). A lever axis counts as an analog input.
    EXPECT_EQ((DecT3Bytes{0x00, 0x01, 0x02, 0x80}), packed(ain));
    VoDecT3InitDin din1(1, 171, false, f.table, 1);
    // Each channel has two bits, with code 1 for a digital input: 185 fills bits 0 and 1, 188 bits
    // 6 and 7, giving 0x41. Channel 174 belongs to the second message.
    EXPECT_EQ((DecT3Bytes{0x01, 0x41, 0, 0, 0, 0, 0}), packed(din1));
    VoDecT3InitDin din2(1, 171, false, f.table, 2);
    EXPECT_EQ((DecT3Bytes{0x02, 0x04, 0, 0}), packed(din2));
}

TEST(VoDecT3InitMessagesTest, AnEncoderTakesTwoChannelsAndKeepsThemAgainstADigitalInput)
{
    FsmFixture f;
    FailedChecks checks;
    f.table.setMachineType(BitMask128(1));
    addInitPoint(f, VoDecT3Encoder, 186);
    addInitPoint(f, VoDecT3DigitalIn, 187);
    addInitPoint(f, VoDecT3Encoder, 190);
    VoDecT3InitDin din1(1, 171, false, f.table, 1);
    // Code 2 marks an encoder: 186 in bits 2 and 3 and 187 in bits 4 and 5 give 0x28. The digital
    // input on 187 is refused and reported.
    EXPECT_EQ((DecT3Bytes{0x01, 0x28, 0, 0, 0, 0, 0}), packed(din1))
        << "channels 186 and 187 encoder; 190 is no encoder channel";
    EXPECT_TRUE(checks.contains("VoDecT3Init(187)@154"));
}

} // namespace
