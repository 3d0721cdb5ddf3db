// The emergency receiver over the simulated bus: a raw connection (the
// peer) plays the units that send emergency frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Hw/os_shell_tasks.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/EmergencyReceiver.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
#include "can/CanTestSupport.h"
#include "can/PeerBusTest.h"
#include "process/ProcessTestSupport.h"

namespace {

constexpr std::uint32_t kEmergencyId = 0x080;

// Net 0 nodes: module 5 -> 0x21, module 30 -> 0x23; only module 5 is
// registered.
class EmergencyReceiverTest : public cantest::PeerBusTest {
protected:
    EmergencyReceiverTest()
    {
        m_info.addNode(0, 5, 0x21);
        m_info.addNode(0, 30, 0x23);
        startBus(false);
        m_receiver = std::make_unique<EmergencyReceiver>(m_units);
        m_receiver->registerModules({5});
        OSH_resumeTask(m_receiver->getTaskIndex());
    }

    UnitStatusCollection m_units;
    std::unique_ptr<EmergencyReceiver> m_receiver;
    const std::int32_t m_unit = makeUnitId(5);
};

} // namespace

TEST_F(EmergencyReceiverTest, AnErrorIsActiveFromItsFrameUntilItsClearing)
{
    EXPECT_EQ(100, OSH_getMailboxSize(m_receiver->getMailbox()));
    FailedChecks checks;
    m_peer.send(kEmergencyId + 0x21, {0x10, 0x23, 0x00, 0x01, 0, 0, 0, 0});
    EXPECT_TRUE(proctest::waitFor([this] { return m_units.hasEmergencyError(m_unit); }));

    m_peer.send(kEmergencyId + 0x21, {0x10, 0x23, 0x00, 0x01, 0, 0, 0, 0});
    EXPECT_TRUE(proctest::waitFor([&] { return checks.contains("EmergencyErrorCollection@32"); }));
    m_peer.send(kEmergencyId + 0x21, {0x10, 0x23, 0x00, 0x00, 0, 0, 0, 0});
    EXPECT_TRUE(proctest::waitFor([this] { return !m_units.hasEmergencyError(m_unit); }));
}

TEST_F(EmergencyReceiverTest, ShortFramesAndUnregisteredModulesRecordNothing)
{
    FailedChecks checks;
    m_peer.send(kEmergencyId + 0x21, {0x10, 0x23, 0x00, 0x01});
    EXPECT_TRUE(proctest::waitFor([&] { return checks.contains("EmergencyError@37"); }));
    EXPECT_FALSE(m_units.hasEmergencyError(m_unit));

    // The bus keeps the order: once module 5's error is in, module 30's
    // frame has long been dropped.
    m_peer.send(kEmergencyId + 0x23, {0x00, 0x10, 0x00, 0x01, 0, 0, 0, 0});
    m_peer.send(kEmergencyId + 0x21, {0x00, 0x10, 0x00, 0x01, 0, 0, 0, 0});
    EXPECT_TRUE(proctest::waitFor([this] { return m_units.hasEmergencyError(m_unit); }));
    EXPECT_FALSE(m_units.hasEmergencyError(makeUnitId(30)));
    EXPECT_FALSE(checks.contains("EmergencyErrorCollection"));
}
