/*
 * Tests how SimNmtNode answers NMT commands and which state its heartbeat then reports. The first
 * test drives one node through a table of commands, while the second looks at the frame built from
 * that state before and after a start. Both build their commands with nmtCommand.
 */
#include "HelvikRig/SimNmtNode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "ZelGeneral/can/CanOpenCodes.h"

namespace {

// Being constexpr, 53 may stand in a braced list of bytes; a variable of this type would be a
// narrowing error there.
constexpr std::int32_t kNmtTestNode = 53;

// Sets only the data and the length, one byte per entry, so the list must fit into mail.data.
// {0x01, 53} gives length 2.
CanMail nmtCommand(std::initializer_list<std::uint8_t> bytes)
{
    CanMail mail;
    mail.length = 0;
    for (std::uint8_t byte : bytes) {
        mail.data[mail.length++] = byte;
    }
    return mail;
}

TEST(SimNmtNodeTest, CommandsMoveTheNodeAndItsHeartbeat)
{
    using Change = SimNmtNode::Change;
    struct Step {
        CanMail command;
        bool ready;
        Change change;
        bool running;
        std::uint8_t heartbeat;
    };
    // The steps share one node, so their order matters: the fifth expects no change only because
    // the fourth, addressed to node 0, has started it.
    const Step steps[] = {
        {nmtCommand({0x01, kNmtTestNode}), false, Change::None, false, 0x7F}, // not ready: stays
        {nmtCommand({0x01, 54}), true, Change::None, false, 0x7F},            // another node
        {nmtCommand({0x01}), true, Change::None, false, 0x7F},                // too short
        {nmtCommand({0x01, 0}), true, Change::Running, true, 5},              // every node
        {nmtCommand({0x01, kNmtTestNode}), true, Change::None, true, 5},      // runs already
        {nmtCommand({0x80, kNmtTestNode}), true, Change::PreOperational, false, 0x7F},
        {nmtCommand({0x01, kNmtTestNode}), true, Change::Running, true, 5},
    };
    SimNmtNode node;
    EXPECT_EQ(0x7F, node.heartbeatState());
    int index = 0;
    for (const Step& step : steps) {
        // Names the failing row, counted from 0, in the message.
        SCOPED_TRACE(index++);
        EXPECT_EQ(step.change, node.apply(step.command, kNmtTestNode, step.ready));
        EXPECT_EQ(step.running, node.isRunning());
        EXPECT_EQ(step.heartbeat, node.heartbeatState());
    }
}

// The frame goes from the module on its net, not broadcast: function 14
// and the one state byte.
TEST(SimNmtNodeTest, TheHeartbeatFrameCarriesTheState)
{
    SimNmtNode node;
    const CanMail frame = node.heartbeat(1, 85);
    EXPECT_EQ(1, frame.net);
    EXPECT_EQ(canopen::kHeartbeatFunction, frame.functionCode);
    EXPECT_EQ(0, frame.broadcast);
    EXPECT_EQ(85, frame.module);
    ASSERT_EQ(1, frame.length);
    EXPECT_EQ(0x7F, frame.data[0]);
    // Node 0 reaches node 53 too, so the same node now reports 5 in place of 0x7F.
    node.apply(nmtCommand({0x01, 0}), kNmtTestNode, true);
    EXPECT_EQ(5, node.heartbeat(1, 85).data[0]);
}

} // namespace
