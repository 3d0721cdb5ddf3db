// What the system starter and the device controllers do through the unit
// status handle: build unit ids, report and clear emergency errors, ask for
// them.
#include <gtest/gtest.h>

#include <cstdint>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/EmergencyError.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/can/UnitStatusClient.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
#include "ZelGeneralTest/ManualClocks.h"

TEST(UnitStatusAccessTest, UnitIdsKeepTheLowSixteenBitsOfTheIndex)
{
    EXPECT_EQ(-65526, makeUnitId(10, -1));
    EXPECT_EQ(131082, makeUnitId(10, 2));
    EXPECT_EQ(65546, makeUnitId(10, 65537));
    EXPECT_EQ(makeUnitId(10, 1), makeUnitId(10, 65537));
}

TEST(UnitStatusAccessTest, EmergencyErrorsReportedThroughTheClientComeAndGo)
{
    UnitStatusCollection units(&ManualMicros::counter, ManualMicros::kFrequency);
    const UnitStatusClient client(units);
    const std::int32_t unit = makeUnitId(10, -1);
    const std::int32_t part = makeUnitId(10, 2);

    EXPECT_FALSE(client.hasEmergencyError(unit));
    client.setEmergencyError(unit, EmergencyError(5, 1, 0x1234));
    EXPECT_TRUE(client.hasEmergencyError(unit));
    EXPECT_FALSE(client.hasEmergencyError(part));
    EXPECT_TRUE(units.hasEmergencyError(unit));

    // The same code reported active again changes nothing, a code never
    // reported cannot be cleared: both are the collection's failed checks.
    FailedChecks checks;
    client.setEmergencyError(unit, EmergencyError(5, 1));
    client.setEmergencyError(unit, EmergencyError(6, 0));
    EXPECT_EQ(2u, checks.count());
    EXPECT_TRUE(client.hasEmergencyError(unit));

    client.setEmergencyError(unit, EmergencyError(5, 0));
    EXPECT_FALSE(client.hasEmergencyError(unit));
}
