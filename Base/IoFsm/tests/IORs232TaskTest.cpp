/*
 * Runs IORs232Task on a scripted line and checks the bytes it writes, the packets it hands on and
 * how it waits. SerialRig ties the parts together: the task reads from the line, its receiver
 * collects packets, and its wait function notes the milliseconds instead of sleeping. Each
 * receiveOnce() uses up the next scripted read, so the order of the script is the order of events.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "IoFsm/IORs232Task.h"
#include "IoFsmTest/WrittenLine.h"
#include "ZelBasicTest/FailedChecks.h"
#include "process/ProcessTestSupport.h"

namespace {

typedef std::vector<std::uint8_t> Bytes;

// A line that gives its scripted reads (an empty one reads nothing, a
// missing one is an error) and keeps what is written (frames) and the
// waits asked.
class ScriptedLine : public fsmtest::WrittenLine {
public:
    std::int32_t readTimeout(void* buffer, std::int32_t count, std::uint32_t milliseconds) override
    {
        // Noted before the script is looked at, so a read that ends in an error is recorded too.
        timeouts.push_back(milliseconds);
        if (reads.empty()) {
            return -1;
        }
        Bytes& next = reads.front();
        // An empty entry gives n = 0: nothing is copied, the entry is dropped and the caller sees
        // a silent line.
        const std::int32_t n = std::min<std::int32_t>(count, static_cast<std::int32_t>(next.size()));
        std::copy(next.begin(), next.begin() + n, static_cast<std::uint8_t*>(buffer));
        next.erase(next.begin(), next.begin() + n);
        // The wait for the first byte leaves the rest of the read for the
        // read without a time-out.
        if (next.empty() || milliseconds == 0) {
            reads.pop_front();
        }
        return n;
    }

    std::deque<Bytes> reads;
    std::vector<std::uint32_t> timeouts;
};

struct SerialRig {
    // The comma expression runs ensureShell() before the task is constructed and still passes line
    // as the argument.
    SerialRig() : task((proctest::ensureShell(), line), [this](std::uint32_t ms) { waits.push_back(ms); })
    {
        task.setReceiver([this](const VoIoDccmPacket& packet) {
            // The type goes in front of the data, so type 0x04 with data 1, 2, 3 is kept as 04 01
            // 02 03.
            Bytes bytes(1, packet.type);
            bytes.insert(bytes.end(), packet.data, packet.data + packet.length);
            packets.push_back(bytes);
        });
    }
    // line, waits and packets stand before task because the task and its callbacks use them; they
    // are built earlier and destroyed later.
    ScriptedLine line;
    std::vector<std::uint32_t> waits;
    std::vector<Bytes> packets;
    IORs232Task task;
};

TEST(IORs232TaskTest, SendFramesThePacketAndRefusesWhatDoesNotFit)
{
    SerialRig rig;
    const std::uint8_t init[] = {0x2B, 0x00, 0x10, 0x64};
    rig.task.send(0x01, init, 4);
    rig.task.send(0x80, nullptr, 0);
    // 0x01 starts a frame and 0x17 ends it. Type 0x01 and the data bytes 0x2B and 0x10 each get a
    // 0x10 in front, while 0x00 and 0x64 go out as they are.
    EXPECT_EQ(std::vector<Bytes>({{0x01, 0x10, 0x01, 0x10, 0x2B, 0x00, 0x10, 0x10, 0x64, 0x17}, {0x01, 0x80, 0x17}}),
              rig.line.frames);

    FailedChecks checks;
    const std::uint8_t markers[16] = {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10,
                                      0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10};
    rig.task.send(0x05, markers, 16);
    // One byte fewer is refused by a different check: 15 bytes of 0x10 would double to 30 on the
    // line.
    rig.task.send(0x05, markers, 15);
    EXPECT_EQ(std::vector<std::string>({"IORs232Task(16)@112", "IORs232Task(15)@107"}), checks.texts());
    // Still the two frames from above, so a refused packet writes no part of itself.
    EXPECT_EQ(2U, rig.line.frames.size());
}

TEST(IORs232TaskTest, PacketsOfEveryReadGoToTheReceiverInOrder)
{
    SerialRig rig;
    // The first packet is split over both reads, with 10 01 standing for the data byte 01. The
    // task must keep the begun packet between two calls; the second read ends it and holds a whole
    // one, type 0x80 without data.
    rig.line.reads = {{0x01, 0x04, 0x10, 0x01}, {0x02, 0x03, 0x17, 0x01, 0x80, 0x17}};
    rig.task.receiveOnce();
    EXPECT_TRUE(rig.packets.empty());
    rig.task.receiveOnce();
    EXPECT_EQ(std::vector<Bytes>({{0x04, 0x01, 0x02, 0x03}, {0x80}}), rig.packets);
    EXPECT_EQ(std::vector<std::uint32_t>({IORs232Task::kLineWaitMs, 0, IORs232Task::kLineWaitMs, 0}),
              rig.line.timeouts);
    EXPECT_TRUE(rig.waits.empty());
}

TEST(IORs232TaskTest, ASilentLineIsWaitedOnAndALineInErrorPausesTheTask)
{
    SerialRig rig;
    rig.line.reads = {Bytes()};
    rig.task.receiveOnce();
    EXPECT_EQ(std::vector<std::uint32_t>({IORs232Task::kLineWaitMs}), rig.line.timeouts);
    EXPECT_TRUE(rig.waits.empty());
    // The script is used up, so this read returns -1 and the task pauses through its wait
    // function.
    rig.task.receiveOnce();
    EXPECT_EQ(std::vector<std::uint32_t>({IORs232Task::kLineWaitMs}), rig.waits);
    EXPECT_TRUE(rig.packets.empty());
}

} // namespace
