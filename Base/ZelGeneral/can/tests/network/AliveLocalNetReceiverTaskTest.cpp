// The alive relay: the message that repeats a heartbeat of the local net, as
// a table, and the relay itself on the simulated bus, where a raw peer sends
// the heartbeat on net 1 and sees its repetition on net 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Hw/os_shell_tasks.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/network/AliveLocalNetReceiverTask.h"
#include "can/CanTestSupport.h"
#include "can/PeerBusTest.h"

using zel::network::AliveLocalNetReceiverTask;

namespace {

TEST(AliveLocalNetRelayTest, TheRelayCarriesTheStateWithoutToggleBitAndTheSendersNode)
{
    struct Case {
        std::int32_t module;
        std::uint8_t state;
        std::uint8_t relayedState;
        std::uint8_t relayedModule;
    };
    const Case cases[] = {
        {5, 0x85, 0x05, 0x05}, {5, 0x05, 0x05, 0x05}, {127, 0x7F, 0x7F, 0x7F}, {0x123, 0x80, 0x00, 0x23},
    };
    for (const Case& c : cases) {
        CanMail heartbeat(CanMailHeader(1, 14, false, c.module));
        heartbeat.length = 1;
        heartbeat.data[0] = c.state;
        const CanMail relay = AliveLocalNetReceiverTask::relayOf(heartbeat, 10);
        EXPECT_EQ(relay.net, 0u);
        EXPECT_EQ(relay.functionCode, 14u);
        EXPECT_FALSE(relay.isBroadcast());
        EXPECT_EQ(relay.module, 10);
        ASSERT_EQ(relay.length, 2u);
        EXPECT_EQ(relay.data[0], c.relayedState) << c.module;
        EXPECT_EQ(relay.data[1], c.relayedModule) << c.module;
    }
}

// Module 10 is this program's module, node 8 on net 0; module 5 is node 5
// of net 1. Both nets and the peer share one bus.
class AliveLocalNetRelayBusTest : public cantest::PeerBusTest {
protected:
    AliveLocalNetRelayBusTest()
    {
        m_info.addNode(0, 10, 8);
        m_info.addNode(1, 5, 5);
        startBus(true);
        m_relay = std::make_unique<AliveLocalNetReceiverTask>();
        OSH_resumeTask(m_relay->getTaskIndex());
    }

    std::unique_ptr<AliveLocalNetReceiverTask> m_relay;
};

} // namespace

TEST_F(AliveLocalNetRelayBusTest, AHeartbeatOfTheLocalNetGoesOutOnTheMachineNetUnderTheOwnNode)
{
    // Until the task has registered, a heartbeat finds no receiver: repeat
    // it until the relay answers.
    DDCanFrame frame{};
    bool relayed = false;
    for (int attempt = 0; attempt < 50 && !relayed; ++attempt) {
        m_peer.send(0x705, {0x85});
        while (m_peer.next(frame, 100)) {
            if (frame.id == 0x708) {
                relayed = true;
                break;
            }
        }
    }
    ASSERT_TRUE(relayed);
    ASSERT_EQ(frame.length, 2);
    EXPECT_EQ(frame.data[0], 0x05);
    EXPECT_EQ(frame.data[1], 0x05);
}
