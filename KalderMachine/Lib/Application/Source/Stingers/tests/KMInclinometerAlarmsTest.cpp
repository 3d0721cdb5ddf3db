// The derrick and rig inclinometer alarms over the machine's items on a
// real sync context, with the start delay on the manual clock.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "KMInterface/KMItemIds.h"
#include "MiscTest/MachineCycleRig.h"
#include "MiscTest/SubscribedHandler.h"
#include "RBInterface/RigDataPointIds.h"
#include "Stingers/Fsm/KMInclinometerAlarms.h"
#include "Stingers/StingerEvents.h"
#include "StingerTestSupport.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace {

using kalder::stinger::KMInclinometerAlarms;
using stingertest::Report;

// Degrees to radians: the inclination inputs are written in radians, while the tests, the alarm
// limit and the deviations are in degrees. A tilt of 8.0 goes in as about 0.1396 and is expected
// back as 8.0.
constexpr double kDegree = 3.141592653589793 / 180.0;

using DerrickAlarmCounter = kmtest::EventCounter<kalder::stinger::EvDerrickInclinometerAlarm>;

// Raw angles go in through tiltTo, whose updates filter them and write the differences from the
// start values to the deviation vector. What the alarms then do shows in two places: the reports
// taken from stingertest and the events counted by the counter. The manual clock stands still
// until a test advances it, so the start delay lasts as long as the test wants.
class DerrickInclinometerTest : public ::testing::Test {
protected:
    DerrickInclinometerTest()
    {
        kmtest::presetItems({{DBI_INP_V_DERRICK_INCLINATION_X, 0.0},
                             {DBI_INP_V_DERRICK_INCLINATION_Y, 0.0},
                             {DBI_DERRICK_ANGLE_START_VALUE_X, 0.0},
                             {DBI_DERRICK_ANGLE_START_VALUE_Y, 0.0},
                             {DBI_DERRICK_INC_ALARM_ANGLE, 0},
                             {DBI_TRIG_SET_DERRICK_INC_START_VALUES, false}});
        // Drops reports left from before, so that a test sees just its own.
        stingertest::takeReports();
        rig.onContext([this] {
            deviations = &rig.datapoints()->getFloatVectorDatapoint(
                zel::datapoint::DbVectorDatapointConfig(DBI_DERRICK_ANGLE_DIFF, DataBaseIdent::kOwnUnitAtConstruction));
            // Two elements, x and y, so that deviation() has both to read before the first
            // comparison has written them.
            ZelVector<float> zero(2);
            deviations->set(zero);
        });
        counter = rig.make<DerrickAlarmCounter>([this] { return new DerrickAlarmCounter(rig.events()); });
        alarms = rig.make<KMInclinometerAlarms>([this] {
            return new KMInclinometerAlarms(
                rig.events(), rig.floatPoint(DBI_INP_V_DERRICK_INCLINATION_X),
                rig.floatPoint(DBI_INP_V_DERRICK_INCLINATION_Y), rig.floatPoint(DBI_DERRICK_ANGLE_START_VALUE_X),
                rig.floatPoint(DBI_DERRICK_ANGLE_START_VALUE_Y), rig.longPoint(DBI_DERRICK_INC_ALARM_ANGLE),
                deviations, rig.boolPoint(DBI_TRIG_SET_DERRICK_INC_START_VALUES), 20005, true, true,
                &ManualTickCount::ticks);
        });
        // Preset to 0 and raised to 4 after construction, so the alarms have to follow a limit
        // that changes while they exist.
        rig.setLong(DBI_DERRICK_INC_ALARM_ANGLE, 4);
    }

    // The derrick at x degrees for eight cycles (the filter's length).
    void tiltTo(double degreesX, double degreesY = 0.0)
    {
        rig.setFloat(DBI_INP_V_DERRICK_INCLINATION_X, static_cast<float>(degreesX * kDegree));
        rig.setFloat(DBI_INP_V_DERRICK_INCLINATION_Y, static_cast<float>(degreesY * kDegree));
        for (int i = 0; i < 8; ++i) {
            // With fewer updates the filter would still hold samples of the previous tilt, and a
            // step would not be judged by its own angle.
            rig.onContext([this] { alarms->update(); });
        }
    }
    void supervise(bool enabled = true)
    {
        rig.onContext([&] { alarms->supervise(enabled); });
    }
    std::vector<float> deviation()
    {
        std::vector<float> values;
        rig.onContext([&] {
            ZelVector<float> read;
            deviations->get(read);
            for (long i = 0; i < read.getSize(); ++i) {
                // Copied into a std::vector inside the context, so that the assertions can compare
                // the values outside it.
                values.push_back(read[i]);
            }
        });
        return values;
    }
    int published()
    {
        // The cycle comes first, so that an event still on its way is counted as well.
        rig.cycle();
        return rig.fromContext([&] { return counter->count; });
    }

    // The rig hands out the objects behind the pointers below; the fixture does not delete them.
    kmtest::MachineCycleRig rig;
    zel::datapoint::FloatVectorDatapoint* deviations = nullptr;
    DerrickAlarmCounter* counter = nullptr;
    KMInclinometerAlarms* alarms = nullptr;
};

TEST_F(DerrickInclinometerTest, NothingIsComparedDuringTheStartDelay)
{
    // 8 degrees is twice the limit of 4, so the missing report and the zero deviations are due to
    // the delay and not to a small angle.
    tiltTo(8.0);
    supervise();
    EXPECT_EQ((std::vector<float>{0.0F, 0.0F}), deviation());
    EXPECT_EQ(std::vector<Report>{}, stingertest::takeReports());

    // One millisecond past the delay, a single update has to give the full 8 degrees, with no need
    // to refill the filter over eight cycles.
    rig.advance(KMInclinometerAlarms::kStartDelayMs + 1);
    rig.onContext([this] { alarms->update(); });
    const std::vector<float> d = deviation();
    ASSERT_EQ(2U, d.size());
    EXPECT_NEAR(8.0, d[0], 1e-4);
    EXPECT_NEAR(0.0, d[1], 1e-4);
}

TEST_F(DerrickInclinometerTest, AlarmWithOneDegreeHysteresis)
{
    rig.advance(KMInclinometerAlarms::kStartDelayMs + 1);
    struct Step {
        double x;
        double y;
        std::vector<Report> reports;
    };
    // The limit of 4 raises the alarm and it clears below 3. At 3.5/3.5 and at 2.9/3.1 at least
    // one axis is still above 3, so it stays on without a new report. The axes are judged singly:
    // 2.9/2.9 clears it, although the combined tilt would be about 4.1.
    const Step steps[] = {
        {3.9, 0.0, {}},    {0.0, 4.1, {{20005, true}}}, {3.5, 3.5, {}},
        {2.9, 3.1, {}},    {2.9, 2.9, {{20005, false}}}, {4.1, 0.0, {{20005, true}}},
    };
    for (const Step& step : steps) {
        tiltTo(step.x, step.y);
        supervise();
        EXPECT_EQ(step.reports, stingertest::takeReports()) << step.x << " " << step.y;
    }
    // Two raised alarms and one cleared in between make two events, so clearing publishes none.
    EXPECT_EQ(2, published());

    // Switching the supervision off clears it without an event.
    supervise(false);
    // The second call finds nothing left to clear, so a single false report is expected for both.
    supervise(false);
    EXPECT_EQ((std::vector<Report>{{20005, false}}), stingertest::takeReports());
    EXPECT_EQ(2, published());
}

TEST_F(DerrickInclinometerTest, TheTriggerTakesTheRawAnglesAsStartValues)
{
    rig.advance(KMInclinometerAlarms::kStartDelayMs + 1);
    // The y angle of -2 is within the limit, so it is x that raises the alarm.
    tiltTo(6.0, -2.0);
    supervise();
    EXPECT_EQ((std::vector<Report>{{20005, true}}), stingertest::takeReports());

    rig.setBool(DBI_TRIG_SET_DERRICK_INC_START_VALUES, true);
    rig.cycle();
    // The trigger is set back by the code that handles it, ready for the next use.
    EXPECT_FALSE(rig.getBool(DBI_TRIG_SET_DERRICK_INC_START_VALUES));
    EXPECT_NEAR(6.0, rig.getFloat(DBI_DERRICK_ANGLE_START_VALUE_X), 1e-4);
    EXPECT_NEAR(-2.0, rig.getFloat(DBI_DERRICK_ANGLE_START_VALUE_Y), 1e-4);
    // Taking the start values clears the alarm by itself; there is no further supervise() call
    // before this.
    EXPECT_EQ((std::vector<Report>{{20005, false}}), stingertest::takeReports());

    // The same raw angles now measure against themselves: 6 - 6 and -2 - (-2) both give 0.
    tiltTo(6.0, -2.0);
    const std::vector<float> d = deviation();
    EXPECT_NEAR(0.0, d[0], 1e-4);
    EXPECT_NEAR(0.0, d[1], 1e-4);
}

} // namespace
