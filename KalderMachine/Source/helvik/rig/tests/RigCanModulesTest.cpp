// The swing-yoke angle encoder and the analog output module "Beck" on a
// real bus, with a raw connection playing App: the SDO requests of App's
// start-up and their answers, NMT, their own heartbeats, the integrated
// count. The timers are driven by calling onTimer with their ids (the
// first module of a test program makes the timers 1 and 2).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BusTestSupport.h"
#include "HelvikBase/HelvikModuleInfo.h"
#include "HelvikBase/Nets.h"
#include "HelvikBase/SimConf.h"
#include "HelvikRig/AnalogOutBeckhoffCustomIo.h"
#include "HelvikRig/SwingYorkAngleCustomIo.h"
#include "HelvikTestSupport.h"
#include "RigNetTest.h"
#include "TestDataBase.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/ICan.h"

namespace {

// The swing yoke: module CustHP6 (62), CAN node 3; "Beck": CustNP6 (85),
// CAN node 53.
constexpr std::int32_t kSwingYokeModule = 62;
constexpr std::int32_t kBeckModule = 85;
constexpr std::int32_t kTickTimer = 1;
constexpr std::int32_t kHeartbeatTimer = 2;

class RigCanModulesTest : public rigtest::RigNetTest {
protected:
    RigCanModulesTest()
    {
        net = openSimulatorNet(1);
        units.setActiveBooms({0});
        units.setUnits(UnitFamily::IoT2, 0, {0});
        SimConf::instance()->setMachineType(BitMask128(1));
        ItemDescriptor rotation;
        rotation.ioType = VoIoT2PWMDouble;
        rotation.signalNumber = SwingYorkAngleCustomIo::kRotationSignal;
        rotation.net = 1;
        rotation.unit = 0;
        rotation.channelCode = 0;
        rotation.tag = "Y403";
        rotation.signalName = "DERRICK_ROTATION";
        rotation.moduleText = "D101 Analog output";
        Nets::instance()->addAnalogOutput(rotation);
    }

    SimulatedAoutItem* rotationOutput()
    {
        SimulatedAoutItem* item = nullptr;
        EXPECT_TRUE(net->getOutputs().findAnalogOutputBySignalNumber(SwingYorkAngleCustomIo::kRotationSignal, item));
        return item;
    }
    // The next frame's identifier and bytes.
    std::pair<std::uint32_t, std::vector<std::uint8_t>> next()
    {
        DDCanFrame frame{};
        if (!app.next(frame)) {
            return {0, {}};
        }
        return {frame.id, bytesOf(frame)};
    }
    using Frame = std::pair<std::uint32_t, std::vector<std::uint8_t>>;

    Net* net = nullptr;
};

TEST_F(RigCanModulesTest, TheSwingYokeAnswersAppsStartUpAndBeatsWhileConfigured)
{
    helviktest::PrintedLines& printed = helviktest::PrintedLines::instance();
    EXPECT_EQ(3, getModuleNodeNumber(kSwingYokeModule, 1));
    auto* yoke = new SwingYorkAngleCustomIo(kSwingYokeModule, 1, false, "SwingYoke", "B377");
    helviktest::startDataBase();
    EXPECT_EQ((Frame{0x703, {5}}), next());
    OSH_resumeTask(yoke->getTaskIndex());

    // Not configured: no heartbeat of its own.
    yoke->onTimer(kHeartbeatTimer);
    // b: the second transmit PDO's transmission type.
    app.send(0x603, {0x22, 0x01, 0x18, 0x02, 0x01, 0x00, 0x00, 0x00});
    EXPECT_EQ((Frame{0x583, {0x60, 0x01, 0x18, 0x02, 0, 0, 0, 0}}), next());
    // a is the CANopen flavour's only: no answer; c the first PDO's id.
    app.send(0x603, {0x22, 0x02, 0x18, 0x01, 0x83, 0x02, 0x00, 0x00});
    app.send(0x603, {0x22, 0x00, 0x18, 0x01, 0x83, 0x01, 0x00, 0x80});
    EXPECT_EQ((Frame{0x583, {0x60, 0x00, 0x18, 0x01, 0, 0, 0, 0}}), next());
    // d: the heartbeat time, which configures it.
    app.send(0x603, {0x22, 0x17, 0x10, 0x00, 0xE8, 0x03});
    EXPECT_EQ((Frame{0x583, {0x60, 0x17, 0x10, 0x00, 0, 0, 0, 0}}), next());
    yoke->onTimer(kTickTimer);  // the tick sends no heartbeat
    yoke->onTimer(kHeartbeatTimer);
    EXPECT_EQ((Frame{0x703, {0x7F}}), next());

    // Started: the heartbeat's state is 5; the SYNC sends the count.
    OSH_resumeTask(net->getTaskIndex());
    app.send(0x000, {0x01, 3});
    ASSERT_TRUE(helviktest::eventually([&] { return printed.count("SwingYorkAngle m_running") == 1; }));
    yoke->onTimer(kHeartbeatTimer);
    EXPECT_EQ((Frame{0x703, {5}}), next());
    app.send(0x080);
    EXPECT_EQ((Frame{0x283, {0, 0, 0, 0}}), next());

    // e: the preset value 0.
    app.send(0x603, {0x22, 0x03, 0x60, 0x00, 0x00, 0x00, 0x00, 0x00});
    EXPECT_EQ((Frame{0x583, {0x60, 0x03, 0x60, 0x00, 0, 0, 0, 0}}), next());
    EXPECT_EQ(1, printed.count("SwingYorkAngleCustomIo reset sensor"));

    // An unknown request: no answer, not configured, so no heartbeat.
    app.send(0x603, {0x40, 0x00, 0x10, 0x00, 0, 0, 0, 0});
    app.send(0x603, {0x22, 0x01, 0x18, 0x02, 0x01, 0x00, 0x00, 0x00});
    EXPECT_EQ((Frame{0x583, {0x60, 0x01, 0x18, 0x02, 0, 0, 0, 0}}), next());
    yoke->onTimer(kHeartbeatTimer);

    // Node 0: back to pre-operational.
    app.send(0x000, {0x80, 0});
    ASSERT_TRUE(helviktest::eventually([&] { return printed.count("SwingYorkAngle m_PreOp") == 1; }));
    app.send(0x603, {0x22, 0x17, 0x10, 0x00, 0xE8, 0x03});
    EXPECT_EQ((Frame{0x583, {0x60, 0x17, 0x10, 0x00, 0, 0, 0, 0}}), next());
    yoke->onTimer(kHeartbeatTimer);
    EXPECT_EQ((Frame{0x703, {0x7F}}), next());
}

TEST_F(RigCanModulesTest, TheSwingYokeIntegratesTheRotationValve)
{
    auto* yoke = new SwingYorkAngleCustomIo(kSwingYokeModule, 1, false, "SwingYoke", "B377");
    helviktest::startDataBase();
    EXPECT_EQ((Frame{0x703, {5}}), next());
    ControlVariable* encoder = nullptr;
    ZelList<ControlVariable*> variables;
    ASSERT_TRUE(yoke->getControlVariables(variables));
    for (ControlVariable* variable : variables) {
        if (ZelString(variable->getName()) == ZelString("Encoder bit value")) {
            encoder = variable;
        }
    }
    ASSERT_NE(nullptr, encoder);

    SimulatedAoutItem* rotation = rotationOutput();
    rotation->setValue(30);
    yoke->onTimer(kTickTimer);
    EXPECT_EQ((Frame{0x283, {3, 0, 0, 0}}), next());
    yoke->onTimer(kHeartbeatTimer);  // the heartbeat tick integrates too
    EXPECT_EQ((Frame{0x283, {6, 0, 0, 0}}), next());
    // A count set while moving is overwritten by the module's own angle.
    encoder->setLong(500);
    rotation->setValue(-30);
    yoke->onTimer(kTickTimer);
    EXPECT_EQ((Frame{0x283, {3, 0, 0, 0}}), next());
    // After a standstill the count set from outside is taken.
    rotation->setValue(0);
    yoke->onTimer(kTickTimer);
    encoder->setLong(-100);
    rotation->setValue(-30);
    yoke->onTimer(kTickTimer);
    EXPECT_EQ((Frame{0x283, {0x99, 0xFF, 0xFF, 0xFF}}), next());  // -103
}

// The CANopen flavour, its mails handed over directly: the swing yoke
// answers its own requests, is configured by the first PDO's identifier and
// makes only the tick timer, so no timer of its brings a heartbeat.
TEST_F(RigCanModulesTest, TheCanOpenSwingYokeLeavesTheHeartbeatToItsTask)
{
    helviktest::PrintedLines& printed = helviktest::PrintedLines::instance();
    auto* yoke = new SwingYorkAngleCustomIo(kSwingYokeModule, 1, true, "SwingYoke", "B377");
    helviktest::startDataBase();
    EXPECT_EQ((Frame{0x703, {5}}), next());
    auto mailOf = [&](std::uint16_t function, std::vector<std::uint8_t> bytes) {
        CanMail mail(CanMailHeader(1, function, false, 3));
        mail.length = static_cast<std::uint16_t>(bytes.size());
        std::copy(bytes.begin(), bytes.end(), mail.data);
        return mail;
    };

    CanMail a = mailOf(12, {0x22, 0x02, 0x18, 0x01, 0x83, 0x02, 0x00, 0x00});
    yoke->handleCanMail(a);
    EXPECT_EQ((Frame{0x583, {0x60, 0x02, 0x18, 0x01, 0, 0, 0, 0}}), next());
    // b is the other flavour's only; c configures this one.
    CanMail b = mailOf(12, {0x22, 0x01, 0x18, 0x02, 0x01, 0x00, 0x00, 0x00});
    yoke->handleCanMail(b);
    CanMail c = mailOf(12, {0x22, 0x00, 0x18, 0x01, 0x83, 0x01, 0x00, 0x80});
    yoke->handleCanMail(c);
    EXPECT_EQ((Frame{0x583, {0x60, 0x00, 0x18, 0x01, 0, 0, 0, 0}}), next());
    yoke->onTimer(kTickTimer);
    yoke->onTimer(kHeartbeatTimer);

    yoke->onNmt(mailOf(0, {0x01, 3}));
    EXPECT_EQ(1, printed.count("SwingYorkAngle m_running"));
    yoke->onSync();
    EXPECT_EQ((Frame{0x283, {0, 0, 0, 0}}), next());
}

TEST_F(RigCanModulesTest, BeckNeverAnswersAndBeatsWithItsState)
{
    helviktest::PrintedLines& printed = helviktest::PrintedLines::instance();
    EXPECT_EQ(53, getModuleNodeNumber(kBeckModule, 1));
    auto* beck = new AnalogOutBeckhoffCustomIo(kBeckModule, 1, false, "Beck", "D177");
    helviktest::startDataBase();
    EXPECT_EQ((Frame{0x735, {5}}), next());
    EXPECT_EQ(1, printed.count("Beck start"));
    EXPECT_EQ(1, printed.count("beck !canopen"));
    OSH_resumeTask(beck->getTaskIndex());

    app.send(0x635, {0x22, 0x00, 0x18, 0x02, 0x01, 0, 0, 0});
    ASSERT_TRUE(helviktest::eventually([&] { return printed.count("AnalogOutBeckhoffCustomIo init") == 1; }));
    beck->onTimer(kTickTimer);
    beck->onTimer(kHeartbeatTimer);
    EXPECT_EQ((Frame{0x735, {0x7F}}), next());

    OSH_resumeTask(net->getTaskIndex());
    app.send(0x000, {0x01, 53});
    ASSERT_TRUE(helviktest::eventually([&] { return printed.count("Beckhoff m_running") == 1; }));
    beck->onTimer(kHeartbeatTimer);
    EXPECT_EQ((Frame{0x735, {5}}), next());
    app.send(0x000, {0x80, 0});
    ASSERT_TRUE(helviktest::eventually([&] { return printed.count("Beckhoff m_PreOp") == 1; }));
    beck->onTimer(kHeartbeatTimer);
    EXPECT_EQ((Frame{0x735, {0x7F}}), next());
}

} // namespace
