// The database change dispatcher end to end: a tool's database writes of
// simulated inputs, output diagnostics and control variables reach the
// simulated IoT2 on net 0 and show in its next frames on the bus.
#include "HelvikBase/TestProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HelvikBase/ControlVariable.h"
#include "HelvikBase/ControlVariables.h"
#include "HelvikBase/IoType.h"
#include "HelvikBase/SimulatedInputItem.h"
#include "HelvikBase/SimulatedOutputItem.h"
#include "ModuleTestSupport.h"
#include "ZelBasic/ModuleInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace {

constexpr std::uint32_t kDispatchIoT2Commands = 0x520;

ItemDescriptor dispatchItem(std::int32_t ioType, std::int32_t connector)
{
    return helviktest::netZeroItem(ioType, connector, "B1", "PRESSURE", "D510");
}

class TestProcessTest : public ::testing::Test {
protected:
    TestProcessTest()
    {
        bus.units.setUnits(UnitFamily::IoT2, -1, {0});
        bus.units.setUnits(UnitFamily::DecT2, -1, {0});
    }

    // Sends SYNC until a frame of the bus answer holds the text. The write
    // crosses the database, the dispatcher and the module's task, which a
    // fully loaded test machine may hold up for seconds.
    bool syncUntil(const std::string& frame)
    {
        return helviktest::eventually(
            [&] {
                bus.send(0x80);
                const std::vector<std::string> frames = bus.drain(100, 300);
                return std::find(frames.begin(), frames.end(), frame) != frames.end();
            },
            15000);
    }

    helviktest::TestDisks disks;
    helviktest::ModuleBus& bus = helviktest::ModuleBus::keptForTheProcess();
};

TEST_F(TestProcessTest, DatabaseWritesReachTheModulesAndTheirFrames)
{
    Net& net = bus.installUnitZero(&NetUnits::unitsIoT2);
    auto* pressure = new SimulatedAinItem(dispatchItem(VoIoT2AnalogIn10Bit, 104));
    auto* button = new SimulatedDiginItem(dispatchItem(VoIoT2DigitalIn, 108));
    auto* stray = new SimulatedAinItem(dispatchItem(VoDecT2AnalogIn, 70));
    auto* first = new SimulatedAoutItem(dispatchItem(VoIoT2PWMDouble, 128));
    auto* second = new SimulatedAoutItem(dispatchItem(VoIoT2PWMDouble, 0));
    auto* speed = new ControlLong("DispatchSpeed", 0, 5, 100);
    ControlVariables::instance()->addVariable(speed);
    helviktest::startDataBase();
    helviktest::placeItems(net, pressure, button, stray, first, second);
    helviktest::PrintedLines& printed = helviktest::PrintedLines::instance();

    // The simulator's start-up enters its processes in the process map.
    ProcessMap::instance()->add(
        ProcessMapEntry(TestProcess::kProcessId, getModuleInfo()->getModuleType(), "TestProcess"));
    auto* dispatcher = new TestProcess(*Nets::instance());
    EXPECT_EQ("720: 05", bus.next());
    IoT2& module = net.get<IoT2>(0);
    bus.run({&module});
    dispatcher->resume();
    ASSERT_TRUE(bus.answers(kDispatchIoT2Commands, {9}));
    bus.send(kDispatchIoT2Commands, {0, 0x10, 0, 0, 0, 0, 0, 0});     // analog channel 3
    bus.send(kDispatchIoT2Commands, {1, 0x0D, 0, 0, 0, 0});           // digital inputs 0, 1
    bus.send(kDispatchIoT2Commands, {3, 0, 0, 0, 0, 100, 0x2A, 0});
    bus.firstNmt();
    // A SYNC answered: the module has taken the channel commands before it,
    // so none of them resets a value the dispatcher writes from now on.
    ASSERT_TRUE(syncUntil("2A0: 00 00 00 00 00 00 00 00"));

    DataBaseAccess tool;
    tool.setLong(pressure->getValueIdent(), 512);
    EXPECT_TRUE(syncUntil("2A0: 00 00 00 00 00 00 00 02"));
    tool.setBool(button->getValueIdent(), true);
    EXPECT_TRUE(syncUntil("1A0: 00 01 00 00 00"));

    // Diagnostic bits of two outputs that share status byte 1.
    tool.setBool(first->getDiagnosticIdent(), true);
    EXPECT_TRUE(syncUntil("4A0: 00 03 00 00 00 00 00"));
    tool.setBool(second->getDiagnosticIdent(), true);
    EXPECT_TRUE(syncUntil("4A0: 00 0F 00 00 00 00 00"));
    tool.setBool(first->getDiagnosticIdent(), false);
    EXPECT_TRUE(syncUntil("4A0: 00 0C 00 00 00 00 00"));

    // A control variable's setter; a connector no family takes.
    tool.setLong(speed->getIdent(), 42);
    EXPECT_TRUE(helviktest::eventually([&] { return speed->getValue() == 42; }));
    tool.setLong(stray->getValueIdent(), 7);
    EXPECT_TRUE(helviktest::eventually([&] { return printed.count("Connector error2, testprocess.cpp") >= 1; }));

    // The inputs' own items: the override, the override value, the variation.
    tool.setBool(pressure->getOverrideIdent(), true);
    tool.setLong(pressure->getOverrideValueIdent(), 300);
    EXPECT_TRUE(helviktest::eventually([&] { return pressure->getValue() == 300; }));
    tool.setBool(button->getOverrideIdent(), true);
    EXPECT_TRUE(helviktest::eventually([&] { return button->isOverride() && !button->getValue(); }));
    tool.setBool(button->getOverrideValueIdent(), true);
    EXPECT_TRUE(helviktest::eventually([&] { return button->getValue(); }));
    tool.setBool(pressure->getVariationIdent(), true);
    EXPECT_TRUE(helviktest::eventually([&] { return pressure->isVariation(); }));
}

} // namespace
