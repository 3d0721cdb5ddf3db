// The crosshead position from the length or laser sensor, its reports once
// per condition (the sensor's state a plain line, a missing sensor a failed
// check), and the chuck point height.
#include "PeripheralDevices/CrossheadPos.h"
#include "PeripheralDevices/HeightPos.h"

#include <gtest/gtest.h>

#include "GearboxTest/InMemoryDatapointServer.h"
#include "HwTest/PrintedLines.h"
#include "HwTest/Shell.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommonTest/RecordingEventService.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

class FixedChuck : public IChuckSensor {
public:
    bool isInverted() const override { return false; }
    bool isOk() const override { return ok; }
    double getPosition() const override { return position; }
    bool ok = true;
    double position = 50.0;
};

class CrossheadTest : public ::testing::Test {
protected:
    // Builds the object on the fixture's own event service and points. It is a local of the test
    // body, so it is destroyed before the server and events it was given.
    std::unique_ptr<CrossheadPos> make(bool length, bool laser)
    {
        return std::make_unique<CrossheadPos>(&events, length, laser, server.floatPoint(DBI_INP_V_LENGTH_SENS),
                                              server.longPoint(DBI_LENGTH_SENS_STATE),
                                              server.floatPoint(DBI_INP_V_LASER_LENGTH_SENSOR),
                                              server.longPoint(DBI_INP_R_LASER_LENGTH_SENSOR));
    }
    void upAndRunning()
    {
        events.dispatch(rb::EvSystemUpAndRunning::prototype());
        events.deliver();
    }

    FailedChecks checks;
    // The print list's lock needs the OS shell.
    hwtest::PrintedLines& printed = (hwtest::ensureShell("PeripheralDevicesTest"), hwtest::printedSinceFirstCall());
    rb::test::InMemoryDatapointServer server;
    rigc::test::RecordingEventService events;
};

} // namespace

TEST_F(CrossheadTest, LengthSensorPositionAndItsReportsOncePerCondition)
{
    auto crosshead = make(true, false);
    // The length sensor's value is scaled by 1000: 12.5 becomes 12500. The laser's value in the
    // next test passes through unscaled.
    server.floatPoint(DBI_INP_V_LENGTH_SENS).set(12.5F);
    EXPECT_DOUBLE_EQ(12500.0, crosshead->getPosition());
    EXPECT_TRUE(crosshead->hasSensor());
    // Takes out what was printed so far, so that the counts below start from zero.
    printed.take();

    server.longPoint(DBI_LENGTH_SENS_STATE).set(1);
    EXPECT_FALSE(crosshead->isOk());
    EXPECT_EQ(0, printed.count("CrossheadPos")) << "silent before the system is up";
    upAndRunning();
    // Polling a hundred times in the same state must print one line, not a hundred; a report is
    // tied to the change of condition and not to the call.
    for (int cycle = 0; cycle < 100; ++cycle) {
        EXPECT_FALSE(crosshead->isOk());
    }
    EXPECT_EQ(1, printed.count("CrossheadPos: Length sensor is initializing."));
    server.longPoint(DBI_LENGTH_SENS_STATE).set(14);
    EXPECT_TRUE(crosshead->isOk());
    server.longPoint(DBI_LENGTH_SENS_STATE).set(15);
    EXPECT_FALSE(crosshead->isOk());
    EXPECT_FALSE(crosshead->isOk());
    EXPECT_EQ(1, printed.count("CrossheadPos: Length sensor not running."));
    // Going back through 14 ends the condition and arms the report again, so the next 15 brings
    // the count from 1 to 2.
    server.longPoint(DBI_LENGTH_SENS_STATE).set(14);
    EXPECT_TRUE(crosshead->isOk());
    server.longPoint(DBI_LENGTH_SENS_STATE).set(15);
    EXPECT_FALSE(crosshead->isOk());
    EXPECT_EQ(2, printed.count("Length sensor not running.")) << "a new loss is reported again";
    // The sensor's state is the rig's: no failed check for it.
    EXPECT_EQ(0u, checks.count());
}

TEST_F(CrossheadTest, LaserAndNoSensor)
{
    auto laser = make(false, true);
    server.floatPoint(DBI_INP_V_LASER_LENGTH_SENSOR).set(3200.0F);
    // 195 and 196 are the two sides of the limit: the laser counts as OK at 196 but not one below
    // it.
    server.longPoint(DBI_INP_R_LASER_LENGTH_SENSOR).set(195);
    EXPECT_EQ(3200.0, laser->getPosition());
    EXPECT_FALSE(laser->isOk());
    server.longPoint(DBI_INP_R_LASER_LENGTH_SENSOR).set(196);
    EXPECT_TRUE(laser->isOk());

    // Without a sensor, isOk() and getPosition() each file one failed check and return false and
    // 0.0, while hasSensor() files none. That gives the two checks counted at the end; the laser's
    // bad state adds nothing.
    auto none = make(false, false);
    EXPECT_FALSE(none->hasSensor());
    EXPECT_FALSE(none->isOk());
    EXPECT_EQ(0.0, none->getPosition());
    EXPECT_EQ(2u, checks.count("CrossheadPos"));
}

TEST_F(CrossheadTest, EachFailedCheckCarriesItsTextAndLine)
{
    const struct {
        bool length;
        bool laser;
        std::int32_t state;
        bool askPosition;
        // The number after the @ tells where the check stands in its source, so moving code there
        // changes the text expected here.
        const char* report;
    } cases[] = {
        {false, false, 0, false,
         "CrossheadPos(CrossheadPos::isOk() - Requesting status information, but no length sensor available.)@96"},
        {false, false, 0, true, "CrossheadPos@44"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        auto crosshead = make(c.length, c.laser);
        server.longPoint(DBI_LENGTH_SENS_STATE).set(c.state);
        upAndRunning();
        // Drops anything filed during construction and start-up, because the comparison below
        // demands exactly one check, the one from the single query.
        checks.clear();
        if (c.askPosition) {
            EXPECT_EQ(0.0, crosshead->getPosition());
        } else {
            EXPECT_FALSE(crosshead->isOk());
        }
        EXPECT_EQ(std::vector<std::string>{c.report}, checks.texts());
    }
}

TEST_F(CrossheadTest, HeightWithAndWithoutTheChuckSensor)
{
    auto crosshead = make(true, false);
    server.floatPoint(DBI_INP_V_LENGTH_SENS).set(2.0F);
    server.longPoint(DBI_LENGTH_SENS_STATE).set(14);
    FixedChuck chuck;
    HeightPosFactory withChuck(true, true, true, crosshead.get(), &chuck, server);
    HeightPosFactory without(true, false, false, crosshead.get(), nullptr, server);
    IHeightPos& height = *withChuck.getHeightPos();
    EXPECT_TRUE(height.isOk());
    // 2.0 from the sensor is 2000, and the chuck's 50 is subtracted to give 1950. With the
    // rotation switch at 1 it is added instead, giving 2050.
    EXPECT_DOUBLE_EQ(1950.0, height.getHeight());
    server.longPoint(DBI_SW_ROTATION).set(1);
    EXPECT_DOUBLE_EQ(2050.0, height.getHeight());
    // A failing chuck sensor makes isOk() false, yet getHeight() still answers with the plain
    // crosshead position of 2000, the same as the factory built without a chuck.
    chuck.ok = false;
    EXPECT_FALSE(height.isOk());
    EXPECT_DOUBLE_EQ(2000.0, height.getHeight());
    EXPECT_DOUBLE_EQ(2000.0, without.getHeightPos()->getHeight());

    HeightPosStorer storer(&height, server.floatPoint(42));
    storer.store();
    EXPECT_EQ(2000.0F, server.floatPoint(42).get());

    // Once the length sensor itself is not running there is nothing to fall back on, and the
    // height is 0.0.
    server.longPoint(DBI_LENGTH_SENS_STATE).set(2);
    EXPECT_EQ(0.0, height.getHeight());

    // Even with no sensors and null pointers the factory hands out an object that can be called;
    // it is never OK and its height is 0.0.
    HeightPosFactory dummy(false, false, false, nullptr, nullptr, server);
    EXPECT_FALSE(dummy.getHeightPos()->isOk());
    EXPECT_EQ(0.0, dummy.getHeightPos()->getHeight());
    EXPECT_EQ((std::vector<std::string>{"HeightPos@143", "HeightPos@149"}), checks.texts());
}
