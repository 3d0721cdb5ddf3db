// The feed forces of the drill input from scripted cylinder pressures,
// the sensor check and the reset.
#include "MainDrillFSM/RBDrillInput.h"

#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"

namespace {

// F1 = 10 x p1, F2 = 5 x p2.
class LinearCylinders : public IThrustCylinderCalculations {
public:
    double getTotalForce(double p1, double p2, double) const override { return 10.0 * p1 - 5.0 * p2; }
    double getNetForce(double p1, double p2, double c, double offset) const override
    {
        return getTotalForce(p1, p2, c) - offset;
    }
    double getPressureForForceFirstSide(double force) const override { return force / 10.0; }
    double getPressureForForceSecondSide(double force) const override { return force / 5.0; }
};

class ScriptedSensors : public IThrustCylinderSensors {
public:
    double getRawPressure1() const override { return raw1; }
    double getRawPressure2() const override { return raw2; }
    double getFilteredPressure1() const override { return filtered1; }
    double getFilteredPressure2() const override { return filtered2; }
    void filterStep() override { ++steps; }
    void clearFilters() override { ++clears; }
    bool arePressuresInRange() const override { return inRange; }
    double raw1 = 0, raw2 = 0, filtered1 = 0, filtered2 = 0;
    bool inRange = true;
    int steps = 0, clears = 0;
};

class NoCompensation : public rb::drillControl::compensationTable::ICompensationTable {
public:
    double getCompensation() override { return 0.0; }
};

} // namespace

TEST(RBDrillInputTest, ForcesFromFilteredAndRawPressures)
{
    LinearCylinders cylinders;
    ScriptedSensors sensors;
    NoCompensation compensation;
    RBDrillInput input(&cylinders, &sensors, &compensation);
    input.setNetForceOffset(12.0);
    input.update();
    EXPECT_DOUBLE_EQ(0.0, input.getFilteredTotalForce());
    EXPECT_DOUBLE_EQ(-12.0, input.getFilteredNetForce());
    EXPECT_DOUBLE_EQ(-12.0, input.getUnfilteredNetForce());
    EXPECT_DOUBLE_EQ(12.0, input.getAbsFilteredNetForce());

    sensors.filtered1 = 10;
    sensors.filtered2 = 4;
    sensors.raw1 = 20;
    input.update();
    EXPECT_DOUBLE_EQ(80.0, input.getFilteredTotalForce());
    EXPECT_DOUBLE_EQ(68.0, input.getFilteredNetForce());
    EXPECT_DOUBLE_EQ(200.0, input.getUnfilteredTotalForce());
    EXPECT_DOUBLE_EQ(188.0, input.getUnfilteredNetForce());
    EXPECT_EQ(2, sensors.steps);

    input.reset();
    EXPECT_EQ(1, sensors.clears);
    EXPECT_DOUBLE_EQ(0.0, input.getFilteredTotalForce());
    EXPECT_DOUBLE_EQ(0.0, input.getAbsFilteredNetForce());
    EXPECT_DOUBLE_EQ(200.0, input.getUnfilteredTotalForce());
    EXPECT_DOUBLE_EQ(188.0, input.getUnfilteredNetForce());
    EXPECT_DOUBLE_EQ(12.0, input.getNetForceOffset());
}

TEST(RBDrillInputTest, SensorCheckReportsOutOfRangeWhileOn)
{
    LinearCylinders cylinders;
    ScriptedSensors sensors;
    NoCompensation compensation;
    RBDrillInput input(&cylinders, &sensors, &compensation);
    sensors.inRange = false;
    input.update();
    EXPECT_FALSE(input.hasSensorError());
    input.enableSensorCheck(true);
    EXPECT_FALSE(input.hasSensorError());
    input.update();
    EXPECT_TRUE(input.hasSensorError());
    sensors.inRange = true;
    input.update();
    EXPECT_FALSE(input.hasSensorError());
    sensors.inRange = false;
    input.update();
    input.enableSensorCheck(false);
    EXPECT_FALSE(input.hasSensorError());
}

TEST(RBDrillInputTest, NullReferencesAreRefused)
{
    LinearCylinders cylinders;
    ScriptedSensors sensors;
    NoCompensation compensation;
    EXPECT_THROW(RBDrillInput(nullptr, &sensors, &compensation), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(RBDrillInput(&cylinders, nullptr, &compensation), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(RBDrillInput(&cylinders, &sensors, nullptr), zel::assert::AssertNotNullFailure);
}
