// The factory builds the gearboxes of the configuration and wires the gear
// control over them; which gearboxes exist shows in the items they use.
#include "Gearbox/GearboxFactory.h"

#include <memory>
#include <string>

#include "GearboxTest/TestConfiguration.h"
#include "GearboxTestFixture.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelBasic/Exceptions.h"

namespace {

class GearboxFactoryTest : public GearboxTestFixture {
protected:
    // The configuration is read while the factory is built, so a test has to set conf before
    // calling make(). All three gears share key 122.
    std::unique_ptr<GearboxFactory> make()
    {
        return std::make_unique<GearboxFactory>(&conf, &report, &leds, &valve, &server, &events, &timers, 122, 122,
                                                122);
    }

    rb::test::TestConfiguration conf;
    rb::test::RecordingKeyLed leds;
};

} // namespace

TEST_F(GearboxFactoryTest, TheConfigurationChoosesTheGearboxes)
{
    struct Case {
        long driveType;
        bool compact;
        bool mech;
        bool compactAndMech;
        // p planet, h hydraulic, c compact, m mechanical of the hydraulic
        // drive, e mechanical of the electric drive.
        const char* built;
    };
    // Drive type 1 builds the electric gearbox alone, even with all hydraulic options set. The
    // other types listed, 0 and 2, get the planet and one hydraulic gearbox. The combined option
    // gives "pcm" by itself, the same as compact and mechanical set together.
    const Case cases[] = {
        {1, true, true, true, "e"},      {0, false, false, false, "ph"},  {0, true, false, false, "pc"},
        {0, false, true, false, "phm"},  {0, true, true, false, "pcm"},   {0, false, false, true, "pcm"},
        {2, false, false, false, "ph"},
    };
    for (const Case& c : cases) {
        // A new server for each case, so the requested items are those of this factory alone.
        rb::test::InMemoryDatapointServer fresh;
        conf.getDriveTypeValue = c.driveType;
        conf.useHydCompactGearboxValue = c.compact;
        conf.useMechGearboxForHydDriveValue = c.mech;
        conf.hasHydCompactAndMechGearboxValue = c.compactAndMech;
        GearboxFactory factory(&conf, &report, &leds, &valve, &fresh, &events, &timers, 122, 122, 122);
        std::string built;
        built += fresh.wasRequested(DBI_HYD_PLANET_GEAR_RATIO) ? "p" : "";
        // Both hydraulic gearboxes use the gear memory, but the compact one has no second shift
        // output. That output tells "h" from "c".
        if (fresh.wasRequested(DBI_HYD_GEAR_ENABLED)) {
            built += fresh.wasRequested(DBI_OUT_R_GEAR_SHIFT_1_OUT) ? "h" : "c";
        }
        built += fresh.wasRequested(DBI_OUT_R_MECHANICAL_GEARBOX) ? "m" : "";
        built += fresh.wasRequested(DBI_INP_V_GEAR_1) ? "e" : "";
        EXPECT_EQ(c.built, built) << c.driveType << c.compact << c.mech << c.compactAndMech;
        EXPECT_NE(nullptr, factory.getGearControl());
        EXPECT_TRUE(fresh.wasRequested(DBI_CURRENT_GEAR));
        // The remote outputs are not asked for while their option is left at its default.
        EXPECT_FALSE(fresh.wasRequested(DBI_REMOTE_OUT_FK7));
        EXPECT_FALSE(fresh.wasRequested(DBI_REMOTE_OUT_FK8));
    }
}

TEST_F(GearboxFactoryTest, TheRigGetsAWorkingHydraulicGearTrain)
{
    // Set before make(), because the gearbox takes its start state from the gear memory when it is
    // built.
    server.longPoint(DBI_HYD_GEAR_ENABLED).set(1);
    auto factory = make();
    rb::gearbox::GearControl& gears = *factory->getGearControl();
    // The ratio arrives after the factory is built, so it must reach the planet gearbox through
    // the change notification.
    server.floatPoint(DBI_HYD_PLANET_GEAR_RATIO).set(4.5F);
    gears.update();
    EXPECT_EQ(1, server.longPoint(DBI_CURRENT_GEAR).get());
    EXPECT_DOUBLE_EQ(4.5, gears.getCurrentGearRatio());
    EXPECT_TRUE(gears.isRatioValid());

    events.dispatch(rb::motorcontrol::EvAuxilarySystemStarted::prototype());
    events.deliver();
    gears.selectGear2();
    EXPECT_TRUE(server.boolPoint(DBI_OUT_R_GEAR_SHIFT_1_OUT).get());
    // The full shift time of 4 s; the gear counts as reached without a sensor.
    advance(4000);
    gears.update();
    EXPECT_EQ(2, server.longPoint(DBI_CURRENT_GEAR).get());
    EXPECT_EQ(2653, server.longPoint(DBI_GEAR_ENGAGED_STR_ID).get());
    // The rig shows all three gears on key 122, written in key order.
    EXPECT_EQ((std::vector<std::string>{"off 122", "on 122", "off 122"}),
              std::vector<std::string>(leds.calls.end() - 3, leds.calls.end()));
}

TEST_F(GearboxFactoryTest, AnElectricDriveUsesItsMechanicalGearboxRatio)
{
    conf.getDriveTypeValue = 1;
    conf.useRemoteGearOutputsValue = true;
    // The sensor is on before the gearbox exists and sends no notification. The gear must
    // therefore come from the initial read, which falls due within the 3000 ms below.
    server.boolPoint(DBI_INP_V_GEAR_1).setWithoutNotify(true);
    auto factory = make();
    server.floatPoint(DBI_MACHINE_GEAR_RATIO_GEAR_1).set(100.0F);
    advance(3000);
    // An electric drive has no planet gearbox, so the mechanical ratio of 100 is not multiplied.
    EXPECT_DOUBLE_EQ(100.0, factory->getGearControl()->getCurrentGearRatio());
    factory->getGearControl()->update();
    EXPECT_TRUE(server.boolPoint(DBI_REMOTE_OUT_FK8).get());
}

TEST_F(GearboxFactoryTest, ThreeGearsNeedBothShiftableGearboxes)
{
    conf.hasThreeGearsValue = true;
    // The default configuration has a hydraulic gearbox but no mechanical one, which is too few
    // for three gears; the constructor refuses it.
    EXPECT_THROW(make(), zel::exception::IllegalStateException);
    conf.useMechGearboxForHydDriveValue = true;
    EXPECT_NO_THROW(make());
}
