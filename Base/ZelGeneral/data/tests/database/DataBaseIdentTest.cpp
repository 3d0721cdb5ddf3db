/*
 * Checks the key that names a database item by id, unit and element index: how its constructor
 * resolves the unit, and how keys compare, order and hash. The module information and the item
 * table decide the unit and the allUnits flag at construction. Equality looks at that flag on its
 * left side, while order and hash use the three numbers alone, so the key works in sorted and
 * hashed maps.
 */
#include <gtest/gtest.h>

#include <map>

#include <boost/unordered_map.hpp>

#include "ZelBasic/ByteHash.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "database/KeyModuleInfo.h"

TEST(DataBaseIdentTest, UnitMinusThreeBecomesTheOwnDatabaseIndex)
{
    struct Case {
        std::int32_t type;
        std::int32_t index;
        std::int32_t unit;
    };
    // Each case gives module type, own index and expected unit. Types 0 and 7 turn -3 into their
    // own index, so {7, 1} gives 1; types 1 and 6 get unit 0 whatever their index, so {6, 3} gives
    // 0.
    const Case cases[] = {{0, 2, 2}, {0, 0, 0}, {7, 1, 1}, {1, 2, 0}, {6, 3, 0}};
    for (const Case& c : cases) {
        const KeyModuleInfo info(c.type, c.index);
        const DataBaseIdent key(-400, -3, 5, &info);
        EXPECT_EQ(c.unit, key.unit) << "type " << c.type << " index " << c.index;
        EXPECT_EQ(-400, key.id);
        EXPECT_EQ(5, key.index);
        EXPECT_FALSE(key.allUnits);
        EXPECT_EQ(&info, key.moduleInfo);
        EXPECT_EQ(info.isModuleType1Or6() ? DataBaseTable::instance() : nullptr, key.table);
    }
}

TEST(DataBaseIdentTest, OtherUnitsAreKeptAsGiven)
{
    // The own index is 2, which none of these keys passes as its unit, so a unit resolved by
    // mistake would show.
    const KeyModuleInfo info(0, 2);
    EXPECT_EQ(-1, DataBaseIdent(10, -1, 0, &info).unit) << "the own index is resolved at each call, not here";
    EXPECT_EQ(3, DataBaseIdent(10, 3, 0, &info).unit);
    EXPECT_EQ(-2, DataBaseIdent(10, -2, 0, &info).unit);
}

TEST(DataBaseIdentTest, NullModuleInformationTakesTheInstalledOne)
{
    KeyModuleInfo info(0, 3);
    // Declared after info and so destroyed before it: the installed pointer never outlives the
    // object it points to.
    const InstalledModuleInfo installed(info);
    const DataBaseIdent key = DataBaseIdent::own(10);
    EXPECT_EQ(3, key.unit);
    EXPECT_EQ(&info, key.moduleInfo);
}

TEST(DataBaseIdentTest, ModuleLocalItemsOfDisplayAndCciStandForEveryUnit)
{
    DataBaseTable table;
    // Storage places 1 and 6 are marked as module-local. The fifth argument of each item below is
    // its place, so -70 and -71 are local and -72 at place 0 is not.
    table.addModuleLocalPlace(1);
    table.addModuleLocalPlace(6);
    table.addItem(DataBaseTableItem(-70, "DBI_DISPLAY", 0, 1, 1, 1, 0.0, 0.0, 1.0, 0, nullptr, -1));
    table.addItem(DataBaseTableItem(-71, "DBI_CCI", 0, 1, 6, 1, 0.0, 0.0, 1.0, 0, nullptr, -1));
    table.addItem(DataBaseTableItem(-72, "DBI_BOOM", 0, 1, 0, 1, 0.0, 0.0, 1.0, 0, nullptr, -1));
    struct Case {
        std::int32_t type;
        std::int32_t id;
        std::int32_t unit;
        std::int32_t expectedUnit;
        bool allUnits;
    };
    // Type 1 or 6 with a local item gives unit 0 and allUnits, even across places, as with type 1
    // and item -71. For -72 the same types keep unit 3 and turn -3 into 0 without the flag. Types
    // 0 and 7 ignore the local places: type 7 turns -3 into its own index 1.
    const Case cases[] = {
        {1, -70, 3, 0, true}, {1, -71, -3, 0, true}, {6, -70, -1, 0, true}, {1, -72, 3, 3, false},
        {6, -72, -3, 0, false}, {0, -70, 3, 3, false}, {7, -71, -3, 1, false},
    };
    for (const Case& c : cases) {
        const KeyModuleInfo info(c.type, 1);
        const DataBaseIdent key(c.id, c.unit, 2, &info, &table);
        EXPECT_EQ(c.expectedUnit, key.unit) << "type " << c.type << " id " << c.id;
        EXPECT_EQ(c.allUnits, key.allUnits) << "type " << c.type << " id " << c.id;
        EXPECT_EQ(2, key.index);
        EXPECT_EQ(&table, key.table);
    }
}

TEST(DataBaseIdentTest, KeysOfDisplayAndCciTakeTheProgramTableWhenGivenNone)
{
    // These two module types need a table to find out whether an item is module-local, so null is
    // replaced by the program's table.
    const KeyModuleInfo display(1, 0);
    EXPECT_EQ(DataBaseTable::instance(), DataBaseIdent(-73, 0, 0, &display).table);
    const KeyModuleInfo cci(6, 0);
    EXPECT_EQ(DataBaseTable::instance(), DataBaseIdent(-73, 0, 0, &cci).table);
    const KeyModuleInfo boom(0, 0);
    EXPECT_EQ(nullptr, DataBaseIdent(-73, 0, 0, &boom).table) << "a boom module needs no table";
}

TEST(DataBaseIdentTest, AllUnitsOnTheLeftMatchesEveryUnitButNotInReverse)
{
    const KeyModuleInfo info(0, 0);
    DataBaseIdent everyUnit(10, 0, 1, &info);
    // The flag is set by hand because a key of module type 0 does not get it from the constructor.
    everyUnit.allUnits = true;
    const DataBaseIdent unitTwo(10, 2, 1, &info);

    EXPECT_TRUE(everyUnit == unitTwo);
    // Only the flag of the left operand is looked at. From the right, unit 2 is compared with the
    // plain unit 0 and differs, so the operands must not be swapped.
    EXPECT_FALSE(unitTwo == everyUnit);
    EXPECT_FALSE(everyUnit == DataBaseIdent(10, 2, 2, &info)) << "the index still counts";
    EXPECT_FALSE(everyUnit == DataBaseIdent(11, 2, 1, &info)) << "the id still counts";
    EXPECT_TRUE(unitTwo == DataBaseIdent(10, 2, 1, &info));
    EXPECT_FALSE(unitTwo == DataBaseIdent(10, 3, 1, &info));
}

TEST(DataBaseIdentTest, OrderedByIdThenUnitThenIndexAsSignedNumbers)
{
    const KeyModuleInfo info(0, 0);
    struct Case {
        std::int32_t left[3];
        std::int32_t right[3];
    };
    // In the first two cases a later field points the other way, so the earlier field must decide.
    // The last pair spans the whole 32-bit range, where comparing by subtraction would overflow
    // and an unsigned comparison would turn the result round.
    const Case lessCases[] = {
        {{-5, 9, 9}, {3, 0, 0}},
        {{3, -1, 9}, {3, 0, 0}},
        {{3, 0, -7}, {3, 0, 0}},
        {{-2147483647 - 1, 0, 0}, {2147483647, 0, 0}},
    };
    for (const Case& c : lessCases) {
        const DataBaseIdent left(c.left[0], c.left[1], c.left[2], &info);
        const DataBaseIdent right(c.right[0], c.right[1], c.right[2], &info);
        EXPECT_TRUE(left < right) << c.left[0] << "," << c.left[1] << "," << c.left[2];
        EXPECT_FALSE(right < left);
    }

    DataBaseIdent flagged(3, 1, 1, &info);
    flagged.allUnits = true;
    const DataBaseIdent plain(3, 1, 1, nullptr);
    EXPECT_FALSE(flagged < plain);
    EXPECT_FALSE(plain < flagged) << "allUnits and the pointers take no part";

    std::map<DataBaseIdent, int> map;
    map[DataBaseIdent(3, 1, 1, &info)] = 1;
    map[DataBaseIdent(3, 0, 2, &info)] = 2;
    // Same id, unit and index as the first key, so its value is overwritten and the map keeps two
    // entries. Unit 0 sorts first although its index 2 is the larger one.
    map[DataBaseIdent(3, 1, 1, &info)] = 3;
    ASSERT_EQ(2u, map.size());
    EXPECT_EQ(2, map.begin()->second);
    EXPECT_EQ(3, map.rbegin()->second);
}

TEST(DataBaseIdentTest, HashChainsTheByteHashOverIdUnitAndIndex)
{
    const KeyModuleInfo info(0, 0);
    const DataBaseIdent key(0x01020304, -1, 7, &info);
    // The bytes run from the lowest to the highest, so 0x01020304 is 4, 3, 2, 1 and -1 is four
    // times 0xFF. The hash of each field is the start value for the next.
    const unsigned char id[] = {4, 3, 2, 1};
    const unsigned char unit[] = {0xFF, 0xFF, 0xFF, 0xFF};
    const unsigned char index[] = {7, 0, 0, 0};
    std::uint32_t expected = zel::bytes::hashBytes(id, 4, 0);
    expected = zel::bytes::hashBytes(unit, 4, expected);
    expected = zel::bytes::hashBytes(index, 4, expected);
    EXPECT_EQ(expected, key.getHash());

    EXPECT_NE(key.getHash(), DataBaseIdent(0x01020304, 7, -1, &info).getHash()) << "the order of the fields counts";

    // Neither the flag nor the module pointer enters the hash, so keys with the same three numbers
    // hash alike.
    DataBaseIdent flagged(0x01020304, -1, 7, nullptr);
    flagged.allUnits = true;
    EXPECT_EQ(key.getHash(), flagged.getHash());

    boost::unordered_map<DataBaseIdent, int> map;
    map[key] = 5;
    EXPECT_EQ(1u, map.count(DataBaseIdent(0x01020304, -1, 7, &info)));
    EXPECT_EQ(0u, map.count(DataBaseIdent(0x01020304, -1, 8, &info)));
}
