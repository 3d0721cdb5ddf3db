// The alive receiver over the simulated bus: a raw connection (the peer)
// plays the units, whose heartbeats reach a collection on a manual clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Hw/os_shell_tasks.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/AliveReceiverTask.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
#include "ZelGeneral/can/UnitWatchdog.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "can/CanTestSupport.h"
#include "can/PeerBusTest.h"
#include "process/ProcessTestSupport.h"

namespace {

constexpr std::uint32_t kHeartbeatId = 0x700;

// Net 0 nodes: module 5 -> 0x21, module 7 -> 0x22.
class AliveReceiverTaskTest : public cantest::PeerBusTest {
protected:
    AliveReceiverTaskTest()
    {
        m_info.addNode(0, 5, 0x21);
        m_info.addNode(0, 7, 0x22);
        startBus(false);
        m_task = std::make_unique<AliveReceiverTask>(m_units);
        OSH_resumeTask(m_task->getTaskIndex());
        // The task registers when it starts: heartbeats count from then on.
        // Heartbeats sent before one got through may still be queued; the
        // last one is sent after them, so once it is seen none is left.
        EXPECT_TRUE(proctest::waitFor([this] {
            m_peer.send(kHeartbeatId + 0x21, {0x7E});
            return state(makeUnitId(5)) == 0x7E;
        }));
        m_peer.send(kHeartbeatId + 0x21, {0x7F});
        EXPECT_TRUE(proctest::waitFor([this] { return state(makeUnitId(5)) == 0x7F; }));
    }

    std::uint8_t state(std::int32_t unit)
    {
        std::uint8_t nmtState = 0;
        m_units.getNmtState(unit, nmtState);
        return nmtState;
    }

    UnitStatusCollection m_units{&ManualMicros::counter, ManualMicros::kFrequency};
    std::unique_ptr<AliveReceiverTask> m_task;
};

} // namespace

TEST_F(AliveReceiverTaskTest, HeartbeatsOfModulesAndSubUnitsSetTheirUnits)
{
    EXPECT_EQ(300, OSH_getMailboxSize(m_task->getMailbox()));
    // The toggle bit of a module's heartbeat is no part of its state.
    m_peer.send(kHeartbeatId + 0x21, {0x85});
    EXPECT_TRUE(proctest::waitFor([this] { return state(makeUnitId(5)) == 5; }));

    // A sub-unit's heartbeat carries the state (all of its byte) and the
    // sub-unit's number.
    m_peer.send(kHeartbeatId + 0x22, {0x85, 0x02});
    EXPECT_TRUE(proctest::waitFor([this] { return state(makeUnitId(2, 7)) == 0x85; }));
    EXPECT_EQ(UnitStatusCollection::kUnknownNmtState, state(makeUnitId(7)));
}

TEST_F(AliveReceiverTaskTest, AHeartbeatOfAnotherLengthIsSkipped)
{
    FailedChecks checks;
    m_peer.send(kHeartbeatId + 0x21, {0x05, 0x02, 0x00});
    m_peer.send(kHeartbeatId + 0x21, {});
    EXPECT_TRUE(proctest::waitFor([&] { return checks.contains("AliveReceiverTask@53"); }));
    m_peer.send(kHeartbeatId + 0x22, {0x04});
    EXPECT_TRUE(proctest::waitFor([this] { return state(makeUnitId(7)) == 4; }));
    EXPECT_EQ(0x7F, state(makeUnitId(5)));
    EXPECT_EQ(UnitStatusCollection::kUnknownNmtState, state(makeUnitId(2, 5)));
}

TEST_F(AliveReceiverTaskTest, AModuleWhoseHeartbeatsStopIsAliveAgainWithTheNext)
{
    ManualMicros::passMs(UnitWatchdog::kDefaultTimeoutMs);
    EXPECT_FALSE(m_units.isAlive(makeUnitId(5)));
    m_peer.send(kHeartbeatId + 0x21, {0x05});
    EXPECT_TRUE(proctest::waitFor([this] { return m_units.isAlive(makeUnitId(5)); }));
    EXPECT_EQ(5, state(makeUnitId(5)));
}
