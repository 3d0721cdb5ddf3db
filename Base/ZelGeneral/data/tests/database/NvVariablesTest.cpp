#include "ZelGeneral/database/NvVariables.h"

#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "Hw/NvRam.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/Ram.h"

namespace {

NvVarTable listOf(std::initializer_list<NvVarTableItem> items)
{
    NvVarTable list;
    for (const NvVarTableItem& item : items) {
        list.append(item);
    }
    return list;
}

TEST(NvVarTableTest, SignatureSumsIdAndSizeNotCount)
{
    EXPECT_EQ(listOf({{5, 4, 1}, {7, 1000, 1}}).signature(), 1050U);
    EXPECT_EQ(listOf({{5, 4, 9}, {7, 1000, 3}}).signature(), 1050U);
    EXPECT_EQ(listOf({}).signature(), 0U);
    EXPECT_EQ(listOf({}).count(), 0);
}

TEST(NvVarTableTest, RegistrationsAfterTheRegistryExistsAreRefused)
{
    zel::memory::Ram memory;
    NvVarTable list = listOf({{5, 4, 1}});
    NvVariables registry(&memory, list);
    FailedChecks checks;
    EXPECT_FALSE(list.append({6, 4, 1}));
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(checks.count(), 1U);
}

TEST(NvVariablesTest, AllocatesTheSignatureThenTheVariablesInListOrder)
{
    zel::memory::Ram memory;
    memory.allocate(100, 1, nullptr);
    NvVarTable list = listOf({{5, 4, 1}, {7, 1000, 1}});
    NvVariables registry(&memory, list);
    EXPECT_EQ(registry.getAreaIndex(5), 2);
    EXPECT_EQ(registry.getAreaIndex(7), 3);
    std::uint32_t stored = 0;
    memory.readElement(1, &stored, 0);
    EXPECT_EQ(stored, 1050U);

    NvVarTable empty;
    zel::memory::Ram other;
    NvVariables none(&other, empty);
    EXPECT_EQ(other.getSize(0), 4);
}

// Starts of a program over one NV-RAM device: each start allocates the
// signature and the variables of its list again.
class NvStarts {
public:
    NvVariables& start(std::initializer_list<NvVarTableItem> items)
    {
        registry.reset();
        nvRam = std::make_unique<NvRam>(&device);
        list = listOf(items);
        registry = std::make_unique<NvVariables>(nvRam.get(), list);
        return *registry;
    }

    zel::memory::BufferMemoryDevice device{4, 8192};
    std::unique_ptr<NvRam> nvRam;
    NvVarTable list;
    std::unique_ptr<NvVariables> registry;
};

TEST(NvVariablesTest, AChangedSignatureZeroesEveryVariableAndIsReportedOnce)
{
    NvStarts starts;
    FailedChecks checks;
    {
        // A blank memory: nothing was lost, nothing is reported.
        NvVariables& first = starts.start({{5, 4, 2}, {7, 4, 1}});
        EXPECT_TRUE(checks.empty());
        EXPECT_EQ(first.getStoredSignature(), 0U);
        NVvar<std::int32_t> five(first, 5, 2);
        NVvar<std::int32_t> seven(first, 7);
        five.write(41, 1);
        seven.write(42);
    }
    checks.clear();
    {
        // The same list: the values are kept, nothing is reported.
        NvVariables& same = starts.start({{5, 4, 2}, {7, 4, 1}});
        EXPECT_EQ(same.getStoredSignature(), 54U);
        NVvar<std::int32_t> five(same, 5, 2);
        std::int32_t value = 0;
        EXPECT_TRUE(five.read(value, 1));
        EXPECT_EQ(value, 41);
        EXPECT_TRUE(checks.empty());
    }
    {
        // Another id in front: the old bytes would move into new variables.
        NvVariables& moved = starts.start({{6, 4, 1}, {5, 4, 2}});
        EXPECT_EQ(checks.count(), 1U);
        NVvar<std::int32_t> six(moved, 6);
        NVvar<std::int32_t> five(moved, 5, 2);
        std::int32_t value = -1;
        EXPECT_TRUE(six.read(value));
        EXPECT_EQ(value, 0);
        EXPECT_TRUE(five.read(value, 0));
        EXPECT_EQ(value, 0);
    }
    std::uint32_t stored = 0;
    starts.nvRam->readElement(0, &stored, 0);
    EXPECT_EQ(stored, 6U + 4U + 17U + 5U + 4U + 17U);
}

TEST(NvVariablesTest, HandlesBindOnceAndCheckLayoutAndElements)
{
    zel::memory::Ram memory;
    NvVarTable list = listOf({{5, 4, 3}, {8, 2, 1}});
    NvVariables registry(&memory, list);
    FailedChecks checks;

    NVvar<std::int32_t> first(registry, 5, 3);
    EXPECT_TRUE(first.isBound());
    EXPECT_TRUE(first.write(17, 2));
    std::int32_t value = 0;
    EXPECT_TRUE(first.read(value, 2));
    EXPECT_EQ(value, 17);
    EXPECT_TRUE(checks.empty());

    EXPECT_FALSE(first.write(1, 3));
    EXPECT_FALSE(first.read(value, -1));
    NVvar<std::int32_t> second(registry, 5, 3);
    EXPECT_FALSE(second.isBound());
    EXPECT_FALSE(second.write(1, 0));
    NVvar<std::int32_t> wrongSize(registry, 8);
    EXPECT_FALSE(wrongSize.isBound());
    EXPECT_FALSE(registry.isRegistered(8, 4, 1));
    EXPECT_FALSE(registry.isRegistered(9, 2, 1));
    EXPECT_FALSE(registry.read(9, &value, 0));
    EXPECT_FALSE(registry.write(9, &value, 0));
    EXPECT_TRUE(first.read(value, 2));
    EXPECT_EQ(value, 17);
    EXPECT_GE(checks.count(), 9U);
}

} // namespace
