// Test helper of the item tables: a row's definition as a table states it,
// and the check of a built row against it.
#ifndef BASE_TESTS_ITEMS_ITEMDEFINITIONCHECKS_H
#define BASE_TESTS_ITEMS_ITEMDEFINITIONCHECKS_H

#include <cstdint>

#include <gtest/gtest.h>

#include "ZelGeneral/database/DataBaseTableItem.h"

namespace itemtest {

// The kind and memory type, the number of elements, the lowest value, the
// default of every element, the highest value and the configuration flags.
struct ItemDefinition {
    std::int32_t type;
    std::int32_t memType;
    std::int32_t elements;
    double lowest;
    double defaultValue;
    double highest;
    std::int32_t configFlags;
};

inline void expectDefinition(const DataBaseTableItem& row, const ItemDefinition& expected)
{
    EXPECT_EQ(row.type, expected.type);
    EXPECT_EQ(row.memType, expected.memType);
    EXPECT_EQ(row.numberOfItems, expected.elements);
    EXPECT_DOUBLE_EQ(row.minValue, expected.lowest);
    EXPECT_DOUBLE_EQ(row.maxValue, expected.highest);
    EXPECT_EQ(row.configFlags, expected.configFlags);
    ASSERT_EQ(row.defaultValues.getSize(), expected.elements);
    for (double value : row.defaultValues) {
        EXPECT_DOUBLE_EQ(value, expected.defaultValue);
    }
}

} // namespace itemtest

#endif
