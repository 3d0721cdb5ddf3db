#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "Diagnostics/LubeMotor/ILubeMotorDiagnostics.h"
#include "DiagnosticsTest/ReadyLubeDiagnostics.h"
#include "DrillActionsFixture.h"
#include "DrillControl/ThrustFastTraverse.h"
#include "MachineFixture.h"
#include "DrillControlTest/DrillFakes.h"
#include "MainDrillFSM/DrillingState.h"
#include "MainDrillFSM/ManAutDrillFSMBuilder.h"
#include "MainDrillFSM/TraversePositions.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace machinetest {
namespace {

// The in-memory items, with long and bool vectors as well.
class BuilderServer : public rb::test::InMemoryDatapointServer {
public:
    zel::datapoint::LongVectorDatapoint& getLongVectorDatapoint(
        const zel::datapoint::VectorDatapointConfig& config) override
    {
        return vector(m_longVectors, config);
    }
    zel::datapoint::BoolVectorDatapoint& getBoolVectorDatapoint(
        const zel::datapoint::VectorDatapointConfig& config) override
    {
        return vector(m_boolVectors, config);
    }

private:
    template <class V>
    V& vector(std::map<std::int32_t, std::unique_ptr<V>>& vectors, const zel::datapoint::VectorDatapointConfig& config)
    {
        const std::int32_t id = dynamic_cast<const zel::datapoint::DbDatapointConfig&>(config).getDataBaseIdent().id;
        auto found = vectors.find(id);
        if (found == vectors.end()) {
            found = vectors.emplace(id, std::make_unique<V>(id, 2)).first;
        }
        return *found->second;
    }

    using LongVector = rb::test::InMemoryLongVector;
    using BoolVector = rb::test::InMemoryBoolVector;
    std::map<std::int32_t, std::unique_ptr<LongVector>> m_longVectors;
    std::map<std::int32_t, std::unique_ptr<BoolVector>> m_boolVectors;
};

// What a build creates lives for the program, as the drill context's
// does: the builders and their items are never destroyed.
struct ProgramBuild {
    BuilderServer items;
    ManAutDrillFSMBuilder builder;
};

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
    const ManAutDrillFSMBuilder unbuilt;
    EXPECT_EQ(nullptr, unbuilt.getDrillFeedControl());
    EXPECT_EQ(nullptr, unbuilt.getBitForceControlParam());

    for (bool limiting : {false, true}) {
        SCOPED_TRACE(limiting);
        ProgramBuild& program = programBuild();
        ManAutDrillFSMBuilder& one = program.builder;
        inputs.datapointServer = &program.items;
        inputs.fastTraverseForceLimiting = limiting;
        machineLogger.lines.clear();
        ManAutDrillFSM* fsm = one.build(inputs);
        ASSERT_NE(nullptr, fsm);
        EXPECT_NE(nullptr, one.getDrillFeedControl());
        EXPECT_NE(nullptr, one.getBitForceControlParam());
        EXPECT_EQ(one.getBitForceControlParam(), fsm->getBitForceControlParam());
        const auto root = std::find(machineLogger.lines.begin(), machineLogger.lines.end(), "DRootState enter");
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
        EXPECT_EQ(!limiting, one.getFeedValves() == &thrust);
        EXPECT_NE(nullptr, dynamic_cast<rb::drillControl::ThrustRampFastTraverse*>(one.getFastTraverseRamp()));

        // The jog feed goes through the ramp and the wrappers to the valves.
        thrust.calls.clear();
        fsm->stopJogFeed();
        ASSERT_FALSE(thrust.calls.empty());
        fsm->cycle();
    }
}

TEST_F(ManAutDrillFSMBuilderTest, ANullCollaboratorEndsTheBuild)
{
    inputs.debugLogger = nullptr;
    ProgramBuild& program = programBuild();
    inputs.datapointServer = &program.items;
    EXPECT_THROW(program.builder.build(inputs), zel::assert::AssertNotNullFailure);
}

} // namespace
} // namespace machinetest
