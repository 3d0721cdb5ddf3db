/*
 * Checks the serial port object and its line settings message against literal CAN bytes. A test
 * first binds a channel in the rig's table, then builds the port from that table; received frames
 * go in through unpack(), and frames the port sends are caught in the rig's sent list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "IoFsm/VoDecT2SCom.h"
#include "IoFsmTest/IoFsmTestSupport.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

using namespace fsmtest;
typedef std::vector<std::uint8_t> Bytes;

// The ports of decoder module 160 (net 0); a serial entry binds a channel.
class SComRig : public IIoModuleOwner {
public:
    ProcessIdent getProcessIdent() const override { return ProcessIdent(-11); }
    void postToSelf(const Message&) override {}
    // Copies the bytes out of the mail, so a frame can still be compared after the call that sent
    // it has returned.
    void canSend(const CanMail& mail) override { sent.emplace_back(mail.data, mail.data + mail.length); }

    // The point and the serial entry share the number 600 + channel, which ties the line settings
    // to the channel.
    void bind(std::int32_t channel, std::int32_t baud, std::int32_t stopBits, std::int32_t option, std::int32_t time)
    {
        FailedChecks platformLine;
        fsm.table.addPoint(pointEverywhere(VoDecT2SComType, 600 + channel, 0, 0, channel, "S1"));
        fsm.table.addSerialChannel(600 + channel, 17, baud, stopBits, option, time);
    }

    FsmFixture fsm;
    std::vector<Bytes> sent;
};

// Runs one frame through both steps of reception, serialize() in the reading direction (false) and
// then update(). The frame is taken by value because serialize() wants a writable pointer.
void unpack(VoDecT2SCom& port, Bytes frame)
{
    port.serialize(frame.data(), static_cast<long>(frame.size()), false);
    port.update();
}

TEST(VoDecT2SComTest, ReceivedBytesAreQueuedInOrderAndBadCountsDropped)
{
    SComRig rig;
    rig.bind(43, 1200, 1, 1, 0);
    VoDecT2SCom port(&rig, 0, 160, 43, rig.fsm.table);
    ASSERT_TRUE(port.isBound());
    EXPECT_EQ(0, port.getPort());
    unpack(port, {0x10, 0x41});
    // The high four bits of byte 0 are the count: 0x30 announces three bytes, so the trailing 0x99
    // is not queued.
    unpack(port, {0x30, 0x01, 0x02, 0x03, 0x99});
    FailedChecks checks;
    // Counts 8 and 0 lie outside the 1 to 7 bytes a frame can carry; the check text shows byte 0
    // in decimal, 0x80 as 128.
    unpack(port, {0x80, 0x07});
    unpack(port, {0x00, 0x07});
    EXPECT_EQ(std::vector<std::string>({"VoDecT2SCom(128)@67", "VoDecT2SCom(0)@67"}), checks.texts());
    std::uint8_t buffer[8] = {};
    ASSERT_EQ(4, port.readAvailable(buffer, 8));
    EXPECT_EQ(Bytes({0x41, 0x01, 0x02, 0x03}), Bytes(buffer, buffer + 4));
    EXPECT_EQ(0, port.readAvailable(buffer, 8));
}

TEST(VoDecT2SComTest, WritesAreCutIntoFramesOfSevenBytes)
{
    SComRig rig;
    rig.bind(42, 1200, 1, 1, 0);
    VoDecT2SCom port(&rig, 0, 160, 42, rig.fsm.table);
    const std::uint8_t data[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(10, port.write(data, 10));
    EXPECT_EQ(std::vector<Bytes>({{0x71, 0, 1, 2, 3, 4, 5, 6}, {0x31, 7, 8, 9}}), rig.sent);
    rig.sent.clear();
    // With so short a limit the second frame may or may not go out, so just the first seven bytes
    // are certain.
    EXPECT_GE(port.writeTimed(data, 10, 1), 7);
    EXPECT_EQ(Bytes({0x71, 0, 1, 2, 3, 4, 5, 6}), rig.sent.front());
}

TEST(VoDecT2SComTest, AnUnboundPortSendsNothingAndAnswersFailure)
{
    SComRig rig;
    VoDecT2SCom port(&rig, 0, 160, 43, rig.fsm.table);
    EXPECT_FALSE(port.isBound());
    const std::uint8_t data[3] = {1, 2, 3};
    EXPECT_EQ(0, port.write(data, 3));
    EXPECT_EQ(0, port.writeTimed(data, 3, 100));
    EXPECT_TRUE(rig.sent.empty());
    unpack(port, {0x10, 0x41});
    std::uint8_t buffer[4] = {};
    EXPECT_EQ(0, port.readAvailable(buffer, 4));
}

TEST(VoDecT2SComTest, ATimedReadGivesWhatCameInTime)
{
    SComRig rig;
    rig.bind(43, 1200, 1, 1, 0);
    VoDecT2SCom port(&rig, 0, 160, 43, rig.fsm.table);
    unpack(port, {0x30, 0x0A, 0x0B, 0x0C});
    std::uint8_t buffer[5] = {};
    // Five bytes are asked for and three are queued: the read returns the short count instead of
    // failing.
    EXPECT_EQ(3, port.read(buffer, 5, 50));
    EXPECT_EQ(Bytes({0x0A, 0x0B, 0x0C}), Bytes(buffer, buffer + 3));
}

TEST(VoDecT2SComTest, TheLineSettingsMessageOfABoundPort)
{
    SComRig rig;
    rig.bind(42, 9600, 2, 1, 250);
    VoDecT2InitSCom bound(0, 160, 42, rig.fsm.table);
    VoDecT2InitSCom unbound(0, 160, 43, rig.fsm.table);
    unsigned char buffer[8] = {};
    ASSERT_EQ(5, bound.serialize(buffer, 8, true));
    // The last byte is the time in tens: 250 gives 25, which is 0x19.
    EXPECT_EQ(Bytes({0x05, 0x03, 0x01, 0x01, 0x19}), Bytes(buffer, buffer + 5));
    EXPECT_EQ(0, unbound.serialize(buffer, 8, true));
    FailedChecks checks;
    // Four bytes cannot hold the five-byte message, and the reading direction is refused as well;
    // both answer 0 with a failed check.
    EXPECT_EQ(0, bound.serialize(buffer, 4, true));
    EXPECT_EQ(0, bound.serialize(buffer, 8, false));
    EXPECT_EQ(std::vector<std::string>({"VoDecT2Init(4)@639", "VoDecT2Init@665"}), checks.texts());
}

} // namespace
