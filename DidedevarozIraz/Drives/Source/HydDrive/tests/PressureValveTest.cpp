// The torque valve characteristic: the straight line, the choice of curve,
// the measured table and its calibration during a make-up.
#include "HydDrive/PressureValveCharacteristicFactory.h"

#include <gtest/gtest.h>

#include <boost/intrusive_ptr.hpp>

#include "DrillTest/RecordingEventReport.h"
#include "GearboxTest/ServiceBench.h"
#include "RBInterface/RigDataPointIds.h"
#include "RBInterface/RigEventIds.h"

namespace {

using Report = rb::test::RecordingEventReport;

// The test writes torque directly, so the next getTorque call returns it; the speed stays at 0
// throughout.
class ScriptedTorque : public rb::drillControl::IRpmAndTorqueCalculator {
public:
    double getRpm() const override { return 0.0; }
    double getTorque() const override { return torque; }
    double torque = 0.0;
};

class ScriptedPressure : public rb::IHydDriveRpmAndTorqueCalculationsDummy {
public:
    double getEffectivePressure() override { return pressure; }
    double pressure = 0.0;
};

class PressureValveTest : public ::testing::Test, protected rb::test::ServiceBench {
protected:
    PressureValveTest()
    {
        // The limits exist before any factory is built; make sets the same values again
        // afterwards, so a curve sees them whether it reads at construction or follows later
        // changes.
        server.floatPoint(DBI_HYDD_VALVE_CHAR_TORQUE_MIN).set(270.0F);
        server.floatPoint(DBI_HYDD_VALVE_CHAR_TORQUE_MAX).set(740.0F);
        server.floatPoint(DBI_HYD_DRIVE_MAX_PRESSURE).set(320.0F);
    }
    // Each call replaces the factory, so a characteristic taken from an earlier one must not be
    // used after a second call.
    PressureValveCharacteristicFactory& make(bool calibration)
    {
        factory = std::make_unique<PressureValveCharacteristicFactory>(calibration, &server, &report, &events, &timers,
                                                                       &torque, &pressure, 50);
        server.floatPoint(DBI_HYDD_VALVE_CHAR_TORQUE_MIN).set(270.0F);
        server.floatPoint(DBI_HYDD_VALVE_CHAR_TORQUE_MAX).set(740.0F);
        server.floatPoint(DBI_HYD_DRIVE_MAX_PRESSURE).set(320.0F);
        return *factory;
    }
    void makeup(std::int32_t progress)
    {
        events.dispatch(boost::intrusive_ptr<zel::events::Event>(new rb::EvMakeupProgress(progress)));
        events.deliver();
    }
    // Counts the reports that match in all three fields. With the defaults that means reports
    // without a state; an ongoing report needs withState true and the state wanted.
    std::size_t reportsOf(std::int32_t id, bool withState = false, bool state = true)
    {
        std::size_t n = 0;
        for (const Report::Report& r : report.reports()) {
            n += r.eventId == id && r.withState == withState && r.state == state ? 1 : 0;
        }
        return n;
    }
    // A table of rising points: pressure 5 i + 10, current 10 i + 300.
    void writeTable()
    {
        for (std::int32_t i = 0; i < 50; ++i) {
            server.floatVector(DBI_CALIBRATION_POINTS_Y155_PRESSURE).at(i).set(5.0F * i + 10.0F);
            server.floatVector(DBI_CALIBRATION_POINTS_Y155_CURRENT).at(i).set(10.0F * i + 300.0F);
        }
    }

    ScriptedTorque torque;
    ScriptedPressure pressure;
    // Declared after torque and pressure so that it is destroyed first: the factory is handed
    // pointers to both.
    std::unique_ptr<PressureValveCharacteristicFactory> factory;
};

} // namespace

TEST_F(PressureValveTest, TheStraightLine)
{
    IPressureValveCharacteristic& line = *make(false).getCharacteristic();
    // Halfway along the pressure range: 270 + (740 - 270) * 160 / 320 = 505. Pressures outside 0
    // to 320 give the nearer limit, as the next two checks show.
    EXPECT_DOUBLE_EQ(505.0, line.getCurrent(160));
    EXPECT_DOUBLE_EQ(740.0, line.getCurrent(400));
    EXPECT_DOUBLE_EQ(270.0, line.getCurrent(-5));
    // Without calibration the line needs no measured points, so the table item is never even
    // requested.
    EXPECT_FALSE(server.wasRequested(DBI_CALIBRATION_POINTS_Y155_PRESSURE));

    // A crossing limit is written back one unit apart, and the write-back
    // is what the curve takes.
    server.floatPoint(DBI_HYDD_VALVE_CHAR_TORQUE_MIN).set(800.0F);
    EXPECT_EQ(739.0F, server.floatPoint(DBI_HYDD_VALVE_CHAR_TORQUE_MIN).get());
    // With the limits now 739 and 740, half the pressure range gives 739 + 0.5.
    EXPECT_DOUBLE_EQ(739.5, line.getCurrent(160));
    server.floatPoint(DBI_HYDD_VALVE_CHAR_TORQUE_MAX).set(100.0F);
    EXPECT_EQ(740.0F, server.floatPoint(DBI_HYDD_VALVE_CHAR_TORQUE_MAX).get());
}

TEST_F(PressureValveTest, TheCurveInUse)
{
    IPressureValveCharacteristic& valve = *make(true).getCharacteristic();
    EXPECT_EQ(0.0, valve.getCurrent(160)) << "during start-up";
    clock.advance(4999);
    EXPECT_EQ(0.0, valve.getCurrent(160));
    // The start-up phase ends exactly at 5000: at 4999 the current is still 0.
    clock.advance(1);
    EXPECT_DOUBLE_EQ(505.0, valve.getCurrent(160));
    // Unlike the plain line, which starts at 270, this characteristic gives no current at zero
    // pressure.
    EXPECT_EQ(0.0, valve.getCurrent(0));

    server.boolPoint(DBI_USE_TORQUE_VALVE_NONLINEAR_CURVE).set(true);
    EXPECT_DOUBLE_EQ(505.0, valve.getCurrent(160)) << "no valid table yet";
    // The refused request is cleared in the datapoint too, so the flag has to be set again once a
    // table exists.
    EXPECT_FALSE(server.boolPoint(DBI_USE_TORQUE_VALVE_NONLINEAR_CURVE).get());
    EXPECT_EQ(1u, reportsOf(EV_Y155_CALIBRATION_DATA_WARNING));

    writeTable();
    server.floatPoint(DBI_HYD_DRIVE_HIGHEST_USED_PRESSURE).set(200.0F);
    server.boolPoint(DBI_USE_TORQUE_VALVE_NONLINEAR_CURVE).set(true);
    // Pressure 160 is point 30 of the table (5 * 30 + 10), whose current is 10 * 30 + 300 = 600;
    // the straight line would give 505.
    EXPECT_DOUBLE_EQ(600.0, valve.getCurrent(160));
    // Pressure 200 is point 38, hence 680. The last table point, pressure 255, would have given
    // 790, so this tells the two limits apart.
    EXPECT_DOUBLE_EQ(680.0, valve.getCurrent(300)) << "taken at the highest used pressure";
    EXPECT_EQ(1u, reportsOf(EV_Y155_CALIBRATION_DATA_WARNING));
}

namespace {

class CalibrationTest : public PressureValveTest {
protected:
    CalibrationTest() : valve(*make(true).getCharacteristic())
    {
        // Past the 5000 start-up phase, during which the current would stay 0.
        clock.advance(6000);
        // Far above the 3050 that the longest run here reaches.
        server.floatPoint(DBI_RB_MAX_ALLOWED_TORQUE).set(900000.0F);
        server.boolPoint(-88).set(false);
    }
    // A measurement in which the torque is ten times the current and the
    // pressure half of it, until the torque passes the maximum.
    void run(float maxTorque)
    {
        server.floatPoint(DBI_DRI_CALIBRATE_TORQUE_MAX).set(maxTorque);
        server.boolPoint(DBI_START_MEASURE_TORQUE_VALVE_PRESSURE_CURRENT).set(true);
        makeup(1);
        double current = 0.0;
        // Each getCurrent call is one cycle, and its result feeds the torque and pressure of the
        // next. The loop ends at the report that the measurement is over; the 2000 limit keeps a
        // measurement that never finishes from hanging the test.
        for (int cycle = 0; cycle < 2000 && reportsOf(EV_Y155_CALIBRATION_ONGOING, true, false) == 0; ++cycle) {
            torque.torque = current * 10.0;
            pressure.pressure = current * 0.5;
            current = valve.getCurrent(100);
        }
        lastCurrent = current;
        makeup(2);
    }
    float point(std::int32_t item, std::int32_t i) { return server.floatVector(item).at(i).get(); }

    IPressureValveCharacteristic& valve;
    double lastCurrent = 0.0;
};

} // namespace

TEST_F(CalibrationTest, AFullMeasurementWritesTheTable)
{
    run(3000.0F);
    EXPECT_EQ(1u, reportsOf(EV_Y155_CALIBRATION_ONGOING, true, true));
    EXPECT_EQ(1u, reportsOf(EV_Y155_CALIBRATION_ONGOING, true, false));
    EXPECT_EQ(0u, reportsOf(EV_Y155_CALIBRATION_DATA_WARNING));
    // Samples at currents 5 .. 300 below the maximum, then 305 above it.
    EXPECT_DOUBLE_EQ(305.0, lastCurrent);
    // The 61 samples are reduced to 50 points that keep both ends: pressure 0.5 * 5 = 2.5 first
    // and 0.5 * 305 = 152.5 last.
    EXPECT_FLOAT_EQ(2.5F, point(DBI_CALIBRATION_POINTS_Y155_PRESSURE, 0));
    EXPECT_FLOAT_EQ(152.5F, point(DBI_CALIBRATION_POINTS_Y155_PRESSURE, 49));
    EXPECT_FLOAT_EQ(5.0F, point(DBI_CALIBRATION_POINTS_Y155_CURRENT, 0));
    EXPECT_FLOAT_EQ(305.0F, point(DBI_CALIBRATION_POINTS_Y155_CURRENT, 49));
    EXPECT_FLOAT_EQ(3050.0F, point(DBI_GUI_CALC_TORQUE_Y155_CALIBRATION_POINTS, 49));
    // Writing a table does not put it into use; the straight line stays selected.
    EXPECT_FALSE(server.boolPoint(DBI_USE_TORQUE_VALVE_NONLINEAR_CURVE).get());

    // The stop ramp brings the current back to the first sample in the
    // 4 s stop ramp time (80 cycles).
    double ramp = 0.0;
    int cycles = 0;
    // Only cycles with a current above 0 are counted. 80 of them in 4 s make 50 ms each, the last
    // argument that make passes.
    while ((ramp = valve.getCurrent(100)) > 0.0 && cycles < 200) {
        ++cycles;
    }
    EXPECT_EQ(80, cycles);
    makeup(3);
    EXPECT_FALSE(server.boolPoint(DBI_START_MEASURE_TORQUE_VALVE_PRESSURE_CURRENT).get());
    EXPECT_EQ(2u, reportsOf(EV_Y155_CALIBRATION_ONGOING, true, false));
}

TEST_F(CalibrationTest, TooFewSamplesKeepTheTable)
{
    // A marker value: a written table would replace it with the first sample, 2.5 in the full
    // measurement.
    server.floatVector(DBI_CALIBRATION_POINTS_Y155_PRESSURE).at(0).set(7.0F);
    // In steps of 5 the torque passes 2000 at current 205, after 41 samples, fewer than the
    // table's 50 points.
    run(2000.0F);
    EXPECT_EQ(1u, reportsOf(EV_Y155_CALIBRATION_DATA_WARNING));
    EXPECT_FLOAT_EQ(7.0F, point(DBI_CALIBRATION_POINTS_Y155_PRESSURE, 0));
    EXPECT_FLOAT_EQ(0.0F, point(DBI_CALIBRATION_POINTS_Y155_CURRENT, 10));
}

TEST_F(CalibrationTest, AnOverTorqueIsReportedOnceAndHoldsTheCurrent)
{
    server.floatPoint(DBI_DRI_CALIBRATE_TORQUE_MAX).set(1000.0F);
    server.boolPoint(DBI_START_MEASURE_TORQUE_VALVE_PRESSURE_CURRENT).set(true);
    makeup(1);
    // The torque is 300 over the maximum from the first cycle. The full measurement, which ends
    // only 50 over, gives no warning.
    torque.torque = 1300.0;
    EXPECT_EQ(0.0, valve.getCurrent(100));
    // The second cycle shows both that the current does not start to rise and that the warning is
    // not repeated.
    EXPECT_EQ(0.0, valve.getCurrent(100));
    EXPECT_EQ(1u, reportsOf(EV_Y155_CALIBRATION_DATA_WARNING));
}
