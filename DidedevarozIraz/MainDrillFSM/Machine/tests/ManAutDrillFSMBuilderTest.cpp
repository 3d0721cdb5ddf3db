/*
 * Builds complete machines through ManAutDrillFSMBuilder from the drill actions' fixture and
 * fakes, and checks what the builder hands out afterwards. The fixture fills the inputs except for
 * the datapoint server, which each test takes from its own ProgramBuild. One test builds with and
 * without fast traverse force limiting and follows a jog feed stop down to the fake valves. The
 * other leaves out one collaborator and expects the build to throw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "Diagnostics/LubeMotor/ILubeMotorDiagnostics.h"
#include "DiagnosticsTest/ReadyLubeDiagnostics.h"
#include "DrillActionsFixture.h"
#include "DrillControl/ThrustFastTraverse.h"
#include "MachineFixture.h"
#include "DrillControlTest/DrillFakes.h"
#include "GearboxTest/InMemoryDatapointServer.h"
#include "MainDrillFSM/DrillingState.h"
#include "MainDrillFSM/ManAutDrillFSMBuilder.h"
#include "MainDrillFSM/TraversePositions.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace machinetest {
namespace {

// What a build creates lives for the program, as the drill context's
// does: the builders and their items are never destroyed.
struct ProgramBuild {
    rb::test::InMemoryDatapointServer items;
    ManAutDrillFSMBuilder builder;
};

// Each call gives a new server and builder. The vector is allocated once and never freed, and
// since it holds pointers, references returned earlier stay valid when it grows.
ProgramBuild& programBuild()
{
    static auto* builds = new std::vector<std::unique_ptr<ProgramBuild>>();
    builds->push_back(std::make_unique<ProgramBuild>());
    return *builds->back();
}

class ManAutDrillFSMBuilderTest : public ::testing::Test, public drillactionstest::DrillActionsFixture {
protected:
    ManAutDrillFSMBuilderTest()
        : positions(10, server.floatPoint(1))
    {
        // The drill context's parts, as the actions' fixture gives them.
        static_cast<RBDrillActions::ContextParts&>(inputs) = collaborators;
        // Set after the copy above, which overwrites the whole ContextParts portion of the inputs
        // and would undo earlier settings there.
        inputs.debugLogger = &machineLogger;
        inputs.feedValves = &thrust;
        inputs.positionLimits = positionHolder.get();
        inputs.rotationDirection = &rotationDirection;
        inputs.drillCommandBroker = &broker;
        inputs.thrustLeverChangeSpeed = &changeSpeed;
        inputs.heightPos = &height;
        inputs.crosshead = &crosshead;
        inputs.traversePositions = &positions;
        inputs.rotationDrive = &drive;
        inputs.lubeDiagnostics = &lube;
        inputs.ticks = &ManualTickCount::ticks;
    }

    toolstest::TraceRecorder machineLogger;
    // Must stand before positionHolder, which answers from it.
    MachineLimits limits;
    MachinePositionHolder positionHolder{limits};
    drilltest::FakeRotationDirection rotationDirection;
    drilltest::FakeCrosshead crosshead{1000.0};
    drilltest::FakeHeight height{-5000.0};
    rb::test::ReadyLubeDiagnostics lube;
    rb::autoTraverse::TraversePositions positions;
    ManAutDrillFSMBuilder::Inputs inputs;
};

TEST_F(ManAutDrillFSMBuilderTest, BuildsTheMachineInPumpOffWithTheFeedValvesWrappedAsConfigured)
{
    // Before build() the getters answer null, so a caller can ask too early without failing.
    const ManAutDrillFSMBuilder unbuilt;
    EXPECT_EQ(nullptr, unbuilt.getDrillFeedControl());
    EXPECT_EQ(nullptr, unbuilt.getBitForceControlParam());

    for (bool limiting : {false, true}) {
        SCOPED_TRACE(limiting);
        // The two settings get separate servers and builders, so the second build finds nothing
        // left by the first.
        ProgramBuild& program = programBuild();
        ManAutDrillFSMBuilder& one = program.builder;
        inputs.datapointServer = &program.items;
        inputs.fastTraverseForceLimiting = limiting;
        // The logger is shared by both builds; without this the search below would find the first
        // build's root entry.
        machineLogger.lines.clear();
        ManAutDrillFSM* fsm = one.build(inputs);
        ASSERT_NE(nullptr, fsm);
        EXPECT_NE(nullptr, one.getDrillFeedControl());
        EXPECT_NE(nullptr, one.getBitForceControlParam());
        // The builder and the machine must share one parameter object, not hold two with equal
        // values.
        EXPECT_EQ(one.getBitForceControlParam(), fsm->getBitForceControlParam());
        const auto root = std::find(machineLogger.lines.begin(), machineLogger.lines.end(), "DRootState enter");
        // These two stop the test before the iterator is moved on or read past the end of the log.
        ASSERT_NE(machineLogger.lines.end(), root);
        ASSERT_NE(machineLogger.lines.end(), root + 1);
        EXPECT_EQ("DMainStatePumpOff enter", *(root + 1));
        EXPECT_EQ(fsm->getStates().mainStatePumpOff, fsm->getCurrentState());
        EXPECT_TRUE(fsm->getDrillDataSupplier()->isInitialised());
        for (DrillingState* state : fsm->getStates().all()) {
            EXPECT_NE(nullptr, state);
        }
        // The force limiting stands between the ramp and the given valves.
        EXPECT_EQ(limiting, dynamic_cast<rb::drillControl::ThrustFastTraverseForceLimiting*>(one.getFeedValves()) !=
                                nullptr);
        // Without limiting, the getter gives the fixture's own valves unwrapped; with it, a
        // different object stands in front of them. The ramp checked next is there in both cases.
        EXPECT_EQ(!limiting, one.getFeedValves() == &thrust);
        EXPECT_NE(nullptr, dynamic_cast<rb::drillControl::ThrustRampFastTraverse*>(one.getFastTraverseRamp()));

        // The jog feed goes through the ramp and the wrappers to the valves.
        thrust.calls.clear();
        fsm->stopJogFeed();
        // The calls were cleared just before, so whatever is found here came from stopJogFeed()
        // passing through the whole chain.
        ASSERT_FALSE(thrust.calls.empty());
        // No expectation follows: the built machine just has to get through a whole cycle without
        // throwing.
        fsm->cycle();
    }
}

TEST_F(ManAutDrillFSMBuilderTest, ANullCollaboratorEndsTheBuild)
{
    inputs.debugLogger = nullptr;
    ProgramBuild& program = programBuild();
    // Filled in so that the logger, and not the server, is the null that ends the build.
    inputs.datapointServer = &program.items;
    EXPECT_THROW(program.builder.build(inputs), zel::assert::AssertNotNullFailure);
}

} // namespace
} // namespace machinetest
