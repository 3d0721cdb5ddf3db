// The heartbeat producer: its state byte by configuration id, and its
// heartbeats on the simulated bus, seen by a raw connection (the peer) and
// by this program's own alive receiver.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Hw/DDCanNet.h"
#include "Hw/os_shell_tasks.h"
#include "ZelGeneral/can/AliveReceiverTask.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/HeartBeatProducer.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
#include "ZelGeneral/database/Configuration.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "can/CanTestSupport.h"
#include "can/PeerBusTest.h"
#include "process/ProcessTestSupport.h"

namespace {

TEST(HeartBeatProducerStateTest, TheStateByteFollowsTheConfigurationId)
{
    cantest::Ready ready;
    HeartBeatProducer producer;
    EXPECT_EQ(0, producer.getStateByte());
    EXPECT_EQ(100u, producer.getPeriod());

    struct Case {
        std::int32_t configurationId;
        std::uint8_t state;
        std::uint32_t period;
    };
    const Case cases[] = {
        {0, 127, 100}, {1, 'A', 100}, {2, 'B', 100}, {10, 'J', 100}, {13, 'J', 100}, {-1, 'J', 100},
        {12, 127, 100}, {11, 5, 1000}, {12, 127, 1000}, {3, 'C', 1000}, {0, 127, 1000},
    };
    for (const Case& c : cases) {
        producer.followConfiguration(c.configurationId);
        EXPECT_EQ(c.state, producer.getStateByte()) << c.configurationId;
        EXPECT_EQ(c.period, producer.getPeriod()) << c.configurationId;
    }
}

// Module 10 is this program's module, node 8 on net 0.
class HeartBeatProducerTest : public cantest::PeerBusTest {
protected:
    HeartBeatProducerTest()
    {
        m_info.addNode(0, 10, 8);
        startBus(false);
        m_alive = std::make_unique<AliveReceiverTask>(m_units);
        OSH_resumeTask(m_alive->getTaskIndex());
        Configuration::setCfgId(0);
        m_producer = std::make_unique<HeartBeatProducer>(m_timing);
    }
    ~HeartBeatProducerTest() override
    {
        m_producer.reset();
        Configuration::setCfgId(0);
    }

    // Takes the peer's heartbeats until one carries the state byte; every one
    // before it must carry the previous byte.
    void expectNext(std::uint8_t previous, std::uint8_t state)
    {
        for (;;) {
            DDCanFrame frame{};
            ASSERT_TRUE(m_peer.next(frame)) << "no heartbeat with " << int(state);
            ASSERT_EQ(0x708u, frame.id);
            ASSERT_EQ(1, frame.length);
            if (frame.data[0] == state) {
                return;
            }
            ASSERT_EQ(previous, frame.data[0]) << "while waiting for " << int(state);
        }
    }

    HeartBeatTiming m_timing{0, 5, 20};
    UnitStatusCollection m_units{&ManualMicros::counter, ManualMicros::kFrequency};
    std::unique_ptr<AliveReceiverTask> m_alive;
    std::unique_ptr<HeartBeatProducer> m_producer;
};

} // namespace

TEST_F(HeartBeatProducerTest, TheHeartbeatPassesThroughTheLettersToOperational)
{
    OSH_resumeTask(m_producer->getTaskIndex());
    expectNext(0, 0);
    expectNext(0, 127);
    std::uint8_t previous = 127;
    for (std::int32_t id = 1; id <= 10; ++id) {
        const std::uint8_t letter = static_cast<std::uint8_t>('A' + id - 1);
        Configuration::setCfgId(id);
        expectNext(previous, letter);
        previous = letter;
    }
    Configuration::setCfgId(11);
    expectNext(previous, 5);
    EXPECT_EQ(m_timing.operationalPeriodMs, m_producer->getPeriod());

    // The heartbeat reaches this program's own receivers too.
    EXPECT_TRUE(proctest::waitFor([this] {
        std::uint8_t state = 0;
        m_units.getNmtState(makeUnitId(10), state);
        return state == 5;
    }));
}
