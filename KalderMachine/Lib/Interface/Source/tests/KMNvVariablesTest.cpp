// The machine's NV variables in a list of their own and in the registry
// over an NV-RAM in memory.
#include "KMInterface/KMNvVariables.h"

#include <set>

#include <gtest/gtest.h>

#include "Hw/NvRam.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelGeneral/database/NvVariables.h"

namespace {

TEST(KMNvVariablesTest, ElevenVariablesOf658Bytes)
{
    NvVarTable list;
    KMNvVariables builder(list);
    ASSERT_EQ(list.count(), static_cast<std::int32_t>(KMNvVariables::kCount));
    std::int32_t bytes = 0;
    std::set<std::int32_t> ids;
    // The ids must run upwards from 28 without a gap, in list order.
    std::int32_t expectedId = 28;
    for (const NvVarTableItem& item : list.items()) {
        EXPECT_EQ(item.id, expectedId++);
        EXPECT_TRUE(ids.insert(item.id).second);
        // The size is that of one element, so variable 38, with 301 elements of 2 bytes, accounts
        // for 602 of the 658 bytes.
        bytes += item.size * item.count;
    }
    EXPECT_EQ(bytes, 658);
    // The base system keeps the negative ids.
    for (std::int32_t baseId : {-4, -5, -6, -7}) {
        EXPECT_EQ(ids.count(baseId), 0U);
    }

    zel::memory::BufferMemoryDevice device{6, 32768};
    NvRam nvRam(&device);
    NvVariables registry(&nvRam, list);
    EXPECT_TRUE(registry.isRegistered(38, 2, 301));
    EXPECT_TRUE(registry.isRegistered(33, 8, 1));
    // A variable is matched by its exact element count: 300 is refused although 301 elements
    // exist.
    EXPECT_FALSE(registry.isRegistered(38, 2, 300));
    std::uint16_t last = 0xBEEF;
    // Indexes count from 0, so 300 is the last of the 301 elements and 301 is the first one
    // refused.
    EXPECT_TRUE(registry.write(38, &last, 300));
    std::uint16_t back = 0;
    EXPECT_TRUE(registry.read(38, &back, 300));
    EXPECT_EQ(back, 0xBEEF);
    EXPECT_FALSE(registry.read(38, &back, 301));
}

TEST(KMNvVariablesTest, LayoutSignatureCountsSizesNotElementCounts)
{
    NvVarTable list;
    KMNvVariables builder(list);
    std::uint32_t expected = 0;
    for (const NvVarTableItem& item : list.items()) {
        // Each variable adds its id, its element size and 17; number 38 gives 38 + 2 + 17 = 57.
        // The element count does not enter the sum.
        expected += static_cast<std::uint32_t>(item.id + item.size + 17);
    }
    EXPECT_EQ(list.signature(), expected);

    // Rebuilds the list with only variable 38 replaced, so a different signature can come only
    // from its size or count.
    auto variant = [&](std::int32_t size, std::int32_t count) {
        NvVarTable other;
        for (const NvVarTableItem& item : list.items()) {
            other.append(item.id == 38 ? NvVarTableItem{38, size, count} : item);
        }
        return other.signature();
    };
    // Four bytes instead of two raise the sum by 2, while 500 elements instead of 301 leave it
    // unchanged.
    EXPECT_NE(variant(4, 301), list.signature());
    EXPECT_EQ(variant(2, 500), list.signature());
}

} // namespace
