// The chuck sensor's validity, mean position and current output.
#include "PeripheralDevices/ChuckSensor.h"

#include <gtest/gtest.h>

#include "GearboxTest/InMemoryDatapointServer.h"
#include "RBInterface/RigDataPointIds.h"

namespace {

// The machine's forced-output item is not a rig interface item.
constexpr std::int32_t kChuckSensorForcedOutput = 20953;

// The rig's items, the analogue output included, at an offset of 50.
ChuckSensor::Inputs chuckInputs(rb::test::InMemoryDatapointServer& server)
{
    // The inputs are pointers into the server, which therefore has to outlive a sensor built from
    // them.
    ChuckSensor::Inputs in;
    in.value1 = &server.floatPoint(DBI_INP_V_CHUCK_POS_1);
    in.raw1 = &server.longPoint(DBI_INP_R_CHUCK_POS_1);
    in.ok1 = &server.boolPoint(DBI_INP_OK_CHUCK_POS_1);
    in.value2 = &server.floatPoint(DBI_INP_V_CHUCK_POS_2);
    in.raw2 = &server.longPoint(DBI_INP_R_CHUCK_POS_2);
    in.ok2 = &server.boolPoint(DBI_INP_OK_CHUCK_POS_2);
    in.meanPosition = &server.floatPoint(DBI_CHUCK_POS_MEAN_VALUE);
    in.minDistance = &server.floatPoint(DBI_CHUCK_MIN_DISTANCE);
    in.maxDistance = &server.floatPoint(DBI_CHUCK_MAX_DISTANCE);
    in.forcedOutput = &server.boolPoint(kChuckSensorForcedOutput);
    in.analogueOutput = &server.longPoint(DBI_OUT_CHUCK_POS_CURR_UA);
    // The offset shows in the inverted test, where the position is counted back from 50; the
    // upright tests expect the plain mean.
    in.offset = 50;
    return in;
}

class ChuckSensorTest : public ::testing::Test {
protected:
    ChuckSensorTest() : sensor(chuckInputs(server))
    {
        // Starts each test with a valid sensor: raw values well inside the limits and both ok
        // flags set. They are set after the sensor is built, so it has to notice the changes.
        setRaw(500, 500);
        server.boolPoint(DBI_INP_OK_CHUCK_POS_1).set(true);
        server.boolPoint(DBI_INP_OK_CHUCK_POS_2).set(true);
    }
    void setRaw(std::int32_t raw1, std::int32_t raw2)
    {
        server.longPoint(DBI_INP_R_CHUCK_POS_1).set(raw1);
        server.longPoint(DBI_INP_R_CHUCK_POS_2).set(raw2);
    }
    void setValues(float v1, float v2)
    {
        server.floatPoint(DBI_INP_V_CHUCK_POS_1).set(v1);
        server.floatPoint(DBI_INP_V_CHUCK_POS_2).set(v2);
    }
    float mean() { return server.floatPoint(DBI_CHUCK_POS_MEAN_VALUE).get(); }
    std::int32_t current() { return server.longPoint(DBI_OUT_CHUCK_POS_CURR_UA).get(); }

    // The server is declared before the sensor because the sensor's inputs point into it.
    rb::test::InMemoryDatapointServer server;
    ChuckSensor sensor;
};

} // namespace

TEST_F(ChuckSensorTest, RawLimits)
{
    struct Case {
        std::int32_t raw1;
        std::int32_t raw2;
        bool ok;
    };
    // Raw values from 151 to 1014 are valid. The lower limit is tried on the first channel and the
    // upper one on the second, with the other channel held at 500.
    const Case cases[] = {{150, 500, false}, {151, 500, true}, {500, 1014, true}, {500, 1015, false}};
    for (const Case& c : cases) {
        setRaw(c.raw1, c.raw2);
        EXPECT_EQ(c.ok, sensor.isOk()) << c.raw1 << " " << c.raw2;
    }
    // Valid raw values are restored so that the cleared ok flag is the sole reason for the
    // failure.
    setRaw(500, 500);
    server.boolPoint(DBI_INP_OK_CHUCK_POS_2).set(false);
    EXPECT_FALSE(sensor.isOk());
    setValues(40, 60);
    // The plain mean would be 50; an invalid sensor gives -1 for both the mean and the current.
    EXPECT_EQ(-1.0F, mean());
    EXPECT_EQ(-1, current());
}

TEST_F(ChuckSensorTest, MeanAndCurrent)
{
    setValues(40, 60);
    EXPECT_EQ(50.0F, mean());
    EXPECT_EQ(50.0, sensor.getPosition());
    // The current falls in a straight line as the distance grows: 0 gives 20000, 50 gives 12000
    // and 100 gives 4000.
    EXPECT_EQ(12000, current());
    setValues(0, 0);
    EXPECT_EQ(20000, current());

    // The maximum is 100 here without being set by the test, so this minimum leaves an empty range
    // that could not be used as a divisor.
    server.floatPoint(DBI_CHUCK_MIN_DISTANCE).set(100.0F);
    setValues(100, 100);
    EXPECT_EQ(4000, current()) << "a minimum equal to the maximum is ignored";

    server.boolPoint(kChuckSensorForcedOutput).set(true);
    // A mean of 50 would give 12000 again. The mean is still updated while the output keeps 4000
    // from the step before.
    setValues(40, 60);
    EXPECT_EQ(50.0F, mean());
    EXPECT_EQ(4000, current()) << "forced outputs are not written";
}

TEST(ChuckSensorInvertedTest, PositionFromTheOtherEndAndNoOutput)
{
    rb::test::InMemoryDatapointServer server;
    ChuckSensor::Inputs in = chuckInputs(server);
    // A sensor without an analogue output has a null pointer here and must still deliver its
    // position.
    in.analogueOutput = nullptr;
    in.inverted = true;
    ChuckSensor sensor(in);
    server.longPoint(DBI_INP_R_CHUCK_POS_1).set(500);
    server.longPoint(DBI_INP_R_CHUCK_POS_2).set(500);
    server.boolPoint(DBI_INP_OK_CHUCK_POS_1).set(true);
    server.boolPoint(DBI_INP_OK_CHUCK_POS_2).set(true);
    server.floatPoint(DBI_INP_V_CHUCK_POS_1).set(10.0F);
    EXPECT_TRUE(sensor.isInverted());
    // The second value is not set and counts as 0, so the mean of 10 and 0 is 5, and 50 - 5 gives
    // 45.
    EXPECT_EQ(45.0, sensor.getPosition());
}
