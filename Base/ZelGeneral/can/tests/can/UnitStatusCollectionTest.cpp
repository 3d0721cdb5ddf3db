// The unit status collection and its client on a manual clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/EmergencyError.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/can/UnitStatusClient.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
#include "ZelGeneral/can/UnitWatchdog.h"
#include "ZelGeneralTest/ManualClocks.h"


TEST(UnitIdTest, NumberPlusIndexShiftedWrapsAsA32BitValue)
{
    struct Case {
        std::int32_t number;
        std::int32_t index;
        std::int32_t id;
    };
    const Case cases[] = {
        {7, kWholeUnit, 7 - 65536},
        {2, 7, 2 + (7 << 16)},
        {0, kWholeUnit, -65536},
        {65535, kWholeUnit, -1},
        {-1, kWholeUnit, -65537},
        {0xFFFF, 0x7FFF, std::numeric_limits<std::int32_t>::max()},
        {0x10000, 0x7FFF, std::numeric_limits<std::int32_t>::min()},
        {0, -32768, std::numeric_limits<std::int32_t>::min()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.id, makeUnitId(c.number, c.index)) << c.number << ", " << c.index;
    }
    EXPECT_EQ(0xFFFF000Au, static_cast<std::uint32_t>(makeUnitId(10)));
}

class UnitStatusCollectionTest : public ::testing::Test {
protected:
    UnitStatusCollection m_units{&ManualMicros::counter, ManualMicros::kFrequency};
    const std::int32_t m_unit = makeUnitId(5);
};

TEST_F(UnitStatusCollectionTest, AUnitNeverHeardFromIsAliveForTheFirstFiveSeconds)
{
    std::uint8_t state = 0;
    EXPECT_TRUE(m_units.getNmtState(m_unit, state));
    EXPECT_EQ(UnitStatusCollection::kUnknownNmtState, state);
    ManualMicros::passUs(UnitWatchdog::kFirstWindowUs - 1);
    EXPECT_TRUE(m_units.isAlive(makeUnitId(6)));
    ManualMicros::passUs(1);
    EXPECT_FALSE(m_units.isAlive(m_unit));
    EXPECT_FALSE(m_units.isAlive(makeUnitId(6)));
}

TEST_F(UnitStatusCollectionTest, HeartbeatsKeepAUnitAliveForItsTimeOut)
{
    m_units.setAlive(m_unit, 5);
    ManualMicros::passMs(UnitWatchdog::kDefaultTimeoutMs - 1);
    EXPECT_TRUE(m_units.isAlive(m_unit));
    ManualMicros::passMs(1);
    EXPECT_FALSE(m_units.isAlive(m_unit));

    // The state is kept while the unit is silent; alive again with the next
    // heartbeat.
    std::uint8_t state = 0;
    EXPECT_FALSE(m_units.getNmtState(m_unit, state));
    EXPECT_EQ(5, state);
    m_units.setAlive(m_unit, 127);
    EXPECT_TRUE(m_units.getNmtState(m_unit, state));
    EXPECT_EQ(127, state);
}

TEST_F(UnitStatusCollectionTest, ANewTimeOutCountsFromTheNextHeartbeat)
{
    m_units.setAlive(m_unit, 5);
    m_units.setAliveTimeout(m_unit, 500);
    ManualMicros::passMs(3000);
    EXPECT_TRUE(m_units.isAlive(m_unit));

    m_units.setAlive(m_unit, 5);
    ManualMicros::passMs(499);
    EXPECT_TRUE(m_units.isAlive(m_unit));
    ManualMicros::passMs(1);
    EXPECT_FALSE(m_units.isAlive(m_unit));
}

TEST_F(UnitStatusCollectionTest, TimeOutsTheWatchdogCannotTimeAreRefused)
{
    FailedChecks checks;
    m_units.setAliveTimeout(m_unit, -1);
    m_units.setAliveTimeout(m_unit, UnitWatchdog::kMaxTimeoutMs + 1);
    EXPECT_TRUE(checks.contains("UnitStatusCollection(-1)@"));
    EXPECT_TRUE(checks.contains("UnitStatusCollection(2147484)@"));

    m_units.setAlive(m_unit, 5);
    ManualMicros::passMs(UnitWatchdog::kDefaultTimeoutMs - 1);
    EXPECT_TRUE(m_units.isAlive(m_unit));
    ManualMicros::passMs(1);
    EXPECT_FALSE(m_units.isAlive(m_unit));

    // The longest time-out is timed without overflow.
    checks.clear();
    m_units.setAliveTimeout(m_unit, UnitWatchdog::kMaxTimeoutMs);
    m_units.setAlive(m_unit, 5);
    ManualMicros::passMs(UnitWatchdog::kMaxTimeoutMs - 1);
    EXPECT_TRUE(m_units.isAlive(m_unit));
    ManualMicros::passMs(1);
    EXPECT_FALSE(m_units.isAlive(m_unit));
    EXPECT_TRUE(checks.empty());
}

TEST_F(UnitStatusCollectionTest, EmergencyErrorsComeAndGoByTheirCodes)
{
    FailedChecks checks;
    EXPECT_FALSE(m_units.hasEmergencyError(m_unit));
    m_units.setEmergencyError(m_unit, EmergencyError(0x2310, 1));
    m_units.setEmergencyError(m_unit, EmergencyError(0x1000, 1));
    EXPECT_TRUE(m_units.hasEmergencyError(m_unit));
    EXPECT_FALSE(m_units.hasEmergencyError(makeUnitId(6)));
    EXPECT_TRUE(m_units.hasEmergencyError(m_unit, 0x1000));
    EXPECT_TRUE(m_units.hasEmergencyError(m_unit, 0x2310));
    EXPECT_FALSE(m_units.hasEmergencyError(m_unit, 0x6100));
    EXPECT_FALSE(m_units.hasEmergencyError(makeUnitId(6), 0x1000));
    EXPECT_TRUE(checks.empty());

    // A second active report of a listed code adds nothing: one clearing
    // takes it away.
    m_units.setEmergencyError(m_unit, EmergencyError(0x2310, 1));
    EXPECT_EQ(std::vector<std::string>{"EmergencyErrorCollection@32"}, checks.texts());
    m_units.setEmergencyError(m_unit, EmergencyError(0x2310, 0));
    EXPECT_TRUE(m_units.hasEmergencyError(m_unit));
    EXPECT_FALSE(m_units.hasEmergencyError(m_unit, 0x2310));
    EXPECT_TRUE(m_units.hasEmergencyError(m_unit, 0x1000));
    m_units.setEmergencyError(m_unit, EmergencyError(0x1000, 0));
    EXPECT_FALSE(m_units.hasEmergencyError(m_unit, 0x1000));
    EXPECT_FALSE(m_units.hasEmergencyError(m_unit));

    m_units.setEmergencyError(m_unit, EmergencyError(0x2310, 0));
    EXPECT_TRUE(checks.contains("EmergencyErrorCollection@44"));
    EXPECT_FALSE(m_units.hasEmergencyError(m_unit));
}

TEST_F(UnitStatusCollectionTest, AUnitBeyondTheHundredthIsNotTracked)
{
    FailedChecks checks;
    for (std::int32_t module = 0; module < UnitStatusCollection::kUnits; ++module) {
        m_units.setAlive(makeUnitId(module), 5);
        m_units.setEmergencyError(makeUnitId(module), EmergencyError(0x1000, 1));
    }
    EXPECT_TRUE(checks.empty());

    const std::int32_t extra = makeUnitId(UnitStatusCollection::kUnits);
    m_units.setAlive(extra, 5);
    EXPECT_TRUE(checks.contains("ZelMap.h@"));
    EXPECT_FALSE(m_units.isAlive(extra));
    std::uint8_t state = 0;
    EXPECT_FALSE(m_units.getNmtState(extra, state));
    EXPECT_EQ(UnitStatusCollection::kUnknownNmtState, state);
    m_units.setEmergencyError(extra, EmergencyError(0x1000, 1));
    EXPECT_FALSE(m_units.hasEmergencyError(extra));

    // The tracked units go on as before.
    EXPECT_TRUE(m_units.getNmtState(makeUnitId(99), state));
    EXPECT_EQ(5, state);
    EXPECT_TRUE(m_units.hasEmergencyError(makeUnitId(99)));
}

TEST_F(UnitStatusCollectionTest, TheClientAsksItsCollection)
{
    const UnitStatusClient client(m_units);
    m_units.setAlive(m_unit, 4);
    client.setAliveTimeout(m_unit, 100);
    m_units.setAlive(m_unit, 5);
    m_units.setEmergencyError(m_unit, EmergencyError(0x6100, 1));

    std::uint8_t state = 0;
    EXPECT_TRUE(client.getNmtState(m_unit, state));
    EXPECT_EQ(5, state);
    EXPECT_TRUE(client.hasEmergencyError(m_unit));
    EXPECT_FALSE(client.hasEmergencyError(makeUnitId(6)));
    EXPECT_TRUE(client.hasEmergencyError(m_unit, 0x6100));
    EXPECT_FALSE(client.hasEmergencyError(m_unit, 0x6101));
    ManualMicros::passMs(100);
    EXPECT_FALSE(client.isAlive(m_unit));
}

TEST(UnitStatusClientTest, TheProgramsClientAsksTheProgramsCollection)
{
    const std::int32_t unit = makeUnitId(77, 3);
    UnitStatusCollection::instance().setEmergencyError(unit, EmergencyError(0x6200, 1));
    EXPECT_TRUE(UnitStatusClient().hasEmergencyError(unit));
    UnitStatusCollection::instance().setEmergencyError(unit, EmergencyError(0x6200, 0));
    EXPECT_FALSE(UnitStatusClient().hasEmergencyError(unit));
}
