/*
 * Drives a whole VoIoT2 module over a test database and a recording owner. Outputs are set on the
 * database side, writeOutputs() turns them into frames, and receive() feeds PDOs whose values are
 * read back from the items. Table entries must be added before make(), which builds the module and
 * binds them. In frames(), 4 and 6 select the two output parts and 10 the configuration messages,
 * polls and commands. startCycle() separates the cycles: it resets the input state and settles the
 * feedback of what was written before.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Base/io/IoOutTimeoutException.h"
#include "IoFsm/VoIoT2.h"
#include "IoFsmTest/ModuleRig.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

using namespace fsmtest;
using namespace iotest;
typedef std::vector<unsigned char> IoT2Frame;

// The IoT2 items of the module's reports, eight elements each.
DataBaseTableItem ioT2ReportRow(std::int32_t id, std::int32_t type = DB_KIND_DWORD)
{
    return DataBaseTableItem(id, "DBI_IOT2_TEST", type, 1, 0, 8, 0.0, 0.0, 4294967295.0, 0, nullptr, -1);
}

// An IoT2 module (net 1, module 171 unless told) over the I/O table of the
// state machine's fixture and the items' test database; the owner keeps
// what the module sends.
class IoT2ModuleRig : public ModuleRig<VoIoT2> {
public:
    IoT2ModuleRig() : ModuleRig<VoIoT2>(171)
    {
        // The rows have to be in the table before the database is opened on it. Eight elements
        // leave room for several modules; a module uses the element of its last digit, so 171 uses
        // element 1.
        for (std::int32_t id : {-91, -92, -93, -94, -98, -99, -100, -101, -326, -327, -328, -329}) {
            io.table.addItem(ioT2ReportRow(id));
        }
        io.table.addItem(ioT2ReportRow(-76, DB_KIND_BOOL));
        io.table.addItem(ioT2ReportRow(-77, DB_KIND_BOOL));
        openDataBase();
    }

    void point(IoType type, std::int32_t connector, std::int32_t tableId, BitMask128 options = BitMask128())
    {
        // The table knows the module by its last digit. net is read at the time of the call, so a
        // test that changes it must do so before adding points.
        IoPointParams point = pointEverywhere(type, tableId, net, moduleNumber % 10, connector, "T1");
        point.channelOptions = options;
        fsm.table.addPoint(point);
    }
    // A digital output on the connector, request kOutBool element = qualifier.
    void digitalOut(IoType type, std::int32_t connector, std::int32_t tableId, std::int32_t element)
    {
        point(type, connector, tableId);
        fsm.table.addOutput(tableId, kOutBool, kFeedback, element, -1);
    }
    void analogOut(IoType type, std::int32_t connector, std::int32_t tableId, std::int32_t element)
    {
        point(type, connector, tableId);
        fsm.table.addOutput(tableId, kOutFloatA, kAnalogFeedback, element, -1);
    }
    void digitalIn(IoType type, std::int32_t connector, std::int32_t tableId, std::int32_t element)
    {
        point(type, connector, tableId);
        fsm.table.addDigitalInput(tableId, kRawBool, -1, -1, kStatus, element);
    }
    void analogIn(IoType type, std::int32_t connector, std::int32_t tableId, BitMask128 options = BitMask128())
    {
        point(type, connector, tableId, options);
        fsm.table.addAnalogInput(tableId, kRawLong, -1, -1, -1, -1, -1, 0);
    }

    // Writes the outputs once and gives the last frame of the first output part, or an empty one
    // if that part sent nothing. Earlier frames are thrown away first. Each call is a real write,
    // so it also flips the toggle bit.
    IoT2Frame lastOut1()
    {
        sent.clear();
        module->writeOutputs();
        const std::vector<IoT2Frame> out1 = frames(4);
        return out1.empty() ? IoT2Frame() : out1.back();
    }
    std::uint32_t readDWord(std::int32_t id, std::int32_t index)
    {
        std::uint32_t value = 0;
        int error = 0;
        io.db->getDWord(value, DataBaseIdent(id, -1, index), error);
        return value;
    }
};

TEST(VoIoT2Test, InitSendsTheConfigurationInOrderAndSubscribesThePollElement)
{
    IoT2ModuleRig rig;
    rig.make().init();
    // The first byte is the message number, and the order is 0, 1, 2, 8, 3, 4, 5, 6 rather than
    // ascending. The size check after it makes sure that init() sends nothing beside these.
    const std::vector<IoT2Frame> expected = {
        {0, 0, 0, 0, 0, 0, 0, 0},       {0x01, 0, 0, 0, 0x03, 0x0A, 0}, {0x02, 0, 0, 0, 0x03, 0x0A, 0},
        {0x08, 0x02},                   {0x03, 0x32, 0x32, 0x32, 0x64, 0x64, 0x2A},
        {0x04, 0, 0, 0, 0, 0, 0, 0},    {0x05, 0, 0, 0, 0, 0, 0, 0},    {0x06, 0, 0x01, 0, 0x01, 0, 0x01, 0}};
    EXPECT_EQ(expected, rig.frames(10));
    EXPECT_EQ(expected.size(), rig.sent.size());
    for (const CanMail& mail : rig.sent) {
        EXPECT_EQ(171, mail.module);
        EXPECT_EQ(1, mail.net);
    }
    // The module listens to its own element of the poll item, 171 % 10 = 1.
    ASSERT_EQ(1U, rig.io.db->subscriptions.size());
    EXPECT_EQ(-77, rig.io.db->subscriptions[0].id);
    EXPECT_EQ(1, rig.io.db->subscriptions[0].index);
}

TEST(VoIoT2Test, PollsTheModuleInformationOnceAndTheStatusOnItsOwnPollElement)
{
    IoT2ModuleRig rig;
    VoIoT2& module = rig.make();
    EXPECT_TRUE(module.isInputComplete()) << "no input part is used";
    module.startCycle();
    module.isInputComplete();
    // Completeness was asked twice and a cycle started in between, yet the request 0x0A went out
    // once.
    EXPECT_EQ((std::vector<IoT2Frame>{{0x0A}}), rig.frames(10));

    rig.sent.clear();
    DbParamOrder other = IoItemFixture::boolOrder(-77, true, 2);
    module.onParameterChange(other);
    EXPECT_TRUE(rig.sent.empty()) << "another module's element";
    DbParamOrder own = IoItemFixture::boolOrder(-77, true, 1);
    module.onParameterChange(own);
    EXPECT_EQ((std::vector<IoT2Frame>{{0x09}}), rig.frames(10));
}

TEST(VoIoT2Test, PwmChannelsAreCodedByTheirKind)
{
    struct Case {
        const char* name;
        IoType type;
        std::int32_t connector;
        float value;
        IoT2Frame bytes;
    };
    // Values are coded in ten bits, the low byte in the channel's own byte and the two high bits
    // elsewhere. True PWM counts tenths: 55.5 is 555 = 0x22B, so 0x2B in byte 0 and 2 in byte 5.
    // Plain PWM 100 gives 50. For channel 5, 600 = 0x258 puts 0x58 in byte 4 and 2 << 6 = 0x80 in
    // byte 6. The sign selects the pin and not the number, and bit 7 of the last byte is the
    // toggle of a first write.
    const Case cases[] = {
        {"true PWM 55.5 codes 555", VoIoT2TruePWMDouble, 128, 55.5F, {0x2B, 0, 0, 0, 0, 0x02, 0x01, 0x80}},
        {"a negative value drives pin B", VoIoT2TruePWMDouble, 128, -55.5F, {0x2B, 0, 0, 0, 0, 0x02, 0x02, 0x80}},
        {"pin-A PWM, negative: 0 and no pin", VoIoT2PWMSingle, 108, -40.0F, {0, 0, 0, 0, 0, 0, 0, 0x80}},
        {"pin-B PWM on channel 2", VoIoT2PWMSingle, 111, 100.0F, {0, 50, 0, 0, 0, 0, 0x08, 0x80}},
        {"PWM 3000 is limited to 1023", VoIoT2PWMDouble, 128, 3000.0F, {0xFF, 0, 0, 0, 0, 0x03, 0x01, 0x80}},
        {"channel 5 keeps its high bits in byte 6", VoIoT2TruePWMDouble, 3, 60.0F, {0, 0, 0, 0, 0x58, 0, 0x80, 0x84}},
        {"zero sets no pin", VoIoT2PWMDouble, 128, 0.0F, {0, 0, 0, 0, 0, 0, 0, 0x80}},
    };
    for (const Case& c : cases) {
        // A new module per case, since the toggle and the bound outputs would otherwise carry over
        // from the case before.
        IoT2ModuleRig rig;
        rig.analogOut(c.type, c.connector, 300, 0);
        rig.make();
        rig.io.output(kOutFloatA).setFloat(c.value, 0, false, false);
        EXPECT_EQ(c.bytes, rig.lastOut1()) << c.name;
        EXPECT_TRUE(rig.frames(6).empty()) << c.name << ": Out2 is not used";
    }
}

TEST(VoIoT2Test, PinOutputsSetTheirBitsAndEachPartHasItsOwnToggle)
{
    IoT2ModuleRig rig;
    rig.analogOut(VoIoT2PWMDouble, 128, 300, 0);
    rig.digitalOut(VoIoT2DigitalOut, 109, 301, 1);       // channel 1 pin B
    rig.digitalOut(VoIoT2DigitalOut, 116, 302, 2);       // DIO pair 3 pin A
    rig.digitalOut(VoIoT2DigitalOutSinking, 30, 303, 3); // low-side pair 2 pin B
    VoIoT2& module = rig.make();
    for (std::int32_t element : {1, 2, 3}) {
        rig.io.output(kOutBool).setBool(true, element, false, false);
    }
    rig.sent.clear();
    module.writeOutputs();
    // Pin B of channel 1 is bit 1 of byte 6. The PWM on the same channel has the value 0 and must
    // not clear that bit.
    EXPECT_EQ((std::vector<IoT2Frame>{{0, 0, 0, 0, 0, 0, 0x02, 0x80}}), rig.frames(4))
        << "value 0 sets no direction bit, the true pin output does";
    // The DIO output and the sinking output go out in the second part, one bit each in bytes 5 and
    // 7. The 0x80 on top is the toggle.
    EXPECT_EQ((std::vector<IoT2Frame>{{0, 0, 0, 0, 0, 0x10, 0, 0x88}}), rig.frames(6));
    rig.sent.clear();
    module.writeOutputs();
    // The second write flips the toggle of both parts back to 0, while the output bit 0x08 stays
    // set.
    EXPECT_EQ(0x00, rig.frames(4).at(0)[7] & 0x80);
    EXPECT_EQ(0x08, rig.frames(6).at(0)[7]);
}

TEST(VoIoT2Test, AStaleSupervisedOutputEndsTheWriteWhileARepeatedOneDoesNot)
{
    IoT2ModuleRig rig;
    rig.point(VoIoT2DigitalOut, 122, 301); // DIO pair 4 pin A
    OutputDbTableItem* record = rig.fsm.table.addOutput(301, kOutBool, kFeedback, 0, -1);
    // The record is changed through the returned pointer before make(), so the module binds the
    // output with its supervision and an allowed age of 500 ms.
    record->m_bSupervised = true;
    record->m_lMaxAgeMs = 500;
    VoIoT2& module = rig.make();
    module.setOutputSupervision(true);
    for (int cycle = 0; cycle < 3; ++cycle) {
        // The value never changes, but each setBool() renews its time. At every write the output
        // is therefore 400 ms old, below the limit of 500.
        rig.io.output(kOutBool).setBool(true, 0, false, false);
        rig.io.advance(400);
        EXPECT_NO_THROW(module.writeOutputs()) << "the same value written again is fresh, cycle " << cycle;
    }
    // Nothing was set since the last cycle, so the age is now 400 + 200 = 600 ms and the write
    // throws. With supervision switched off the same stale output is written as usual.
    rig.io.advance(200);
    EXPECT_THROW(module.writeOutputs(), zel::iofsm::IoOutTimeoutException);
    module.setOutputSupervision(false);
    EXPECT_NO_THROW(module.writeOutputs());
}

TEST(VoIoT2Test, FeedbackTellsSentAndNoPinErrorOfTheLastStatus)
{
    IoT2ModuleRig rig;
    rig.digitalOut(VoIoT2DigitalOut, 108, 301, 0); // channel 1 pin A
    rig.digitalOut(VoIoT2DigitalOut, 109, 302, 1); // channel 1 pin B
    rig.digitalOut(VoIoT2DigitalOut, 6, 303, 2);   // DIO pair 2 pin A
    VoIoT2& module = rig.make();
    module.startCycle();
    EXPECT_FALSE(rig.io.readBool(kFeedback, 0)) << "nothing sent yet";
    module.writeOutputs();
    // Bytes 1 to 4 are a little-endian error word. Bit 0 stands for pin A of channel 1, and 0x04
    // in byte 4 is bit 26 for pin A of DIO pair 2. Pin B of channel 1 has no error and is the one
    // that keeps its feedback.
    rig.receive(9, {0x00, 0x01, 0x00, 0x00, 0x04, 0x00, 0x00}); // pin A of channel 1, DIO pair 2 pin A
    module.startCycle();
    EXPECT_FALSE(rig.io.readBool(kFeedback, 0));
    EXPECT_TRUE(rig.io.readBool(kFeedback, 1));
    EXPECT_FALSE(rig.io.readBool(kFeedback, 2));
    module.startCycle();
    EXPECT_FALSE(rig.io.readBool(kFeedback, 1)) << "no outputs written in the cycle before";
}

TEST(VoIoT2Test, AModuleOnNet0WithoutTheMasterFlagBindsNoOutputs)
{
    IoT2ModuleRig rig;
    rig.net = 0;
    rig.analogOut(VoIoT2PWMDouble, 128, 300, 0);
    rig.digitalIn(VoIoT2DigitalIn, 110, 301, 0);
    // False leaves out the master flag. On net 0 this stops the outputs from being bound, so
    // writeOutputs() has nothing to send.
    VoIoT2& module = rig.make(false);
    EXPECT_FALSE(module.getOut1().isUsed());
    module.writeOutputs();
    EXPECT_TRUE(rig.frames(4).empty());
    EXPECT_FALSE(module.isInputComplete()) << "its inputs are still bound";
}

TEST(VoIoT2Test, DigitalInputsAndTheirCompleteness)
{
    IoT2ModuleRig rig;
    rig.digitalIn(VoIoT2DigitalIn, 108, 301, 0);              // input 1
    rig.digitalIn(VoIoT2DigitalInLowSideSensor, 29, 302, 1); // input 29
    VoIoT2& module = rig.make();
    module.startCycle();
    EXPECT_FALSE(module.isInputComplete());
    EXPECT_FALSE(rig.io.readBool(kStatus, 0));
    // Byte 0 being 0 marks the digital PDO, and the inputs follow from bit 0 of byte 1. Input 29
    // is bit 28, which is 0x10 in byte 4.
    rig.receive(3, {0x00, 0x01, 0x00, 0x00, 0x10});
    EXPECT_TRUE(module.isInputComplete());
    EXPECT_TRUE(rig.io.readBool(kRawBool, 0));
    EXPECT_TRUE(rig.io.readBool(kRawBool, 1));
    EXPECT_TRUE(rig.io.readBool(kStatus, 0));

    FailedChecks checks;
    // A new cycle makes the inputs incomplete again, so the completeness checked below can only
    // come from the refused PDO. Its zeros would turn the first input off if they were decoded.
    module.startCycle();
    rig.receive(3, {0x00, 0x00, 0x00, 0x00});
    EXPECT_TRUE(checks.contains("VoIoT2DigIn(4)@67"));
    EXPECT_TRUE(module.isInputComplete()) << "a refused PDO still counts as received";
    EXPECT_TRUE(rig.io.readBool(kRawBool, 0)) << "and changes no item";
}

TEST(VoIoT2Test, AnalogInputsOfTenAndTwelveBits)
{
    struct Case {
        const char* name;
        IoType type;
        std::int32_t connector;
        IoT2Frame pdo;
        std::int32_t raw;
    };
    // Input 1 is sent with twelve bits: 0xFC with the nibble 0xF above it is 0xFFC = 4092, and the
    // ten-bit type drops the lowest two bits, 4092 / 4 = 1023. Input 3 takes its high bits from
    // the top of byte 6, 0x80 >> 6 = 2, giving 0x234. Input 12 has 3 in bits 4 and 5 of byte 7,
    // and the 0x40 left over tells the second PDO from the first.
    const Case cases[] = {
        {"ten-bit input 1", VoIoT2AnalogIn10Bit, 23, {0xFC, 0, 0, 0, 0, 0, 0x0F, 0x00}, 1023},
        {"twelve-bit input 1", VoIoT2AnalogIn12Bit, 23, {0xFC, 0, 0, 0, 0, 0, 0x0F, 0x00}, 4092},
        {"input 3", VoIoT2AnalogIn10Bit, 103, {0, 0, 0x34, 0, 0, 0, 0x80, 0x00}, 0x234},
        {"input 12 of the second PDO", VoIoT2AnalogIn10Bit, 28, {0, 0, 0, 0, 0, 0x12, 0, 0x70}, 0x312},
    };
    for (const Case& c : cases) {
        IoT2ModuleRig rig;
        rig.analogIn(c.type, c.connector, 301);
        VoIoT2& module = rig.make();
        module.startCycle();
        rig.receive(5, c.pdo);
        EXPECT_TRUE(module.isInputComplete()) << c.name;
        EXPECT_EQ(c.raw, rig.io.readLong(kRawLong)) << c.name;
    }

    IoT2ModuleRig rig;
    rig.analogIn(VoIoT2AnalogIn10Bit, 23, 301);
    VoIoT2& module = rig.make();
    module.startCycle();
    // Full length, but byte 7 matches neither analog PDO, so it is passed over and does not count
    // as received. The short PDO after it does count, although it is reported.
    rig.receive(5, {1, 2, 3, 4, 5, 6, 7, 0x80});
    EXPECT_FALSE(module.isInputComplete()) << "byte 7 = 0x80 is no analog PDO of the module";
    FailedChecks checks;
    rig.receive(5, {1, 2, 3});
    EXPECT_TRUE(checks.contains("VoIoT2Ain(3)@87"));
    EXPECT_TRUE(module.isInputComplete());
}

TEST(VoIoT2Test, EncoderSamplesSignedUnsignedAndExtended)
{
    struct Case {
        const char* name;
        std::uint32_t option;
        std::int32_t afterWrap;
    };
    // All cases go from 0x7FFF to 0x8000, one step up. Signed reading jumps to -32768, while the
    // extended count goes on to 32768. Unsigned gives the same number here, so the downward turn
    // below is what tells the two apart.
    const Case cases[] = {
        {"unsigned", 0, 0x8000},
        {"signed", 1, -32768},
        {"extended over a turn upwards", 4, 32768},
    };
    for (const Case& c : cases) {
        IoT2ModuleRig rig;
        rig.analogIn(VoIoT2Encoder, 19, 301, BitMask128(static_cast<std::uint64_t>(c.option)));
        VoIoT2& module = rig.make();
        // Byte 0 being 1 marks the encoder PDO, with one little-endian sample in bytes 1 and 2 and
        // another in bytes 3 and 4.
        rig.receive(3, {0x01, 0xFF, 0x7F, 0, 0});
        EXPECT_EQ(0x7FFF, rig.io.readLong(kRawLong)) << c.name;
        // Seven bytes are accepted as well as five; the length of six further down is refused with
        // a report.
        rig.receive(3, {0x01, 0x00, 0x80, 0, 0, 0x10, 0x00});
        EXPECT_EQ(c.afterWrap, rig.io.readLong(kRawLong)) << c.name;
        EXPECT_TRUE(module.isInputComplete()) << c.name;
    }

    IoT2ModuleRig rig;
    rig.analogIn(VoIoT2Encoder, 18, 301, BitMask128(4));
    rig.make();
    // Pin 18 reads the second sample. 0x8001 starts as -32767, and 0x7FFF is two steps below it,
    // so the count passes the 16-bit limit and ends at -32769.
    rig.receive(3, {0x01, 0, 0, 0x01, 0x80});
    rig.receive(3, {0x01, 0, 0, 0xFF, 0x7F});
    EXPECT_EQ(-32769, rig.io.readLong(kRawLong)) << "extended over a turn downwards";
    FailedChecks checks;
    rig.receive(3, {0x01, 0, 0, 0, 0, 0});
    EXPECT_TRUE(checks.contains("VoIoT2Encoder(6)@101"));
}

TEST(VoIoT2Test, ReportsLandInTheirItemsOfTheModulesElement)
{
    struct Case {
        const char* name;
        std::int32_t net;
        IoT2Frame pdo;
        std::int32_t part1Item;
        std::int32_t part2Item;
        std::uint32_t part2;
    };
    // Byte 0 tells the kind of report, the net selects between the central and the local items,
    // and the value is split over two of them. Bytes 1 to 4 are little-endian, so 78 56 34 12
    // reads as 0x12345678, and the last two bytes give 0x1234 in the same way.
    const Case cases[] = {
        {"local status", 1, {0x00, 0x78, 0x56, 0x34, 0x12, 0x05, 0x00}, -93, -94, 0x05},
        {"central status", 0, {0x00, 0x78, 0x56, 0x34, 0x12, 0x05, 0x00}, -91, -92, 0x05},
        {"local module status", 1, {0x01, 0x78, 0x56, 0x34, 0x12, 0x34, 0x12}, -100, -101, 0x1234},
        {"central module information", 0, {0x02, 0x78, 0x56, 0x34, 0x12, 0x34, 0x12}, -326, -327, 0x1234},
    };
    for (const Case& c : cases) {
        IoT2ModuleRig rig;
        rig.net = c.net;
        rig.make();
        rig.receive(9, c.pdo);
        EXPECT_EQ(0x12345678U, rig.readDWord(c.part1Item, 1)) << c.name;
        EXPECT_EQ(c.part2, rig.readDWord(c.part2Item, 1)) << c.name;
        EXPECT_EQ(0U, rig.readDWord(c.part1Item, 0)) << c.name << ": another module's element";
    }

    IoT2ModuleRig rig;
    rig.make();
    FailedChecks checks;
    // The status is one byte short, the module information far too short, and 7 is no PDO number
    // the module receives. All are reported, and the status item keeps its 0.
    rig.receive(9, {0x00, 1, 2, 3, 4, 5});
    rig.receive(9, {0x02, 1, 2});
    rig.receive(7, {0x00});
    EXPECT_TRUE(checks.contains("VoIoT2Status(6)@52"));
    EXPECT_TRUE(checks.contains("VoIoT2ModuleInfo(3)@46"));
    EXPECT_TRUE(checks.contains("VoIoT2(7)@123"));
    EXPECT_EQ(0U, rig.readDWord(-93, 1));
}

TEST(VoIoT2Test, PartsRefuseTheWrongDirectionAndTooLittleRoom)
{
    IoT2ModuleRig rig;
    rig.make();
    FailedChecks checks;
    unsigned char buffer[8] = {};
    // The arguments are the buffer, the room in it and the direction, true for packing. An output
    // part needs all 8 bytes and cannot be unpacked; a refusal is a length of 0 and a report.
    EXPECT_EQ(0, rig.module->getOut1().serialize(buffer, 7, true));
    EXPECT_EQ(0, rig.module->getOut2().serialize(buffer, 8, false));
    VoIoT2PollModuleStatus poll;
    EXPECT_EQ(0, poll.serialize(buffer, 0, true));
    EXPECT_TRUE(checks.contains("VoIoT2Out1(7)@162"));
    EXPECT_TRUE(checks.contains("VoIoT2Out2@342"));
    EXPECT_TRUE(checks.contains("VoIoT2PollModuleStatus(0)@13"));
}

} // namespace

namespace {

// Triggers on DIO pins of the rig's module: trigger 1 on the digital
// output of pin 6 (pair 2, pin A), fired by kRawBool with its states in
// kValueBool and kStatus; trigger 2 on the digital inputs of pins 117 and
// then 123, whose later record wins.
void addTriggers(IoT2ModuleRig& rig)
{
    rig.digitalOut(VoIoT2DigitalOut, 6, 300, 0);
    rig.digitalIn(VoIoT2DigitalIn, 117, 301, 1);
    rig.digitalIn(VoIoT2DigitalIn, 123, 302, 2);
    IoTriggerItem output;
    output.m_lTableId = 300;
    output.m_lTrigger = 1;
    // In order: the item that fires the trigger, the items for its first and second state, two
    // values and two flags. An id of -1, as in the second trigger, stands for no item.
    output.m_data = {kRawBool, kValueBool, kStatus, 5, 7, true, false};
    rig.fsm.table.addTrigger(output);
    IoTriggerItem input;
    input.m_lTableId = 301;
    input.m_lTrigger = 2;
    input.m_data = {-1, -1, kInvert, 9, 3, false, true};
    rig.fsm.table.addTrigger(input);
    // The same record is added again with another pin and the second value 4 instead of 3, so the
    // init message shows which of the two was kept.
    input.m_lTableId = 302;
    input.m_data.m_lValue2 = 4;
    rig.fsm.table.addTrigger(input);
}

} // namespace

TEST(VoIoT2Test, InitSendsOneMessageForEachConfiguredTrigger)
{
    IoT2ModuleRig rig;
    addTriggers(rig);
    FailedChecks checks;
    VoIoT2& module = rig.make();
    // An input's value 1 counts as 0; the second record of trigger 2 is
    // reported and replaces the first.
    EXPECT_EQ(std::vector<std::string>({"VoIoT2Init(123)@1177", "VoIoT2Init(2)@1179"}), checks.texts());
    module.init();
    const std::vector<IoT2Frame> messages = rig.frames(10);
    // Eight messages go out as for a module without triggers, and one for each trigger follows at
    // the end.
    ASSERT_EQ(10U, messages.size());
    EXPECT_EQ(IoT2Frame({0x06, 0, 0x01, 0, 0x01, 0, 0x01, 0}), messages[7]);
    // After the message number and the trigger number come the second value, the first value and
    // the flags. Trigger 1 has 5 and 7 with the first flag, hence 07 05 01. Trigger 2 has 9 and 4
    // with the second flag, where the input's 9 is sent as 0, hence 04 00 02.
    EXPECT_EQ(IoT2Frame({0x07, 0x01, 0x07, 0x05, 0x01}), messages[8]);
    EXPECT_EQ(IoT2Frame({0x07, 0x02, 0x04, 0x00, 0x02}), messages[9]);
}

TEST(VoIoT2Test, TheTriggerCommandGoesOutOnlyWhenATriggerItemChanged)
{
    {
        IoT2ModuleRig rig;
        addTriggers(rig);
        // Takes the reports about the doubled trigger 2 that make() causes here too; they are not
        // looked at in this test.
        FailedChecks quiet;
        VoIoT2& module = rig.make();
        // One write of the outputs, giving just the commands that this write sent.
        const auto commands = [&rig, &module] {
            rig.sent.clear();
            module.writeOutputs();
            return rig.frames(10);
        };
        EXPECT_TRUE(commands().empty());
        rig.io.access().setBool(DataBaseIdent(kRawBool, -1, 0), true);
        // The command shares its number 0x08 with the counter mode message, and the lower 2 is the
        // default mode again, repeated so that it is not lost. Trigger 1 adds 0x20. When the item
        // falls back to false a command is needed as well, 0x02, while an unchanged item sends
        // nothing.
        EXPECT_EQ(std::vector<IoT2Frame>({{0x08, 0x22}}), commands());
        EXPECT_TRUE(commands().empty());
        rig.io.access().setBool(DataBaseIdent(kRawBool, -1, 0), false);
        EXPECT_EQ(std::vector<IoT2Frame>({{0x08, 0x02}}), commands());
    }

    // Without a trigger item nothing is ever sent.
    IoT2ModuleRig plain;
    plain.make();
    plain.io.access().setBool(DataBaseIdent(kRawBool, -1, 0), true);
    plain.module->writeOutputs();
    EXPECT_TRUE(plain.frames(10).empty());

    unsigned char buffer[2] = {};
    VoIoT2InitTrigger none(1, 171, plain.fsm.table, {0});
    VoIoCmdSetTrigger command(none, plain.io.access());
    FailedChecks checks;
    EXPECT_EQ(0, command.serialize(buffer, 1, true));
    EXPECT_EQ(0, command.serialize(buffer, 2, false));
    none.setTrigger(4);
    // No trigger is configured, so with enough room the result is 0 without a report. The next
    // call has too little room, which is reported.
    EXPECT_EQ(0, none.serialize(buffer, 8, true));
    EXPECT_EQ(0, none.serialize(buffer, 2, true));
    EXPECT_EQ(std::vector<std::string>({"VoIoCmdSetTrigger(1)@54", "VoIoCmdSetTrigger@78", "VoIoT2Init(4)@1205",
                                        "VoIoT2Init(2)@1198"}),
              checks.texts());
}

TEST(VoIoT2Test, TheStatusWritesTheTriggerStatesIntoTheirItems)
{
    IoT2ModuleRig rig;
    addTriggers(rig);
    FailedChecks quiet;
    rig.make();
    // Bits 1 and 6: trigger 1's first state and trigger 2's second.
    rig.receive(9, {0x00, 0, 0, 0, 0, 0, 0x42});
    EXPECT_TRUE(rig.io.readBool(kValueBool));
    EXPECT_FALSE(rig.io.readBool(kStatus));
    EXPECT_TRUE(rig.io.readBool(kInvert));
    rig.receive(9, {0x00, 0, 0, 0, 0, 0, 0x20});
    EXPECT_FALSE(rig.io.readBool(kValueBool));
    EXPECT_TRUE(rig.io.readBool(kStatus));
    EXPECT_FALSE(rig.io.readBool(kInvert));
}

TEST(VoIoT2Test, TheTableRefusesATriggerNumberAboveThree)
{
    IoT2ModuleRig rig;
    rig.digitalOut(VoIoT2DigitalOut, 6, 300, 0);
    IoTriggerItem item;
    item.m_lTableId = 300;
    item.m_lTrigger = 4;
    FailedChecks checks;
    // The table refuses the record as it is added, so neither the lookup by pin nor a trigger
    // message built later can find it.
    rig.fsm.table.addTrigger(item);
    EXPECT_EQ(1U, checks.count());
    // The lookup needs the unit and the module as its parent, so both are filled in first;
    // otherwise a miss would prove nothing about the refused record.
    IoSignalParent parent;
    rig.fsm.table.setParentUnit(0, parent);
    rig.fsm.table.makeParent(1, 171, parent);
    IoTriggerItem found;
    EXPECT_FALSE(rig.fsm.table.findTrigger(VoIoT2DigitalOut, 6, found, parent));
    VoIoT2InitTrigger triggers(1, 171, rig.fsm.table, {0});
    EXPECT_FALSE(triggers.isConfigured(0));
}
