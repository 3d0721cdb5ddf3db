// The chuck sensor's validity, mean position and current output.
#include "PeripheralDevices/ChuckSensor.h"

#include <gtest/gtest.h>

#include "GearboxTest/InMemoryDatapointServer.h"
#include "RBInterface/RigDataPointIds.h"

namespace {

// The machine's forced-output item is not a rig interface item.
constexpr std::int32_t kChuckSensorForcedOutput = 20953;

class ChuckSensorTest : public ::testing::Test {
protected:
    ChuckSensorTest()
        : sensor(server.floatPoint(DBI_INP_V_CHUCK_POS_1), server.longPoint(DBI_INP_R_CHUCK_POS_1),
                 server.boolPoint(DBI_INP_OK_CHUCK_POS_1), server.floatPoint(DBI_INP_V_CHUCK_POS_2),
                 server.longPoint(DBI_INP_R_CHUCK_POS_2), server.boolPoint(DBI_INP_OK_CHUCK_POS_2),
                 server.floatPoint(DBI_CHUCK_POS_MEAN_VALUE), server.floatPoint(DBI_CHUCK_MIN_DISTANCE),
                 server.floatPoint(DBI_CHUCK_MAX_DISTANCE), server.boolPoint(kChuckSensorForcedOutput),
                 &server.longPoint(DBI_OUT_CHUCK_POS_CURR_UA), false, 50)
    {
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
    const Case cases[] = {{150, 500, false}, {151, 500, true}, {500, 1014, true}, {500, 1015, false}};
    for (const Case& c : cases) {
        setRaw(c.raw1, c.raw2);
        EXPECT_EQ(c.ok, sensor.isOk()) << c.raw1 << " " << c.raw2;
    }
    setRaw(500, 500);
    server.boolPoint(DBI_INP_OK_CHUCK_POS_2).set(false);
    EXPECT_FALSE(sensor.isOk());
    setValues(40, 60);
    EXPECT_EQ(-1.0F, mean());
    EXPECT_EQ(-1, current());
}

TEST_F(ChuckSensorTest, MeanAndCurrent)
{
    setValues(40, 60);
    EXPECT_EQ(50.0F, mean());
    EXPECT_EQ(50.0, sensor.getPosition());
    EXPECT_EQ(12000, current());
    setValues(0, 0);
    EXPECT_EQ(20000, current());

    server.floatPoint(DBI_CHUCK_MIN_DISTANCE).set(100.0F);
    setValues(100, 100);
    EXPECT_EQ(4000, current()) << "a minimum equal to the maximum is ignored";

    server.boolPoint(kChuckSensorForcedOutput).set(true);
    setValues(40, 60);
    EXPECT_EQ(50.0F, mean());
    EXPECT_EQ(4000, current()) << "forced outputs are not written";
}

TEST(ChuckSensorInvertedTest, PositionFromTheOtherEndAndNoOutput)
{
    rb::test::InMemoryDatapointServer server;
    ChuckSensor sensor(server.floatPoint(1), server.longPoint(2), server.boolPoint(3), server.floatPoint(4),
                       server.longPoint(5), server.boolPoint(6), server.floatPoint(7), server.floatPoint(8),
                       server.floatPoint(9), server.boolPoint(10), nullptr, true, 50);
    server.longPoint(2).set(500);
    server.longPoint(5).set(500);
    server.boolPoint(3).set(true);
    server.boolPoint(6).set(true);
    server.floatPoint(1).set(10.0F);
    EXPECT_TRUE(sensor.isInverted());
    EXPECT_EQ(45.0, sensor.getPosition());
}
