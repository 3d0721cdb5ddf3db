// The gear control over scripted gearboxes: shift permission, shift
// requests, the indication of every gearbox combination and the ratios.
#include "Gearbox/GearControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrillTest/RecordingEventReport.h"
#include "GearboxTest/DriveFakes.h"
#include "GearboxTest/InMemoryDatapointServer.h"
#include "GearboxTest/TestConfiguration.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommonTest/RecordingEventService.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

using rb::gearbox::GearControl;
using Report = rb::test::RecordingEventReport;

// Records the commands it gets and changes nothing by itself: a shift command leaves state at 0
// until the test sets the gear. That lets a test hold a shift open for as long as it needs.
class ScriptedGearbox : public rb::gearbox::IMechGearbox {
public:
    void shiftToGear1() override { calls.push_back("gear1"); }
    void shiftToGear2() override { calls.push_back("gear2"); }
    long getState() const override { return state; }
    void onEmergencyStop() override { calls.push_back("estop"); }
    void stop() override { calls.push_back("stop"); }
    double getRatioGear1() const override { return ratio1; }
    double getRatioGear2() const override { return ratio2; }
    // States other than 1 and 2, such as the fault state 3, have no ratio and give 0.0.
    double getRatio() const override { return state == 1 ? ratio1 : state == 2 ? ratio2 : 0.0; }
    bool isRatioValid() const override { return valid; }

    long state = 0;
    double ratio1 = 0.0;
    double ratio2 = 0.0;
    bool valid = true;
    std::vector<std::string> calls;
};

// Has a ratio but takes no shift commands. The default of 4.5 is the factor behind the numbers in
// the ratio tests.
class ScriptedPlanet : public rb::gearbox::IGearbox {
public:
    double getRatio() const override { return ratio; }
    bool isRatioValid() const override { return valid; }
    double ratio = 4.5;
    bool valid = true;
};

class GearControlTest : public ::testing::Test {
protected:
    // The three numbers are the keys that the recorded LED calls name, for example "on 1" or "set
    // 3 2".
    GearControlTest() : control(1, 2, 3) {}

    // Gearboxes: "m" mechanical, "h" hydraulic, "p" planet.
    void build(const std::string& gearboxes, bool threeGears = false, bool remote = true)
    {
        build(control, events, gearboxes, threeGears, remote);
    }
    // The same for another control on its own event service.
    void build(GearControl& target, rigc::test::RecordingEventService& service, const std::string& gearboxes,
               bool threeGears, bool remote)
    {
        // The configuration object is shared by all controls of a test, so a second build() also
        // changes what an earlier control reads from it later.
        conf.hasThreeGearsValue = threeGears;
        conf.useRemoteGearOutputsValue = remote;
        if (gearboxes.find('m') != std::string::npos) {
            target.setMechGearbox(&mech);
        }
        if (gearboxes.find('h') != std::string::npos) {
            target.setHydGearbox(&hyd);
        }
        if (gearboxes.find('p') != std::string::npos) {
            target.setPlanetGearbox(&planet);
        }
        target.init(&conf, &report, &leds, &service, &server.floatPoint(DBI_INP_V_ROTATION_PRESSURE_FWD),
                    &server.floatPoint(DBI_INP_V_ROTATION_PRESSURE_REW), &server.longPoint(DBI_GEAR_ENGAGED_STR_ID),
                    &server.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED), &server.boolPoint(DBI_REMOTE_OUT_FK7),
                    &server.boolPoint(DBI_REMOTE_OUT_FK8), &server.longPoint(DBI_CURRENT_GEAR));
    }
    void auxSystem(bool running)
    {
        if (running) {
            events.dispatch(rb::motorcontrol::EvAuxilarySystemStarted::prototype());
        } else {
            events.dispatch(rb::motorcontrol::EvAuxilarySystemStopped::prototype());
        }
        events.deliver();
    }
    void pressures(float forward, float reverse)
    {
        server.floatPoint(DBI_INP_V_ROTATION_PRESSURE_FWD).set(forward);
        server.floatPoint(DBI_INP_V_ROTATION_PRESSURE_REW).set(reverse);
    }
    // The text id shown for the gear: 2650 without a gear and during a shift, 2651 for gear 1 and
    // 2653 for the highest gear. The middle gear of three has 2652.
    std::int32_t text() { return server.longPoint(DBI_GEAR_ENGAGED_STR_ID).get(); }
    std::int32_t gear() { return server.longPoint(DBI_CURRENT_GEAR).get(); }
    bool fk7() { return server.boolPoint(DBI_REMOTE_OUT_FK7).get(); }
    bool fk8() { return server.boolPoint(DBI_REMOTE_OUT_FK8).get(); }

    // Members are destroyed in reverse order, so control, declared last, goes before the
    // gearboxes, the datapoints and the event service it was given pointers to.
    FailedChecks checks;
    rb::test::TestConfiguration conf;
    Report report;
    rb::test::RecordingKeyLed leds;
    rigc::test::RecordingEventService events;
    rb::test::InMemoryDatapointServer server;
    ScriptedGearbox mech;
    ScriptedGearbox hyd;
    ScriptedPlanet planet;
    GearControl control;
};

} // namespace

TEST_F(GearControlTest, InitChecksItsServicesAndReadsThePressures)
{
    GearControl bare(1, 2, 3);
    try {
        // The event report is the null service here, and the exception text has to name the member
        // that would have held it.
        bare.init(&conf, nullptr, &leds, &events, &server.floatPoint(1), &server.floatPoint(2), &server.longPoint(3),
                  &server.boolPoint(4), nullptr, nullptr, &server.longPoint(5));
        FAIL();
    } catch (const zel::assert::AssertNotNullFailure& e) {
        EXPECT_NE(std::string::npos, std::string(e.what()).find("'GearControl::m_pEventReport' must not be null."));
    }
    // Pressures present before init count without a notification.
    server.floatPoint(DBI_INP_V_ROTATION_PRESSURE_FWD).setWithoutNotify(50.0F);
    build("hp");
    // The failed init() above was given the same event service, so a count of 1 also shows that it
    // left no subscription behind.
    EXPECT_EQ(1u, events.subscriptions().size());
    auxSystem(true);
    control.selectGear1();
    // Forward 50 against reverse 0 is refused with event 38, which proves that init() read the
    // value itself, since no change was notified.
    EXPECT_EQ(std::vector<Report::Report>{Report::eventReport(38)}, report.reports());
}

TEST_F(GearControlTest, ShiftPermission)
{
    struct Case {
        const char* gearboxes;
        bool auxRunning;
        float forward;
        float reverse;
        int event;  // 0: allowed
    };
    // With a hydraulic gearbox the two pressures may differ by 10 (110 against 100) but not by
    // 10.5, whichever side is higher. A mechanical gearbox alone ignores them, so even 500 against
    // 0 is allowed. A stopped auxiliary system refuses both kinds with event 39.
    const Case cases[] = {
        {"hp", false, 0, 0, 39},     {"hp", true, 110, 100, 0},     {"hp", true, 110.5F, 100, 38},
        {"hp", true, 100, 110.5F, 38}, {"mp", true, 500, 0, 0},     {"m", false, 0, 0, 39},
    };
    for (const Case& c : cases) {
        rigc::test::RecordingEventService ownEvents;
        GearControl fresh(1, 2, 3);
        conf.hasThreeGearsValue = false;
        // One shiftable gearbox is set for each case, and the "p" in the names has no effect here.
        if (std::string(c.gearboxes).find('h') != std::string::npos) {
            fresh.setHydGearbox(&hyd);
        } else {
            fresh.setMechGearbox(&mech);
        }
        // The two remote outputs are null, which init() has to accept in this configuration.
        fresh.init(&conf, &report, &leds, &ownEvents, &server.floatPoint(DBI_INP_V_ROTATION_PRESSURE_FWD),
                   &server.floatPoint(DBI_INP_V_ROTATION_PRESSURE_REW), &server.longPoint(DBI_GEAR_ENGAGED_STR_ID),
                   &server.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED), nullptr, nullptr,
                   &server.longPoint(DBI_CURRENT_GEAR));
        if (c.auxRunning) {
            ownEvents.dispatch(rb::motorcontrol::EvAuxilarySystemStarted::prototype());
            ownEvents.deliver();
        }
        pressures(c.forward, c.reverse);
        report.clear();
        leds.calls.clear();
        // Asking for the permission is enough to report the reason of a refusal; no shift has to
        // be requested first. The report is therefore checked and cleared before selectGear2() is
        // tried.
        EXPECT_EQ(c.event == 0, fresh.isShiftAllowed()) << c.gearboxes << " " << c.forward;
        if (c.event != 0) {
            EXPECT_EQ(std::vector<Report::Report>{Report::eventReport(c.event)}, report.reports());
            report.clear();
            fresh.selectGear2();
            // A refused request must leave no trace: neither a running shift nor a change on the
            // keys.
            EXPECT_FALSE(fresh.isShifting());
            EXPECT_TRUE(leds.calls.empty());
        } else {
            EXPECT_TRUE(report.reports().empty());
        }
    }
}

TEST_F(GearControlTest, AStoppedAuxiliarySystemRefusesShiftsAgain)
{
    build("hp");
    auxSystem(true);
    auxSystem(false);
    control.selectGear1();
    // A stop after a start gives the same event as a system that never ran.
    EXPECT_EQ(std::vector<Report::Report>{Report::eventReport(39)}, report.reports());
    EXPECT_TRUE(hyd.calls.empty());
}

TEST_F(GearControlTest, AShiftIsShownUntilTheGearboxesReportTheGear)
{
    build("mhp");
    auxSystem(true);
    control.selectGear1();
    EXPECT_EQ((std::vector<std::string>{"gear1"}), hyd.calls);
    EXPECT_EQ((std::vector<std::string>{"gear1"}), mech.calls);
    // The requested key gets a "set" call during the shift and "on" after it is reached, while the
    // other two are switched off both times.
    EXPECT_EQ((std::vector<std::string>{"set 1 2", "off 2", "off 3"}), leds.calls);
    EXPECT_EQ(2650, text());
    // The current gear drops to 0 as soon as the shift is requested, before any update().
    EXPECT_EQ(0, gear());
    EXPECT_TRUE(control.isShifting());

    // The list is cleared so that the next check sees the calls of update() alone. With no gearbox
    // in gear yet, it must not touch the keys.
    leds.calls.clear();
    control.update();
    EXPECT_TRUE(leds.calls.empty());
    EXPECT_TRUE(control.isShifting());

    // The hydraulic gearbox arrives first. The shift is over once both report gear 1, so one of
    // them is not enough.
    hyd.state = 1;
    control.update();
    EXPECT_TRUE(leds.calls.empty()) << "mechanical still shifting";
    mech.state = 1;
    control.update();
    EXPECT_EQ((std::vector<std::string>{"on 1", "off 2", "off 3"}), leds.calls);
    EXPECT_EQ(2651, text());
    EXPECT_EQ(1, gear());
    // FK8 stands for the lowest gear and FK7 for the highest, as the table of the next test shows.
    EXPECT_FALSE(fk7());
    EXPECT_TRUE(fk8());
    EXPECT_FALSE(control.isShifting());
    EXPECT_TRUE(control.isGearEngaged());
}

TEST_F(GearControlTest, IndicationOfTheGearboxStates)
{
    struct Case {
        const char* gearboxes;
        bool threeGears;
        long mech;
        long hyd;
        std::int32_t gear;
        std::int32_t text;
        bool fk7;
        bool fk8;
        const char* leds;
    };
    // With two gears both gearboxes must report the same one, so 1/2 shows no gear. With three
    // gears the pair mechanical/hydraulic decides: 1/1 is gear 1, 2/1 is gear 2 and 2/2 is gear 3,
    // while 1/2 is no gear. A fault (3) in either gearbox shows no gear.
    const Case cases[] = {
        {"h", false, 0, 2, 2, 2653, true, false, "off 1|on 2|off 3"},
        {"m", false, 1, 0, 1, 2651, false, true, "on 1|off 2|off 3"},
        {"mh", false, 2, 2, 2, 2653, true, false, "off 1|on 2|off 3"},
        {"mh", false, 1, 2, 0, 2650, false, false, "off 1|off 2|off 3"},
        {"mh", false, 3, 1, 0, 2650, false, false, "off 1|off 2|off 3"},
        {"mh", true, 1, 1, 1, 2651, false, true, "on 1|off 2|off 3"},
        {"mh", true, 2, 1, 2, 2652, false, false, "off 1|on 2|off 3"},
        {"mh", true, 2, 2, 3, 2653, true, false, "off 1|off 2|on 3"},
        {"mh", true, 1, 2, 0, 2650, false, false, "off 1|off 2|off 3"},
        {"mh", true, 2, 3, 0, 2650, false, false, "off 1|off 2|off 3"},
    };
    for (const Case& c : cases) {
        rigc::test::RecordingEventService ownEvents;
        GearControl fresh(1, 2, 3);
        const std::string boxes = c.gearboxes;
        build(fresh, ownEvents, boxes, c.threeGears, true);
        mech.state = c.mech;
        hyd.state = c.hyd;
        // The outputs start with the opposite of the expected values and the text with -1, so a
        // case passes only if update() really writes them.
        server.boolPoint(DBI_REMOTE_OUT_FK7).set(!c.fk7);
        server.boolPoint(DBI_REMOTE_OUT_FK8).set(!c.fk8);
        server.longPoint(DBI_GEAR_ENGAGED_STR_ID).set(-1);
        leds.calls.clear();
        fresh.update();
        // The calls are joined in the order they were made, so the comparison also fixes the key
        // order 1, 2, 3.
        std::string shown;
        for (const std::string& call : leds.calls) {
            shown += (shown.empty() ? "" : "|") + call;
        }
        const std::string where = boxes + (c.threeGears ? " three " : " two ") + std::to_string(c.mech) + "/" +
                                  std::to_string(c.hyd);
        EXPECT_EQ(c.leds, shown) << where;
        EXPECT_EQ(c.gear, gear()) << where;
        EXPECT_EQ(c.gear, fresh.getCurrentGear()) << where;
        EXPECT_EQ(c.text, text()) << where;
        EXPECT_EQ(c.fk7, fk7()) << where;
        EXPECT_EQ(c.fk8, fk8()) << where;
    }
    // Combinations without a valid gear are ordinary states and must not fail a check.
    EXPECT_EQ(0u, checks.count());
}

TEST_F(GearControlTest, AFaultEndsTheShiftAndRemoteOutputsStayUnwrittenWithoutTheOption)
{
    build("hp", false, false);
    auxSystem(true);
    server.boolPoint(DBI_REMOTE_OUT_FK8).set(true);
    control.selectGear2();
    EXPECT_TRUE(control.isShifting());
    // State 3 is the fault state. It ends the shift although gear 2 was never reached, and the
    // text stays at 2650.
    hyd.state = 3;
    control.update();
    EXPECT_FALSE(control.isShifting());
    EXPECT_EQ(2650, text());
    // This is the telling check: with the option on, an indication without a gear writes false to
    // FK8, as the 1/2 row of the table above shows. The check after gear 1 could not tell, because
    // that gear sets FK8 to true anyway.
    EXPECT_TRUE(fk8()) << "remote outputs are not driven";
    hyd.state = 1;
    control.update();
    EXPECT_TRUE(fk8());
    // The shown gear comes from the gearboxes and not from the request: gear 2 was selected, but
    // gear 1 is reported.
    EXPECT_EQ(1, gear());
}

TEST_F(GearControlTest, EmergencyStopStopsTheGearboxesButKeepsTheShiftIndication)
{
    build("mhp");
    auxSystem(true);
    control.selectGear2();
    hyd.calls.clear();
    mech.calls.clear();
    // Setting the datapoint to false commands nothing; the change to true that follows is what
    // reaches the gearboxes.
    server.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED).set(false);
    EXPECT_TRUE(hyd.calls.empty());
    server.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED).set(true);
    EXPECT_EQ((std::vector<std::string>{"estop"}), hyd.calls);
    EXPECT_EQ((std::vector<std::string>{"estop"}), mech.calls);
    EXPECT_TRUE(control.isShifting());
    leds.calls.clear();
    // The shift is still marked as running, so update() leaves the keys as the request set them.
    control.update();
    EXPECT_TRUE(leds.calls.empty());

    control.stopShift();
    EXPECT_EQ("stop", hyd.calls.back());
    EXPECT_EQ("stop", mech.calls.back());
    EXPECT_FALSE(control.isShifting());
    // stopShift() ends the shift, and the keys then go off. The list was cleared before both
    // calls, so together they write each key exactly once.
    control.update();
    EXPECT_EQ((std::vector<std::string>{"off 1", "off 2", "off 3"}), leds.calls);
}

TEST_F(GearControlTest, ShiftsStopsAndEmergencyStopsReachThePresentGearboxesOnly)
{
    struct Case {
        const char* gearboxes;
        std::vector<std::string> hydCalls;
        std::vector<std::string> mechCalls;
    };
    const std::vector<std::string> all{"gear1", "gear2", "stop", "estop"};
    // A gearbox that is not part of the case must get an empty list, which shows that the control
    // never calls a gearbox it was not given.
    for (const Case& c : {Case{"h", all, {}}, Case{"m", {}, all}, Case{"mh", all, all}}) {
        rigc::test::RecordingEventService service; // outlives the control on it
        GearControl target(1, 2, 3);
        hyd.calls.clear();
        mech.calls.clear();
        build(target, service, c.gearboxes, false, true);
        service.dispatch(rb::motorcontrol::EvAuxilarySystemStarted::prototype());
        service.deliver();
        target.selectGear1();
        // Gear 2 is requested while the shift to gear 1 is still open. It is passed on at once,
        // since a running shift does not block a new one.
        target.selectGear2();
        target.stopShift();
        // The previous round left the datapoint at true, so it is reset first to give each round a
        // change to true.
        server.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED).set(false);
        server.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED).set(true);
        EXPECT_EQ(c.hydCalls, hyd.calls) << c.gearboxes;
        EXPECT_EQ(c.mechCalls, mech.calls) << c.gearboxes;
    }
}

TEST_F(GearControlTest, ThreeGearShiftsCommandBothGearboxes)
{
    build("mhp", true);
    auxSystem(true);
    control.selectGear2();
    // Gear 2 of three is the mechanical gear 2 with the hydraulic gear 1, and gear 3 is gear 2 in
    // both. These commands match the 2/1 and 2/2 rows of the indication table.
    EXPECT_EQ((std::vector<std::string>{"gear1"}), hyd.calls);
    EXPECT_EQ((std::vector<std::string>{"gear2"}), mech.calls);
    control.selectGear3();
    EXPECT_EQ("gear2", hyd.calls.back());
    EXPECT_EQ("gear2", mech.calls.back());
    // The last three calls belong to selectGear3(); those before them came from selectGear2().
    EXPECT_EQ((std::vector<std::string>{"off 1", "off 2", "set 3 2"}),
              std::vector<std::string>(leds.calls.end() - 3, leds.calls.end()));
}

TEST_F(GearControlTest, GearThreeOfATwoGearConfigurationOnlyAsserts)
{
    build("hp");
    // The auxiliary system is stopped on purpose: no event 39 is expected, so the gear number has
    // to be refused before the shift permission is asked.
    auxSystem(false);
    control.selectGear3();
    // The text carries the name and number of the failed check, so it must be adapted when that
    // number changes.
    EXPECT_EQ(std::vector<std::string>{"GearControl@251"}, checks.texts());
    EXPECT_TRUE(report.reports().empty());
    EXPECT_TRUE(hyd.calls.empty());
    EXPECT_TRUE(leds.calls.empty());
}

TEST_F(GearControlTest, Ratios)
{
    build("mhp");
    mech.ratio1 = 100.0;
    mech.ratio2 = 30.0;
    hyd.state = 0;
    mech.state = 1;
    EXPECT_EQ(0.0, control.getCurrentGearRatio()) << "hydraulic gearbox without gear";
    hyd.state = 3;
    EXPECT_EQ(0.0, control.getCurrentGearRatio());
    hyd.state = 2;
    // The ratio is planet times mechanical, here 4.5 * 100 = 450. The hydraulic gearbox adds no
    // factor, but it has to be in gear 1 or 2; otherwise the result is 0.
    EXPECT_DOUBLE_EQ(450.0, control.getCurrentGearRatio());
    mech.state = 0;
    EXPECT_EQ(0.0, control.getCurrentGearRatio());
    EXPECT_DOUBLE_EQ(450.0, control.getGearRatio(1));
    EXPECT_DOUBLE_EQ(135.0, control.getGearRatio(2));
    // Gear 3 uses the mechanical gear 2 just as gear 2 does, so both give 4.5 * 30 = 135.
    EXPECT_DOUBLE_EQ(135.0, control.getGearRatio(3));
    EXPECT_EQ(0.0, control.getGearRatio(0));
    EXPECT_EQ(0.0, control.getGearRatio(4));
    // Gears outside 1 to 3 give 0 and fail a check whose text includes the gear asked for.
    EXPECT_EQ((std::vector<std::string>{"GearControl(0)@363", "GearControl(4)@363"}), checks.texts());

    // Despite its name this control also has the hydraulic gearbox. Without a mechanical one the
    // planet ratio stands alone, and getCurrentGearRatio() works without init().
    GearControl planetOnly(1, 2, 3);
    planetOnly.setPlanetGearbox(&planet);
    planetOnly.setHydGearbox(&hyd);
    hyd.state = 1;
    EXPECT_DOUBLE_EQ(4.5, planetOnly.getCurrentGearRatio());
}

TEST_F(GearControlTest, RatioValidityIgnoresTheHydraulicGearbox)
{
    build("mhp");
    hyd.valid = false;
    EXPECT_TRUE(control.isRatioValid());
    planet.valid = false;
    EXPECT_FALSE(control.isRatioValid());
    // Restored so that the last check depends on the mechanical gearbox alone.
    planet.valid = true;
    mech.valid = false;
    EXPECT_FALSE(control.isRatioValid());
}

TEST_F(GearControlTest, NoGearboxAssertsAndShowsNothing)
{
    // A planet gearbox cannot shift, so alone it does not count as a gearbox for the indication:
    // two checks fail and no key is written.
    build("p");
    control.update();
    EXPECT_EQ(0, control.getCurrentGear());
    EXPECT_EQ((std::vector<std::string>{"GearControl@194", "GearControl@323"}), checks.texts());
    EXPECT_TRUE(leds.calls.empty());
}
