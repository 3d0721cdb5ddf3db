// The feed forces of the drill input from scripted cylinder pressures,
// the sensor check and the reset.
#include "MainDrillFSM/RBDrillInput.h"

#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"

namespace {

// Cap force 10 x p, rod force 5 x p; the bit force less its last argument,
// as the thrust cylinder calculations do.
class LinearCylinders : public rb::drillControl::IThrustCylinderCalculations {
public:
    double calcExtraForce(double, double) override { return 0.0; }
    double calcBitForce(double cap, double rod, double, double compensation) override
    {
        return calcNetForce(cap, rod, 0.0) - compensation;
    }
    double calcNetForce(double cap, double rod, double) override { return calcCapForce(cap) - calcRodForce(rod); }
    double calcNetForceAlt(double cap, double rod, double spare) override { return calcNetForce(cap, rod, spare); }
    double calcCapForce(double pressure) override { return 10.0 * pressure; }
    double calcRodForce(double pressure) override { return 5.0 * pressure; }
    double calcCapPressure(double force) override { return force / 10.0; }
    double calcRodPressure(double force) override { return force / 5.0; }
};

class ScriptedSensors : public rb::drillControl::IThrustCylinderSensors {
public:
    double getCapPressure() override { return raw1; }
    double getRodPressure() override { return raw2; }
    double getCapPressureFiltered() override { return filtered1; }
    double getRodPressureFiltered() override { return filtered2; }
    void updateFilters() override { ++steps; }
    void resetFilters() override { ++clears; }
    bool areSensorsOk() override { return inRange; }
    double raw1 = 0, raw2 = 0, filtered1 = 0, filtered2 = 0;
    bool inRange = true;
    int steps = 0, clears = 0;
};

class FixedCompensation : public rb::drillControl::compensationTable::ICompensationTable {
public:
    double getCompensation() override { return value; }
    double value = 0.0;
};

} // namespace

TEST(RBDrillInputTest, ForcesFromFilteredAndRawPressures)
{
    LinearCylinders cylinders;
    ScriptedSensors sensors;
    FixedCompensation compensation;
    // The compensation is handed over but leaves the forces alone.
    compensation.value = 7.0;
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
    FixedCompensation compensation;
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
    FixedCompensation compensation;
    EXPECT_THROW(RBDrillInput(nullptr, &sensors, &compensation), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(RBDrillInput(&cylinders, nullptr, &compensation), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(RBDrillInput(&cylinders, &sensors, nullptr), zel::assert::AssertNotNullFailure);
}
