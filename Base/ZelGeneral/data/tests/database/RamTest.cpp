/*
 * Tests Ram as a table of items, each a run of equally sized elements, that are reached by the
 * index allocate gave them. Bad indexes are answered with false and a report, or with an exception
 * where a size is asked for, while matches answers false silently. FailedChecks collects the
 * reports, so it is created just before the refusals that are counted.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/database/Ram.h"

using zel::memory::Ram;

TEST(RamTest, ItemsAreNumberedInAllocationOrderAndStartZero)
{
    Ram ram;
    EXPECT_EQ(0, ram.allocate(4, 3, nullptr));
    const unsigned char initial[] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(1, ram.allocate(2, 3, initial));

    EXPECT_TRUE(ram.isZero(0));
    for (std::int32_t element = 0; element < 3; ++element) {
        EXPECT_TRUE(ram.isElementZero(0, element)) << element;
    }
    EXPECT_EQ(12, ram.getSize(0));
    EXPECT_EQ(4, ram.getElementSize(0));
    EXPECT_TRUE(ram.matches(0, 4, 3));
    EXPECT_FALSE(ram.matches(0, 4, 4));
    EXPECT_FALSE(ram.matches(0, 2, 3));
    EXPECT_FALSE(ram.matches(2, 4, 3)) << "not allocated, without a report";

    unsigned char whole[6] = {};
    EXPECT_TRUE(ram.read(1, whole));
    EXPECT_EQ(std::vector<unsigned char>(initial, initial + 6), std::vector<unsigned char>(whole, whole + 6));
    EXPECT_TRUE(ram.equals(1, initial));
    const unsigned char element[] = {3, 4};
    // With 2-byte elements, element 1 is bytes 2 and 3 of the item, which hold 3 and 4.
    EXPECT_TRUE(ram.equalsElement(1, element, 1));
    EXPECT_FALSE(ram.equalsElement(1, element, 2));
    EXPECT_FALSE(ram.isZero(1));
}

TEST(RamTest, ElementAndWholeWrites)
{
    Ram ram;
    const std::int32_t index = ram.allocate(4, 3, nullptr);
    const unsigned char value[] = {9, 8, 7, 6};
    EXPECT_TRUE(ram.writeElement(index, value, 2));
    unsigned char out[4] = {};
    EXPECT_TRUE(ram.readElement(index, out, 2));
    EXPECT_EQ(std::vector<unsigned char>(value, value + 4), std::vector<unsigned char>(out, out + 4));
    EXPECT_FALSE(ram.isElementZero(index, 2));
    EXPECT_TRUE(ram.isElementZero(index, 1));

    unsigned char all[12];
    for (int i = 0; i < 12; ++i) {
        all[i] = static_cast<unsigned char>(i + 1);
    }
    EXPECT_TRUE(ram.write(index, all));
    EXPECT_TRUE(ram.equals(index, all));
    // A difference in the last byte alone has to be noticed.
    all[11] = 0;
    EXPECT_FALSE(ram.equals(index, all));
}

TEST(RamTest, BadIndexesAndElementsAreRefused)
{
    Ram ram;
    const std::int32_t index = ram.allocate(4, 3, nullptr);
    unsigned char buffer[16] = {};
    // The first byte is 1, so a refused write that stored something would show in the isZero check
    // below.
    const unsigned char data[16] = {1};
    FailedChecks checks;
    EXPECT_FALSE(ram.readElement(index, buffer, 3));
    EXPECT_FALSE(ram.readElement(index, buffer, -1));
    EXPECT_FALSE(ram.writeElement(index, data, 3));
    EXPECT_FALSE(ram.equalsElement(index, data, 3));
    EXPECT_FALSE(ram.isElementZero(index, 3));
    EXPECT_FALSE(ram.read(1, buffer));
    EXPECT_FALSE(ram.write(-1, data));
    EXPECT_FALSE(ram.equals(1, data));
    EXPECT_FALSE(ram.isZero(1));
    EXPECT_EQ(9u, checks.count());
    EXPECT_TRUE(ram.isZero(index)) << "nothing was stored";

    // These two throw instead of reporting and answering a value.
    EXPECT_THROW(ram.getSize(1), zel::assert::AssertLessFailure<long>);
    EXPECT_THROW(ram.getElementSize(-1), zel::assert::AssertLessFailure<long>);
}

TEST(RamTest, FullTableAndImpossibleSizesAreRefused)
{
    Ram ram;
    for (std::int32_t i = 0; i < Ram::kCapacity; ++i) {
        ASSERT_EQ(i, ram.allocate(1, 1, nullptr));
    }
    FailedChecks checks;
    EXPECT_EQ(-1, ram.allocate(1, 1, nullptr));
    EXPECT_EQ(-1, ram.allocate(1, 1, nullptr));
    EXPECT_EQ(2u, checks.count());
    EXPECT_TRUE(ram.matches(Ram::kCapacity - 1, 1, 1));
    EXPECT_FALSE(ram.matches(Ram::kCapacity, 1, 1));

    Ram other;
    EXPECT_EQ(-1, other.allocate(4, -1, nullptr));
    // 65536 * 65536 is 2 to the 32nd, which would wrap to 0 in 32-bit arithmetic and look like an
    // empty item. An item of no elements is allowed, as the next line shows.
    EXPECT_EQ(-1, other.allocate(65536, 65536, nullptr));
    EXPECT_EQ(0, other.allocate(4, 0, nullptr)) << "the refusals took no index";
}

TEST(RamTest, ConcurrentAllocationsGetTheirOwnIndexes)
{
    Ram ram;
    std::vector<std::thread> threads;
    // Sized before the threads start, so each thread appends to a list of its own and needs no
    // lock.
    std::vector<std::vector<std::int32_t>> got(4);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&ram, &got, t] {
            for (int i = 0; i < 200; ++i) {
                got[static_cast<std::size_t>(t)].push_back(ram.allocate(2, 2, nullptr));
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    std::set<std::int32_t> all;
    for (const auto& list : got) {
        all.insert(list.begin(), list.end());
    }
    // 800 different numbers from 0 to 799 mean that no index was given twice or left out. A
    // refused allocation would show as -1.
    EXPECT_EQ(800u, all.size());
    EXPECT_EQ(0, *all.begin());
    EXPECT_EQ(799, *all.rbegin());
}
