// The drill feed control as built on the catalogue's items.
#include "DrillControl/DrillFeedControlAssembly.h"

#include <gtest/gtest.h>

#include "DrillControlTest/DrillFakes.h"
#include "DrillTest/DrillTestDatabase.h"
#include "FeedControlRecorders.h"
#include "ZelGeneral/datapoint/DbDatapointServer.h"

using namespace rb::drillControl;
using namespace rb::drillControl::drillFeedControl;

namespace {

// Counts the dispatched events without looking at their type, which is enough to see a surplus
// one.
class AsmEvents : public zel::events::IEventDispatcher {
public:
    void dispatch(const boost::intrusive_ptr<zel::events::Event>&) override { ++count; }
    int count = 0;
};

} // namespace

TEST(DrillFeedControlAssemblyTest, BuiltIdleAndRegulatesFromTheItems)
{
    DataBaseAccess& db = rb::test::DrillTestDatabase::access();
    zel::datapoint::DbDatapointServer server(&db, ProcessIdent(-134), nullptr);
    AsmEvents events;
    toolstest::TraceRecorder trace;
    drilltest::FakeCylinders cylinder(20.0, 10.0);
    drilltest::FakeDrillInput input;
    input.filteredNetForce = 50.0;
    input.pressure2 = 3.0;
    drilltest::FakeBitForceParam bands;
    drilltest::FakeDirection direction;
    direction.feed = 1;
    // The fakes go in by reference, so they are declared ahead of this call and live until the end
    // of the test.
    IDrillFeedControlFsm* dfc = createDrillFeedControl(server, events, trace, cylinder, nullptr, input, bands,
                                                       direction, false, 100.0);
    ASSERT_NE(nullptr, dfc);
    EXPECT_FALSE(dfc->isActive());
    EXPECT_DOUBLE_EQ(0.0, dfc->getPressureActuation());
    EXPECT_DOUBLE_EQ(0.0, dfc->getFlowActuation());
    // The machine is already initialized when it is handed out: its last trace line is the entry
    // into idle, with no further call from here.
    EXPECT_EQ("DFC::SIdle onEntry2\n", trace.lines.back());

    // Without the length sensor: bit force from the start, on and on.
    dfc->setOrderedBitForce(200.0);
    dfc->startBitForceControl(30.0, 40.0);
    EXPECT_TRUE(dfc->isActive());
    // Several cycles, since the pressure starts at 30 and has to be regulated upwards from there
    // by the real controllers, with a measured force of 50 against an order of 200.
    for (int i = 0; i < 5; ++i) {
        dfc->execute();
    }
    EXPECT_TRUE(dfc->isActive());
    EXPECT_GT(dfc->getPressureActuation(), 30.0); // far below the order: more pressure
    // The start publishes one event. Any change of the valve or the regulated quantity during the
    // five cycles would add another.
    EXPECT_EQ(1, events.count);
    dfc->stop();
    EXPECT_FALSE(dfc->isActive());
}
