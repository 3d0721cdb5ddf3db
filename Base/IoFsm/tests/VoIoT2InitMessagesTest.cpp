/*
 * Builds the IoT2 configuration messages from an I/O table and compares their packed bytes. Each
 * test first fills the fixture's table with points or an init record, then constructs the message
 * for a net, module and list of units, and packs it. The first byte is the message number, the
 * rest comes from the table or from defaults. FailedChecks collects the reports about table
 * entries that contradict each other or leave their range, so it must exist before the message is
 * built.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Base/iotable/IoT2InitItem.h"
#include "IoFsm/VoIoT2InitMessages.h"
#include "IoFsmTest/IoFsmTestSupport.h"
#include "IoFsmTest/ModuleRig.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

using namespace fsmtest;
typedef std::vector<unsigned char> IoT2Bytes;

TEST(VoIoT2InitMessagesTest, AModuleWithoutTableEntriesSendsTheDefaults)
{
    FsmFixture f;
    VoIoT2InitSend send(1, 170, f.table);
    VoIoT2InitSync sync(1, 170, f.table);
    VoIoT2InitIo4 io4(1, 170, f.table, {0});
    // The last byte packs three two-bit modes, and 0x2A is the default 2 for each of them. The
    // bytes before it are the defaults 50 and 100.
    EXPECT_EQ((IoT2Bytes{0x03, 0x32, 0x32, 0x32, 0x64, 0x64, 0x2A}), packed(send));
    EXPECT_EQ((IoT2Bytes{0x06, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00}), packed(sync));
    EXPECT_EQ((IoT2Bytes{0x08, 0x02}), packed(io4));
    VoIoT2InitAin ain4(1, 170, f.table, {0}, 4);
    VoIoT2InitAin ain5(1, 170, f.table, {0}, 5);
    EXPECT_EQ((IoT2Bytes{0x04, 0, 0, 0, 0, 0, 0, 0}), packed(ain4));
    EXPECT_EQ((IoT2Bytes{0x05, 0, 0, 0, 0, 0, 0, 0}), packed(ain5));
    VoIoT2InitIo1 io1(1, 170, f.table, {0});
    EXPECT_EQ((IoT2Bytes{0, 0, 0, 0, 0, 0, 0, 0}), packed(io1));
    VoIoT2InitDIOP diop1(1, 170, f.table, {0}, 1);
    VoIoT2InitDIOP diop2(1, 170, f.table, {0}, 2);
    EXPECT_EQ((IoT2Bytes{0x01, 0, 0, 0, 0x03, 0x0A, 0}), packed(diop1));
    EXPECT_EQ((IoT2Bytes{0x02, 0, 0, 0, 0x03, 0x0A, 0}), packed(diop2));
}

TEST(VoIoT2InitMessagesTest, PwmChannelsGiveNibblesKindAndGroupValue)
{
    struct Case {
        const char* name;
        IoType type;
        std::int32_t connector;
        IoT2Bytes bytes;
    };
    // Bytes 1 and 2 hold one nibble per channel, the odd channel in the low half: channel 1 on
    // both pins gives 0x0F, channel 4 on pin B gives 0xB0. The group value in byte 4 is 24 for PWM
    // and RegRef and stays at 3 otherwise. Each case has its own table, because one message
    // describes four channels together.
    const Case cases[] = {
        {"PWM on both pins of channel 1", VoIoT2PWMDouble, 128, {0x01, 0x0F, 0, 0x00, 24, 0x0A, 0}},
        {"true PWM on both pins", VoIoT2TruePWMDouble, 128, {0x01, 0x0F, 0, 0x01, 3, 0x0A, 0}},
        {"RegRef on channel 2", VoIoT2RegRefPWMDouble, 0, {0x01, 0xC0, 0, 0x04, 24, 0x0A, 0}},
        {"PWM on pin B of channel 4", VoIoT2PWMSingle, 115, {0x01, 0, 0xB0, 0x00, 24, 0x0A, 0}},
        {"digital input on pin A of channel 3", VoIoT2DigitalIn, 112, {0x01, 0, 0x05, 0x00, 3, 0x0A, 0}},
    };
    for (const Case& c : cases) {
        FsmFixture f;
        f.table.setMachineType(BitMask128(1));
        addInitPoint(f, c.type, c.connector);
        VoIoT2InitDIOP diop(1, 171, f.table, {0}, 1);
        EXPECT_EQ(c.bytes, packed(diop)) << c.name;
    }
}

TEST(VoIoT2InitMessagesTest, PwmGroupChecksAndOptionFlags)
{
    FsmFixture f;
    FailedChecks checks;
    f.table.setMachineType(BitMask128(1));
    addInitPoint(f, VoIoT2PWMDouble, 3);
    addInitPoint(f, VoIoT2TruePWMDouble, 130);
    addInitPoint(f, VoIoT2DigitalOut, 120, {BitMask128(2)});
    IoT2InitItem init;
    init.m_lNet = 1;
    init.m_lModule = 171;
    // 300 does not fit into a byte, so it is reported and sent as 255. The byte value 7 replaces
    // the default 0x0A.
    init.m_lDiop2Value = 300;
    init.m_cDiop2Byte = 7;
    f.table.initRecords().add(init);
    VoIoT2InitDIOP diop(1, 171, f.table, {0}, 2);
    EXPECT_EQ((IoT2Bytes{0x02, 0x0F, 0x06, 0x01, 255, 7, 0x04}), packed(diop))
        << "channel 6 of another kind is dropped; channel 7's lone output with option 65 sets its flag";
    EXPECT_EQ((std::vector<std::string>{"VoIoT2Init(1)@690", "VoIoT2Init(300)@559"}), checks.texts());
}

// units is a bit mask of the units the point holds for: 0x1 is unit 0, 0x2 is unit 1, and the
// default covers units 0 to 3.
void analogPoint(FsmFixture& f, IoType type, std::int32_t connector, std::int32_t mode, std::int32_t parameter,
                 std::uint64_t units = 0xF)
{
    addInitPoint(f, type, connector, {BitMask128(), BitMask128(units), mode, parameter});
}

TEST(VoIoT2InitMessagesTest, AnalogModesAndParametersGoToTheirPairs)
{
    FsmFixture f;
    FailedChecks checks;
    f.table.setMachineType(BitMask128(1));
    analogPoint(f, VoIoT2AnalogIn12Bit, 102, 2, 40);
    analogPoint(f, VoIoT2AnalogIn10Bit, 105, 1, 77);
    analogPoint(f, VoIoT2AnalogIn12Bit, 24, 2, 150);
    analogPoint(f, VoIoT2AnalogIn10Bit, 27, 1, 5, 0x1);
    analogPoint(f, VoIoT2AnalogIn10Bit, 28, 3, 9, 0x1);
    analogPoint(f, VoIoT2AnalogIn10Bit, 28, 1, 6, 0x2);
    VoIoT2InitAin pairs1to3(1, 171, f.table, {0, 1}, 4);
    // Byte 1 has a bit for each input in mode 2, here bits 1 and 2, and the parameters follow one
    // byte per input. The parameter 40 goes out unchanged, 150 becomes 0 and is reported twice,
    // and 77 belongs to a mode 1 input, which sets no bit.
    EXPECT_EQ((IoT2Bytes{0x04, 0x06, 0, 0, 40, 0, 0, 77}), packed(pairs1to3))
        << "pair 1 second and pair 2 first in mode 2, a mode-2 parameter of 100 or more is 0";
    EXPECT_EQ((std::vector<std::string>{"VoIoT2Init(150)@996", "VoIoT2Init(150)@996"}), checks.texts());
    // Cleared so that the second list holds just the reports of the second message.
    checks.clear();

    VoIoT2InitAin pairs4to6(1, 171, f.table, {0, 1}, 5);
    EXPECT_EQ((IoT2Bytes{0x05, 0, 0, 0, 0, 0, 5, 6}), packed(pairs4to6))
        << "channel 28: unit 0's mode 3 gives nothing, unit 1's parameter then decides";
    EXPECT_EQ((std::vector<std::string>{"VoIoT2Init(3)@978", "VoIoT2Init(3)@1006"}), checks.texts());
}

TEST(VoIoT2InitMessagesTest, TheInitRecordGivesSendAndSyncValues)
{
    FsmFixture f;
    IoT2InitItem init;
    init.m_lNet = 0;
    init.m_lModule = 171;
    init.m_lSend1 = 10;
    init.m_lSend2 = 20;
    init.m_lSend3 = 30;
    init.m_lSend4 = 40;
    init.m_lSend5 = 50;
    init.m_lSendModeA = 1;
    init.m_lSendModeB = 3;
    init.m_lSendModeC = 4;
    init.m_lSync7 = 0x1FF;
    f.table.initRecords().add(init);
    VoIoT2InitSend send(0, 171, f.table);
    // The times go out in the order 2, 1, 3, 5, 4. Mode A sits in bits 4 and 5, B in bits 2 and 3,
    // C in bits 0 and 1; C's 4 is masked to 0, so 1 << 4 plus 3 << 2 gives 0x1C.
    EXPECT_EQ((IoT2Bytes{0x03, 20, 10, 30, 50, 40, 0x1C}), packed(send)) << "settings masked to two bits";
    VoIoT2InitSync sync(0, 171, f.table);
    EXPECT_EQ(0xFF, packed(sync)[7]);

    VoIoT2InitSend other(0, 172, f.table);
    EXPECT_EQ(0x2A, packed(other)[6]) << "another module keeps the defaults";
    // Set after the first message for module 172 was checked, so the two differ by the flag alone:
    // 0x2A becomes 0xAA through bit 7.
    f.table.setCommonInitFlag();
    VoIoT2InitSend flagged(0, 172, f.table);
    EXPECT_EQ(0xAA, packed(flagged)[6]) << "the table-wide flag when the record gives none";
}

TEST(VoIoT2InitMessagesTest, TheCounterChannelSelectsTheCounterMode)
{
    FsmFixture f;
    f.table.setMachineType(BitMask128(1));
    // The point is on net 1 and module digit 1, which matches 171 through its last digit. Module
    // 172 does not match, and the third message has neither the net nor any unit to look in; both
    // keep the default mode 2.
    f.table.addPoint(pointEverywhere(VoIoT2FreqInput, 5, 1, 1, 106, "X1"));
    VoIoT2InitIo4 frequency(1, 171, f.table, {0});
    EXPECT_EQ(1, frequency.getCounterMode());
    VoIoT2InitIo4 elsewhere(1, 172, f.table, {0});
    EXPECT_EQ(2, elsewhere.getCounterMode());
    VoIoT2InitIo4 noUnits(0, 171, f.table, {});
    EXPECT_EQ(2, noUnits.getCounterMode());
}

TEST(VoIoT2InitMessagesTest, ShortRoomUnpackingAndABadNetAreRefused)
{
    FsmFixture f;
    FailedChecks checks;
    VoIoT2InitSend send(1, 170, f.table);
    VoIoT2InitSync sync(1, 170, f.table);
    VoIoT2InitIo4 io4(1, 170, f.table, {0});
    // Each room is one byte less than the message needs, 7, 8 and 2 bytes. Nothing is packed in
    // part: the result is empty and the report names the room.
    EXPECT_TRUE(packed(send, 6).empty());
    EXPECT_TRUE(packed(sync, 7).empty());
    EXPECT_TRUE(packed(io4, 1).empty());
    unsigned char buffer[8] = {3, 1, 2, 3, 4, 5, 6, 7};
    // The last argument gives the direction. These messages are only ever packed, so unpacking is
    // refused with 0 even though the buffer holds a matching message number.
    EXPECT_EQ(0, send.serialize(buffer, 8, false));
    VoIoT2InitIo4 badNet(2, 170, f.table, {0});
    EXPECT_EQ(2, badNet.getCounterMode());
    EXPECT_EQ((std::vector<std::string>{"VoIoT2Init(6)@846", "VoIoT2Init(7)@1075", "VoIoT2Init(1)@1321",
                                        "VoIoT2Init@865", "VoIoT2Init(2)@1311"}),
              checks.texts());
}

void pinPoint(FsmFixture& f, IoType type, std::int32_t connector, BitMask128 options = BitMask128(),
              std::uint64_t units = 0xF)
{
    addInitPoint(f, type, connector, {options, BitMask128(units)});
}

TEST(VoIoT2InitMessagesTest, LowSidePairsDioPairsAndAnalogInputsOfMessageZero)
{
    FsmFixture f;
    FailedChecks checks;
    f.table.setMachineType(BitMask128(1));
    // The points collide on purpose. Pin 21 belongs to the pair the encoder already takes, pins
    // 106 and 107 make DIO 1 output and input at once, and pin 6 is an input for unit 0 but an
    // output for unit 1. The message is still built, with one choice made for each conflict.
    pinPoint(f, VoIoT2Encoder, 19);
    pinPoint(f, VoIoT2DigitalInLowSideSensor, 21);
    pinPoint(f, VoIoT2DigitalOutSinking, 30);
    pinPoint(f, VoIoT2DigitalOut, 106, BitMask128(2));
    pinPoint(f, VoIoT2DigitalIn, 107);
    pinPoint(f, VoIoT2DigitalIn, 6, BitMask128(), 0x1);
    pinPoint(f, VoIoT2DigitalOut, 6, BitMask128(), 0x2);
    pinPoint(f, VoIoT2DigitalOut, 116);
    pinPoint(f, VoIoT2DigitalOut, 117);
    pinPoint(f, VoIoT2AnalogIn12Bit, 24);
    pinPoint(f, VoIoT2AnalogIn10Bit, 27);
    VoIoT2InitIo1 io1(1, 171, f.table, {0, 1});
    EXPECT_EQ((IoT2Bytes{0x00, 0x02, 0x04, 0xAF, 0x50, 0x0E, 0x00, 0x01}), packed(io1))
        << "encoder pair 1, sinking pin B of pair 2, DIO 1 cleared but optioned, DIO 2 the first unit's input, "
           "DIO 3 two outputs";
    // Per unit: a sensor input on an encoder pin, DIO 1 input and output;
    // then DIO 2 between the units.
    EXPECT_EQ((std::vector<std::string>{"VoIoT2Init(1)@115", "VoIoT2Init(2 1)@154", "VoIoT2Init(1)@115",
                                        "VoIoT2Init(2 1)@154", "VoIoT2Init(2)@140"}),
              checks.texts());
}

} // namespace
