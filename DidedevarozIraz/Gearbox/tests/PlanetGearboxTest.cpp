// The planet gearbox follows its ratio item from the first notification.
#include "Gearbox/PlanetGearbox.h"

#include <gtest/gtest.h>

#include "GearboxTest/InMemoryDatapointServer.h"
#include "RBInterface/RigDataPointIds.h"

TEST(PlanetGearboxTest, TheRatioCountsFromItsFirstNotification)
{
    rb::test::InMemoryDatapointServer server;
    // The 4.5 is stored before construction and never notified; the ratio of 0.0 below shows that
    // the constructor does not take it over.
    server.floatPoint(DBI_HYD_PLANET_GEAR_RATIO).setWithoutNotify(4.5F);
    rb::gearbox::PlanetGearbox planet(server.floatPoint(DBI_HYD_PLANET_GEAR_RATIO));
    EXPECT_EQ(0.0, planet.getRatio());
    EXPECT_FALSE(planet.isRatioValid());
    // Validity depends on having been notified, not on the value, so even 0.0 makes the ratio
    // valid.
    server.floatPoint(DBI_HYD_PLANET_GEAR_RATIO).set(0.0F);
    EXPECT_TRUE(planet.isRatioValid());
    server.floatPoint(DBI_HYD_PLANET_GEAR_RATIO).set(5.2F);
    EXPECT_FLOAT_EQ(5.2F, static_cast<float>(planet.getRatio()));
}
