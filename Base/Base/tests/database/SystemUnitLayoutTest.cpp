/*
 * Checks which units and module numbers a layout reports for given booms, displays and CCI, and
 * how module aliveness follows the unit status. The list queries return a count and fill a list,
 * so the tests compare both, turning the list into a vector first. The aliveness test runs on a
 * hand-set counter in place of a real clock.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Base/database/SystemConfigurationProvider.h"
#include "Base/database/SystemUnitLayout.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/can/UnitId.h"
#include "ZelGeneral/can/UnitStatusCollection.h"
#include "database/DataBaseTestSupport.h"
#include "database/KeyModuleInfo.h"

namespace {

template <class T>
std::vector<T> listed(const ZelList<T>& list)
{
    std::vector<T> values;
    for (const T& value : list) {
        values.push_back(value);
    }
    return values;
}

double s_counter = 0.0;
double counter() { return s_counter; }

} // namespace

TEST(SystemUnitLayoutTest, DefaultsToBoomOneAlone)
{
    dbtest::BoomDisplayModuleInfo info(0, 0);
    InstalledModuleInfo installed(info);
    const SystemUnitLayout layout;
    ZelList<HwUnitNo> units;
    // The leftover 9 must be gone afterwards: the query replaces the list's content and does not
    // append to it.
    units.addTail(9);
    EXPECT_EQ(1, layout.getConfiguredBoomUnits(units));
    EXPECT_EQ(std::vector<HwUnitNo>{0}, listed(units));
    ZelList<std::int32_t> modules;
    EXPECT_EQ(1, layout.getActiveMainModuleNumbers(modules));
    EXPECT_EQ(std::vector<std::int32_t>{0}, listed(modules));
    EXPECT_FALSE(SystemConfigurationProvider::instance()->getConfiguration().isBoomActive(1));
    EXPECT_TRUE(SystemConfigurationProvider::instance()->getConfiguration().isBoomActive(0));
}

TEST(SystemUnitLayoutTest, ConfiguredActiveAndModuleNumbers)
{
    dbtest::BoomDisplayModuleInfo info(0, 0);
    InstalledModuleInfo installed(info);
    SystemUnitLayout layout;
    // Setting -1 leaves boom 1 configured but not active, so it is in the first list below and
    // absent from the second.
    layout.setBoom(1, -1);
    layout.setBoom(3, 1);
    layout.setDisplay(2, 1);
    layout.setCci(1);
    ZelList<HwUnitNo> units;
    EXPECT_EQ(3, layout.getConfiguredBoomUnits(units));
    EXPECT_EQ((std::vector<HwUnitNo>{0, 1, 3}), listed(units));
    EXPECT_EQ(2, layout.getActiveBoomUnits(units));
    EXPECT_EQ((std::vector<HwUnitNo>{0, 3}), listed(units));
    ZelList<std::int32_t> modules;
    EXPECT_EQ(4, layout.getActiveMainModuleNumbers(modules));
    // Display 2 gives module 12, ahead of booms 0 and 3 although its number is higher; the order
    // is by kind, not by value.
    EXPECT_EQ((std::vector<std::int32_t>{12, 0, 3, 7}), listed(modules)) << "displays, booms, then the CCI";

    FailedChecks checks;
    EXPECT_FALSE(layout.isBoomActive(4));
    layout.setBoom(-1, 1);
    layout.setDisplay(3, 1);
    // One failed check each for boom 4, boom -1 and display 3, all outside the layout's range.
    EXPECT_EQ(3u, checks.files().size());
}

TEST(SystemUnitLayoutTest, AliveIsTheUnitStatusOfTheWholeModule)
{
    s_counter = 0.0;
    UnitStatusCollection collection(&counter, 1000.0);
    const SystemUnitLayout layout{UnitStatusClient(collection)};
    collection.setAlive(makeUnitId(2), 5);
    // Unit 2 reported at 0 and is now 10000 old against a limit of 1000; unit 1 reports at 10000
    // and is fresh.
    s_counter = 10000.0;
    collection.setAlive(makeUnitId(1), 5);
    EXPECT_TRUE(layout.isModuleAlive(1));
    EXPECT_FALSE(layout.isModuleAlive(2)) << "its watchdog ran out";
}
