// The drill feed control as built on the catalogue's items.
#include "DrillControl/DrillFeedControlAssembly.h"

#include <gtest/gtest.h>

#include "DrillTest/DrillTestDatabase.h"
#include "FeedControlRecorders.h"
#include "ZelGeneral/datapoint/DbDatapointServer.h"

using namespace rb::drillControl;
using namespace rb::drillControl::drillFeedControl;

namespace {

class AsmCylinder : public IThrustCylinderCalculations {
public:
    double calcExtraForce(double, double) override { return 0.0; }
    double calcBitForce(double, double, double, double) override { return 0.0; }
    double calcNetForce(double, double, double) override { return 0.0; }
    double calcNetForceAlt(double, double, double) override { return 0.0; }
    double calcCapForce(double pressure) override { return 20.0 * pressure; }
    double calcRodForce(double pressure) override { return 10.0 * pressure; }
    double calcCapPressure(double force) override { return force / 20.0; }
    double calcRodPressure(double force) override { return force / 10.0; }
};

class AsmDrillInput : public IRBDrillInput {
public:
    double getUnfilteredTotalForce() const override { return 0.0; }
    double getUnfilteredNetForce() const override { return 0.0; }
    double getAbsFilteredNetForce() const override { return 50.0; }
    void enableSensorCheck(bool) override {}
    bool hasSensorError() const override { return false; }
    double getReservedValue1() const override { return 0.0; }
    double getReservedValue2() const override { return 0.0; }
    double getRawPressure1() const override { return 0.0; }
    double getRawPressure2() const override { return 3.0; }
    double getFilteredPressure1() const override { return 0.0; }
    double getFilteredPressure2() const override { return 3.0; }
    double getNetForceOffset() const override { return 0.0; }
};

class AsmDownwards : public IDrillDirection {
public:
    void setFeedDirection(int) override {}
    bool isFeedMoving() const override { return true; }
    bool isFeedAdvancing() const override { return true; }
    bool isFeedBacking() const override { return false; }
    bool isDrillingDownwards() const override { return true; }
    bool isDrillingUpwards() const override { return false; }
    bool isNotDownwards() const override { return false; }
    bool isNotUpwards() const override { return true; }
    bool isDrillingUpwardsStrict() const override { return false; }
    bool isHoleLengthIncreasing() const override { return true; }
    bool isDrillStringGrowing() const override { return true; }
};

class AsmBands : public IBitForceControlParam {
public:
    bool isFeedControlOn() const override { return true; }
    double getUserMaxWob() const override { return 300.0; }
    bool isOptionFitted() const override { return true; }
    double getOrderedWob() const override { return 200.0; }
    double getStartRotationControlWob() const override { return 0.0; }
    double getOnRotationControlWob() const override { return 0.0; }
    void setRotationControlSuppressed(bool) override {}
    double getBelowBand() const override { return 10.0; }
    double getAboveBand() const override { return 5.0; }
    double getOnTargetBand() const override { return 2.0; }
};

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
    feedcontroltest::TraceRecorder trace;
    AsmCylinder cylinder;
    AsmDrillInput input;
    AsmBands bands;
    AsmDownwards direction;
    IDrillFeedControlFsm* dfc = createDrillFeedControl(server, events, trace, cylinder, nullptr, input, bands,
                                                       direction, false, 100.0);
    ASSERT_NE(nullptr, dfc);
    EXPECT_FALSE(dfc->isActive());
    EXPECT_DOUBLE_EQ(0.0, dfc->getPressureActuation());
    EXPECT_DOUBLE_EQ(0.0, dfc->getFlowActuation());
    EXPECT_EQ("DFC::SIdle onEntry2\n", trace.lines.back());

    // Without the length sensor: bit force from the start, on and on.
    dfc->setOrderedBitForce(200.0);
    dfc->startBitForceControl(30.0, 40.0);
    EXPECT_TRUE(dfc->isActive());
    for (int i = 0; i < 5; ++i) {
        dfc->execute();
    }
    EXPECT_TRUE(dfc->isActive());
    EXPECT_GT(dfc->getPressureActuation(), 30.0); // far below the order: more pressure
    EXPECT_EQ(1, events.count);
    dfc->stop();
    EXPECT_FALSE(dfc->isActive());
}
