/*
 * Runs VoIoDccm against a recorded serial line and a test database. Packets go in through
 * onSerialPacket(), frames come out in line.frames, and decoded values, status and feedback are
 * read back from the database items. A cycle begins with startCycle(), which clears the input
 * state and settles the feedback of the cycle before; the packets and writeOutputs() follow. The
 * last test puts the module inside the state machine, which decides when input packets reach it.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "IoFsm/IORs232Task.h"
#include "IoFsm/VoIoDccm.h"
#include "IoFsmTest/IoFsmTestSupport.h"
#include "IoFsmTest/IoItemTestSupport.h"
#include "IoFsmTest/WrittenLine.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

using namespace fsmtest;
using namespace iotest;
typedef std::vector<std::uint8_t> Bytes;


// The serial unit (module 3) over the state machine fixture's I/O table and
// the items' test database with the serial status item.
class DccmRig : public IIoModuleOwner {
public:
    // The comma expression runs ensureShell() before the serial task is constructed and then
    // passes line on as the argument. The empty function ignores the value the task hands it.
    DccmRig() : serial((proctest::ensureShell(), line), [](std::uint32_t) {})
    {
        ModuleInfoProvider::instance()->setModuleInfo(&fsm.info);
        fsm.table.setMachineType(BitMask128(1));
        io.table.addItem(
            DataBaseTableItem(-96, "DBI_SERIAL_DCCM_STATUS_PART", DB_KIND_DWORD, 1, 0, 1, 0.0, 0.0, 4294967295.0, 0,
                              nullptr, -1));
        // The old database is destroyed before the new one is built, and the new one comes after
        // the status row so that it knows that row. It starts without the outputs, so they are
        // registered again by id; io.outputs keeps owning them.
        io.db.reset();
        io.db = std::make_unique<IoTestDataBase>(&io.table, &io.nvRam);
        for (const auto& output : io.outputs) {
            io.db->clocked[output->getId()] = output.get();
        }
    }

    ProcessIdent getProcessIdent() const override { return io.process; }
    void postToSelf(const Message&) override {}
    void canSend(const CanMail&) override {}

    void point(IoType type, std::int32_t channel, std::int32_t tableId)
    {
        fsm.table.addPoint(pointEverywhere(type, tableId, 0, kModule % 10, channel, "DX"));
    }
    void digitalIn(IoType type, std::int32_t channel, std::int32_t element)
    {
        // The table id 500 + channel ties the I/O point to its input record, channel 135 giving
        // 635 in both calls. Different channels therefore never share a record.
        point(type, channel, 500 + channel);
        fsm.table.addDigitalInput(500 + channel, kRawBool, -1, -1, kStatus, element);
    }
    void analogIn(std::int32_t channel, std::int32_t element)
    {
        point(VoIoDccmAnalogIn, channel, 500 + channel);
        fsm.table.addAnalogInput(500 + channel, kRawLong, -1, -1, -1, kStatus, -1, element);
    }
    void output(std::int32_t channel, std::int32_t element)
    {
        point(VoIoDccmDigitalOut, channel, 500 + channel);
        fsm.table.addOutput(500 + channel, kOutBool, kFeedback, element, -1);
    }
    VoIoDccm& make()
    {
        module = std::make_unique<VoIoDccm>(this, 0, kModule, serial, fsm.table, io.access());
        return *module;
    }
    // Hands the packet straight to the module, past the serial task and its framing. The length is
    // taken from data, which must fit into the packet's array; a wrong length is how the short
    // packet cases are made.
    void receive(std::uint8_t type, const Bytes& data)
    {
        VoIoDccmPacket packet;
        packet.type = type;
        packet.length = static_cast<std::uint8_t>(data.size());
        std::copy(data.begin(), data.end(), packet.data);
        module->onSerialPacket(packet);
    }
    std::uint32_t status()
    {
        std::uint32_t value = 0;
        int error = 0;
        io.db->getDWord(value, DataBaseIdent(-96, -1, 0), error);
        return value;
    }

    static constexpr std::int32_t kModule = 3;
    FsmFixture fsm;
    IoItemFixture io;
    // Declared before serial, which is constructed with it. The module comes last, so it is
    // destroyed before the serial task and the tables it was given.
    WrittenLine line;
    IORs232Task serial;
    std::unique_ptr<VoIoDccm> module;
};

TEST(VoIoDccmTest, InitSendsTheNpnFlagsAndInitValueAndPollAsksForTheInputs)
{
    DccmRig rig;
    rig.digitalIn(VoIoDccmDigitalInNPN, 135, 0);
    rig.digitalIn(VoIoDccmDigitalInPNP, 136, 1);
    rig.digitalIn(VoIoDccmDigitalInNPN, 153, 2);
    IoDccmInitItem record;
    record.m_lModule = DccmRig::kModule;
    record.m_lValue = 0x2B;
    rig.fsm.table.initRecords().add(record);
    VoIoDccm& module = rig.make();
    module.init();
    module.poll();
    // Without escapes the init frame is type 0x01 with the data 01 00 02 2B. Channel 135 sets bit
    // 0 of the three flag bytes and channel 153 bit 17, the PNP channel 136 sets none, and the
    // record's value 0x2B is the last byte. The second frame is the poll.
    EXPECT_EQ(std::vector<Bytes>({{0x01, 0x10, 0x01, 0x10, 0x01, 0x00, 0x02, 0x10, 0x2B, 0x17}, {0x01, 0x80, 0x17}}),
              rig.line.frames);
}

TEST(VoIoDccmTest, InputPacketsAreDecodedIntoTheItemsWithTheirStatus)
{
    DccmRig rig;
    rig.digitalIn(VoIoDccmDigitalInPNP, 135, 0);
    rig.digitalIn(VoIoDccmDigitalInPNP, 151, 1);
    rig.digitalIn(VoIoDccmDigitalInPNP, 153, 2);
    rig.digitalIn(VoIoDccmDigitalInPNP, 136, 3);
    rig.analogIn(155, 0);
    rig.analogIn(160, 1);
    VoIoDccm& module = rig.make();
    module.startCycle();
    // Bits 0, 15 and 17 are set, and the channels 135, 151 and 153 read true. The inputs are not
    // complete yet because analog channels are configured too and their packet is still to come.
    rig.receive(0x04, {0x01, 0x80, 0x02});
    EXPECT_FALSE(module.isInputComplete());
    EXPECT_EQ(std::vector<bool>({true, true, true, false}),
              std::vector<bool>({rig.io.readBool(kRawBool, 0), rig.io.readBool(kRawBool, 1),
                                 rig.io.readBool(kRawBool, 2), rig.io.readBool(kRawBool, 3)}));
    rig.receive(0x03, {0x10, 0x20, 0x30, 0x40, 0x50, 0x60, 0xE4, 0x0B});
    EXPECT_TRUE(module.isInputComplete());
    // The first six bytes are the low parts and the last two hold two high bits per input, lowest
    // input first. 0xE4 is 3, 2, 1, 0 from the top, so input 1 is 0x120; 0x0B gives 3 to input 4
    // and 2 to input 5, hence 0x350 and 0x260.
    const std::vector<std::int32_t> expected = {0x010, 0x120, 0x230, 0x340, 0x350, 0x260};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(expected[static_cast<std::size_t>(i)], module.getAnalogInputs().getRaw(i)) << i;
    }
    EXPECT_EQ(0x010, rig.io.readLong(kRawLong, 0));
    EXPECT_EQ(0x260, rig.io.readLong(kRawLong, 1));
    EXPECT_TRUE(rig.io.readBool(kStatus, 0));
    module.startCycle();
    EXPECT_FALSE(module.isInputComplete());
    EXPECT_FALSE(rig.io.readBool(kStatus, 0));
}

TEST(VoIoDccmTest, StatusAndShortPacketsAndOtherTypes)
{
    DccmRig rig;
    VoIoDccm& module = rig.make();
    rig.receive(0x02, {0x01, 0x02, 0x03, 0xFF, 0x00, 0x00});
    // The first four data bytes form a little-endian value whose top bit is masked off, so 0xFF in
    // the fourth byte arrives as 0x7F.
    EXPECT_EQ(0x7F030201U, rig.status());
    EXPECT_TRUE(module.isInputComplete()) << "nothing configured";

    struct Case {
        std::uint8_t type;
        Bytes data;
        const char* report;
    };
    // Each length is one short of what its type needs, and the report carries that length. The
    // last case is an unknown type, where the report carries the type instead.
    const Case cases[] = {{0x02, {1, 2, 3, 4, 5}, "VoIoDccmStatus(5)@34"},
                          {0x03, {1, 2, 3, 4, 5, 6, 7}, "VoIoDccmAIn(7)@47"},
                          {0x04, {1, 2}, "VoIoDccmDigIn(2)@50"},
                          {0x06, {1}, "VoIoDccm(6)@68"}};
    for (const Case& c : cases) {
        FailedChecks checks;
        rig.receive(c.type, c.data);
        EXPECT_EQ(std::vector<std::string>({c.report}), checks.texts());
    }
    EXPECT_EQ(0x7F030201U, rig.status());
}

TEST(VoIoDccmTest, OutputsAreSentAndTheirFeedbackFollowsTheStatusFaults)
{
    DccmRig rig;
    rig.output(154, 1);
    VoIoDccm& module = rig.make();
    rig.io.output(kOutBool).setBool(true, 1, false, false);
    module.startCycle();
    module.writeOutputs();
    // Channel 154 is output 2, so it sets bit 1 of the single data byte of packet type 0x05.
    EXPECT_EQ(std::vector<Bytes>({{0x01, 0x05, 0x02, 0x17}}), rig.line.frames);
    // Feedback is settled at the start of the next cycle: the output was sent in the cycle before
    // and no fault has been received, so it is true.
    module.startCycle();
    EXPECT_TRUE(rig.io.readBool(kFeedback, 1));
    // Bit 20 is a fault of output 1 (channel 144, not configured here);
    // bit 23 one of output 2.
    rig.receive(0x02, {0x00, 0x00, 0x10, 0x00, 0x00, 0x00});
    module.writeOutputs();
    module.startCycle();
    EXPECT_TRUE(rig.io.readBool(kFeedback, 1));
    rig.receive(0x02, {0x00, 0x00, 0x80, 0x00, 0x00, 0x00});
    module.writeOutputs();
    module.startCycle();
    EXPECT_FALSE(rig.io.readBool(kFeedback, 1));
    // Not written in the previous cycle.
    rig.receive(0x02, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    module.startCycle();
    EXPECT_FALSE(rig.io.readBool(kFeedback, 1));
}

TEST(VoIoDccmTest, TheStateMachineHandsInputPacketsOnOnlyInTheReadWindow)
{
    DccmRig rig;
    rig.digitalIn(VoIoDccmDigitalInPNP, 135, 0);
    IOFSM& fsm = rig.fsm.make();
    rig.fsm.setup.master = true;
    fsm.setSerialModule(std::make_unique<VoIoDccm>(&rig, 0, DccmRig::kModule, rig.serial, rig.fsm.table,
                                                   rig.io.access()));
    FailedChecks checks;
    // The state machine takes a single serial module; a second one gives a report.
    fsm.setSerialModule(std::make_unique<VoIoDccm>(&rig, 0, DccmRig::kModule, rig.serial, rig.fsm.table,
                                                   rig.io.access()));
    EXPECT_EQ(1U, checks.count());
    rig.fsm.toIdle();
    ASSERT_EQ(1U, rig.line.frames.size()) << "init";
    VoIoDccmPacket digital;
    digital.type = 0x04;
    digital.length = 3;
    digital.data[0] = 1;
    // The machine is idle here, so the digital packet is dropped while the status packet below is
    // still taken. The same digital packet is accepted once expire() has brought the machine into
    // its read state.
    fsm.onSerialPacket(digital);
    EXPECT_FALSE(rig.io.readBool(kRawBool, 0)) << "outside the read window";
    VoIoDccmPacket status;
    status.type = 0x02;
    status.length = 6;
    status.data[0] = 9;
    fsm.onSerialPacket(status);
    EXPECT_EQ(9U, rig.status());
    rig.fsm.expire();
    EXPECT_STREQ("IOReadState", fsm.getStateName());
    EXPECT_EQ(Bytes({0x01, 0x80, 0x17}), rig.line.frames.back()) << "the cycle's poll";
    fsm.onSerialPacket(digital);
    EXPECT_TRUE(rig.io.readBool(kRawBool, 0));
}

} // namespace
