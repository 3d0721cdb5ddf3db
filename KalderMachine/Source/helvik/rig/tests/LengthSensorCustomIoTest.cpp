// The length sensor "Len" on a real bus, with a raw connection playing App:
// its one answered SDO request, NMT pre-operational and start (for its node
// and for every node), the process data at SYNC, "DisableSend".
#include "HelvikRig/LengthSensorCustomIo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BusTestSupport.h"
#include "HelvikBase/ControlVariables.h"
#include "HelvikBase/HelvikModuleInfo.h"
#include "HelvikTestSupport.h"
#include "RigNetTest.h"
#include "TestDataBase.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/ICan.h"

namespace {

// "Len": module CustNP3 (82), CAN node 50 on the boom net.
constexpr std::int32_t kLenModule = 82;
constexpr std::uint32_t kLenNode = 50;

class LengthSensorTest : public rigtest::RigNetTest {
protected:
    LengthSensorTest()
    {
        net = openSimulatorNet(1);
        length = new ControlDouble("Length", -100000, 0, 100000);
        disableSend = new ControlBool("DisableSend", 0);
        ControlVariables::instance()->addVariable(length);
        ControlVariables::instance()->addVariable(disableSend);
    }

    // The next frame that is not the sensor's heartbeat.
    bool nextFrame(DDCanFrame& frame)
    {
        while (app.next(frame)) {
            if (frame.id != 0x700 + kLenNode) {
                return true;
            }
        }
        return false;
    }

    Net* net = nullptr;
    ControlDouble* length = nullptr;
    ControlBool* disableSend = nullptr;
};

TEST_F(LengthSensorTest, TheIdentifiersAreThoseOfTheModuleTable)
{
    EXPECT_EQ(static_cast<std::int32_t>(kLenNode), getModuleNodeNumber(kLenModule, 1));
    new LengthSensorCustomIo(kLenModule, 1, "Len", "B307", "Length");
    DDCanFrame frame{};
    ASSERT_TRUE(app.next(frame));
    EXPECT_EQ(0x732u, frame.id);
    EXPECT_EQ((std::vector<std::uint8_t>{5}), bytesOf(frame));
}

TEST_F(LengthSensorTest, StartsAfterItsTransmissionTypeAndSendsTheValueAtEverySync)
{
    helviktest::PrintedLines& printed = helviktest::PrintedLines::instance();
    auto* sensor = new LengthSensorCustomIo(kLenModule, 1, "Len", "B307", "Length");
    sensor->bindControlVariables();
    helviktest::startDataBase();
    OSH_resumeTask(sensor->getTaskIndex());

    // Only the transmission type of the first transmit PDO is answered.
    app.send(0x632, {0x22, 0x01, 0x18, 0x02, 0x01, 0, 0, 0});
    app.send(0x632, {0x22, 0x00, 0x18, 0x02, 0x01, 0, 0, 0});
    DDCanFrame frame{};
    ASSERT_TRUE(nextFrame(frame));
    EXPECT_EQ(0x5B2u, frame.id);
    EXPECT_EQ((std::vector<std::uint8_t>{0x60, 0x00, 0x18, 0x02, 0, 0, 0, 0}), bytesOf(frame));

    // Pre-operational: a SYNC brings nothing; started: the value.
    sensor->setValue(1.0);
    app.send(0x000, {0x80, kLenNode});
    OSH_resumeTask(net->getTaskIndex());
    ASSERT_TRUE(helviktest::eventually([&] { return printed.count("Len : m_PreOp") == 1; }));
    app.send(0x080);
    app.send(0x000, {0x01, 0x33});  // another node
    app.send(0x000, {0x01, kLenNode});
    ASSERT_TRUE(helviktest::eventually([&] { return printed.count("Len : m_running") == 1; }));
    sensor->setValue(2.25);
    app.send(0x080);
    ASSERT_TRUE(nextFrame(frame));
    EXPECT_EQ(0x1B2u, frame.id);
    EXPECT_EQ((std::vector<std::uint8_t>{0xCA, 0x08, 0x00, 0, 0, 0, 0, 0}), bytesOf(frame));
    sensor->setValue(-2.25);
    app.send(0x080);
    ASSERT_TRUE(nextFrame(frame));
    EXPECT_EQ((std::vector<std::uint8_t>{0x36, 0xF7, 0xFF, 0, 0, 0, 0, 0}), bytesOf(frame));

    // Node 0 addresses every module: pre-operational again, and a started
    // sensor goes on sending.
    length->setDouble(3.0);
    app.send(0x000, {0x80, 0});
    ASSERT_TRUE(helviktest::eventually([&] { return printed.count("Len : m_PreOp") == 2; }));
    app.send(0x080);
    ASSERT_TRUE(nextFrame(frame));
    EXPECT_EQ((std::vector<std::uint8_t>{0xB8, 0x0B, 0x00, 0, 0, 0, 0, 0}), bytesOf(frame));
    app.send(0x000, {0x01, 0});
    ASSERT_TRUE(helviktest::eventually([&] { return printed.count("Len : m_running") == 2; }));
    length->setDouble(0.0006);
    app.send(0x080);
    ASSERT_TRUE(nextFrame(frame));
    EXPECT_EQ((std::vector<std::uint8_t>{0x01, 0x00, 0x00, 0, 0, 0, 0, 0}), bytesOf(frame));

    // "DisableSend" silences it; the next frame is the SDO answer.
    disableSend->setBool(true);
    app.send(0x080);
    app.send(0x632, {0x22, 0x00, 0x18, 0x02, 0x01, 0, 0, 0});
    ASSERT_TRUE(nextFrame(frame));
    EXPECT_EQ(0x5B2u, frame.id);
}

TEST(LengthSensorCountsTest, RoundHalfAwayFromZeroAndSaturate)
{
    struct Case {
        double value;
        std::int32_t counts;
    };
    const Case cases[] = {{2.25, 2250},          {-2.25, -2250},        {0.0004, 0},          {0.0006, 1},
                          {-0.0006, -1},         {8388.607, 8388607},   {8388.608, 8388607},  {1.0e9, 8388607},
                          {-8388.607, -8388607}, {-1.0e9, -8388607},    {0.0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.counts, LengthSensorCustomIo::countsOf(c.value)) << c.value;
    }
}

} // namespace
