// The starting values of the machine functions' tests as the machine
// database holds them afterwards.
#include <cstdint>

#include <gtest/gtest.h>

#include "KMInterface/KMItemIds.h"
#include "MiscTest/MachineCycleRig.h"
#include "RBInterface/RigDataPointIds.h"

namespace {

// Two items of each kind, so that one loop over the indices 0 and 1 can check the three lists
// together.
const std::int32_t kPresetBools[] = {DBI_KM_COMMON_FORCED_OUTPUT, DBI_EMERGENCY_STOP_ACTIVATED};
const std::int32_t kPresetLongs[] = {DBI_CARRIER_HYD_PUMP_LOAD_CURRENT, DBI_OUT_R_CARRIER_HYD_PUMP_LOAD};
const std::int32_t kPresetFloats[] = {DBI_COMPRESSOR_PRESSURE_LOW_START, DBI_COMPRESSOR_PRESSURE_HIGH_STOP};

// Reads one item back and fails the test if the database reports the read as not ok. EXPECT is
// used because gtest's ASSERT macros cannot stand in a function that returns a value. The long and
// float readers work the same way.
bool boolItem(std::int32_t id)
{
    bool ok = false;
    const bool value = kmtest::machineDatabase().getBool(kmtest::machineItem(id), ok);
    EXPECT_TRUE(ok) << id;
    return value;
}

std::int32_t longItem(std::int32_t id)
{
    bool ok = false;
    const std::int32_t value = kmtest::machineDatabase().getLong(kmtest::machineItem(id), ok);
    EXPECT_TRUE(ok) << id;
    return value;
}

float floatItem(std::int32_t id)
{
    bool ok = false;
    const float value = kmtest::machineDatabase().getFloat(kmtest::machineItem(id), ok);
    EXPECT_TRUE(ok) << id;
    return value;
}

TEST(ItemPresetTest, EachPresetIsWrittenByTheKindOfItsValue)
{
    // The C++ type of the value selects the kind: a bool, an integer and a floating-point literal.
    // 6.5 has an exact binary form, so it can be compared for equality after the conversion to
    // float.
    kmtest::presetItems({{DBI_KM_COMMON_FORCED_OUTPUT, true}, {DBI_CARRIER_HYD_PUMP_LOAD_CURRENT, 700},
                         {DBI_COMPRESSOR_PRESSURE_LOW_START, 6.5}});
    EXPECT_TRUE(boolItem(DBI_KM_COMMON_FORCED_OUTPUT));
    EXPECT_EQ(700, longItem(DBI_CARRIER_HYD_PUMP_LOAD_CURRENT));
    EXPECT_EQ(6.5F, floatItem(DBI_COMPRESSOR_PRESSURE_LOW_START));

    // In order: the later value of an item stays.
    kmtest::presetItems({{DBI_CARRIER_HYD_PUMP_LOAD_CURRENT, 300}, {DBI_CARRIER_HYD_PUMP_LOAD_CURRENT, 400}});
    EXPECT_EQ(400, longItem(DBI_CARRIER_HYD_PUMP_LOAD_CURRENT));
}

TEST(ItemPresetTest, EachItemOfAListTakesTheOneValue)
{
    // The items first get other values than the lists write later, so a skipped item would show.
    // The second bool is the exception, as it starts true; the false pass at the end covers it.
    kmtest::presetItems({{kPresetBools[0], false}, {kPresetBools[1], true}, {kPresetLongs[0], 1}, {kPresetLongs[1], 2},
                         {kPresetFloats[0], 1.0}, {kPresetFloats[1], 2.0}});
    kmtest::presetEach(kPresetBools, true);
    kmtest::presetEach(kPresetLongs, 900);
    kmtest::presetEach(kPresetFloats, 7.25);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(boolItem(kPresetBools[i])) << i;
        EXPECT_EQ(900, longItem(kPresetLongs[i])) << i;
        EXPECT_EQ(7.25F, floatItem(kPresetFloats[i])) << i;
    }
    kmtest::presetEach(kPresetBools, false);
    EXPECT_FALSE(boolItem(kPresetBools[0]));
    EXPECT_FALSE(boolItem(kPresetBools[1]));
}

} // namespace
