/*
 * Checks the allocator of reserved NVRAM areas against the raw bytes of the device beneath it.
 * Each test starts with fresh disks in a temporary folder, and the areas are made on device 1 of a
 * new DDNVRam. Calls go through the ReservedNvRam front to a ReservedNvRamImple, while deviceBytes
 * reads the device directly, so the tests see offsets as well as results. Refused calls are
 * counted through the failed-check recorder.
 */
#include "Hw/ReservedNvRam.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "Hw/DDNVRam.h"
#include "Hw/OshApplicationFolders.h"
#include "TempDirectory.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

using zel::memory::ReservedNvRam;
using zel::memory::ReservedNvRamImple;

class ReservedNvRamTest : public ::testing::Test {
protected:
    ReservedNvRamTest()
    {
        OSH_resetDisksForTesting();
        OSH_initDisks("Res", false);
        DDNVRam::resetForTesting();
        nv = std::make_unique<DDNVRam>();
        imple = std::make_unique<ReservedNvRamImple>(nv->getDevice(1), std::make_unique<ZelStdMutex>());
        memory = std::make_unique<ReservedNvRam>(imple.get());
        // Drops whatever the setup reported, so that a test counts its own failed checks from
        // zero.
        asserts.clear();
    }
    ~ReservedNvRamTest() override
    {
        DDNVRam::resetForTesting();
        OSH_resetDisksForTesting();
    }

    // The bytes of the reserved device at the offset.
    std::string deviceBytes(std::int32_t offset, std::int32_t length)
    {
        std::string bytes(static_cast<std::size_t>(length), '\0');
        nv->getDevice(1)->read(0, offset, &bytes[0], length);
        return bytes;
    }

    // The order of the members matters: the folder is entered first and left last, and memory,
    // which points into imple, goes before imple and nv.
    TempDirectory dir;
    FailedChecks asserts;
    std::unique_ptr<DDNVRam> nv;
    std::unique_ptr<ReservedNvRamImple> imple;
    std::unique_ptr<ReservedNvRam> memory;
};

TEST_F(ReservedNvRamTest, AreasFollowEachOtherUntilTheDeviceIsFull)
{
    EXPECT_EQ(memory->allocate(4, 10, "0123456789abcdefghijklmnopqrstuvwxyzABCD"), 0);
    EXPECT_EQ(memory->allocate(100, 1, nullptr), 1);
    EXPECT_TRUE(memory->write(1, std::string(100, 'x').c_str()));
    EXPECT_EQ(deviceBytes(0, 40), "0123456789abcdefghijklmnopqrstuvwxyzABCD");
    EXPECT_EQ(deviceBytes(40, 100), std::string(100, 'x'));

    // 140 bytes are taken and 262144 - 140 = 262004 are left, so this request is one byte too
    // long. The next one fits exactly and gets index 2: a refusal uses up no index.
    EXPECT_EQ(memory->allocate(262005, 1, nullptr), -1);
    EXPECT_EQ(asserts.count(), 1u);
    EXPECT_EQ(memory->allocate(1, 262004, nullptr), 2);
    EXPECT_EQ(memory->allocate(1, 1, nullptr), -1);
    EXPECT_EQ(memory->getSize(2), 262004);
}

TEST_F(ReservedNvRamTest, BadShapesAndTheAreaLimitAreRefused)
{
    EXPECT_EQ(memory->allocate(0, 5, nullptr), -1);
    EXPECT_EQ(memory->allocate(5, -1, nullptr), -1);
    // 65536 x 65536 is 2^32, which becomes 0 in 32 bits, so the size check must not rely on a
    // 32-bit product.
    EXPECT_EQ(memory->allocate(0x10000, 0x10000, nullptr), -1);
    for (int i = 0; i < ReservedNvRamImple::MAX_AREAS; ++i) {
        ASSERT_EQ(memory->allocate(1, 1, nullptr), i);
    }
    asserts.clear();
    EXPECT_EQ(memory->allocate(1, 1, nullptr), -1);
    EXPECT_EQ(asserts.count(), 1u);
}

TEST_F(ReservedNvRamTest, ElementAccessAndComparisons)
{
    const std::int32_t area = memory->allocate(2, 10, nullptr);
    EXPECT_TRUE(memory->isZero(area));
    // Elements count from 0, so 9 is the last of the ten; at two bytes each it starts at device
    // offset 18.
    EXPECT_TRUE(memory->writeElement(area, "ab", 9));
    char element[3] = {};
    EXPECT_TRUE(memory->readElement(area, element, 9));
    EXPECT_STREQ(element, "ab");
    EXPECT_TRUE(memory->equalsElement(area, "ab", 9));
    EXPECT_FALSE(memory->isElementZero(area, 9));
    EXPECT_TRUE(memory->isElementZero(area, 8));
    EXPECT_FALSE(memory->isZero(area));
    EXPECT_EQ(deviceBytes(18, 2), "ab");
    EXPECT_TRUE(memory->matches(area, 2, 10));
    EXPECT_FALSE(memory->matches(area, 2, 9));
    EXPECT_FALSE(memory->matches(area + 1, 2, 10));
    EXPECT_EQ(memory->getElementSize(area), 2);

    asserts.clear();
    // The four accesses out of range return false with one report each; the size queries below
    // throw instead.
    EXPECT_FALSE(memory->readElement(area, element, 10));
    EXPECT_FALSE(memory->writeElement(area, element, -1));
    EXPECT_FALSE(memory->read(area + 1, element));
    EXPECT_FALSE(memory->write(-1, element));
    EXPECT_EQ(asserts.count(), 4u);
    EXPECT_THROW(memory->getSize(area + 1), zel::assert::AssertLessFailure<long>);
    EXPECT_THROW(memory->getElementSize(-1), zel::assert::AssertLessFailure<long>);
}

TEST_F(ReservedNvRamTest, ClearZeroesTheDeviceAndKeepsTheAreas)
{
    const std::int32_t first = memory->allocate(4, 2, "abcdefgh");
    const std::int32_t second = memory->allocate(1, 3, "xyz");
    memory->clear();
    EXPECT_TRUE(memory->isZero(first));
    EXPECT_TRUE(memory->isZero(second));
    EXPECT_EQ(deviceBytes(0, 11), std::string(11, '\0'));
    // Index 2 shows that the first two areas still exist after the clear.
    EXPECT_EQ(memory->allocate(1, 1, nullptr), 2);
    EXPECT_TRUE(memory->write(second, "uvw"));
    EXPECT_EQ(deviceBytes(8, 3), "uvw");
}

TEST_F(ReservedNvRamTest, WithoutDeviceNothingIsAllocated)
{
    // A null device is reported once at construction; after that, calls fail or do nothing.
    ReservedNvRamImple none(nullptr, std::make_unique<ZelStdMutex>());
    EXPECT_TRUE(asserts.hasFile("ReservedNvRam(Reserved NVRAM not supported)"));
    EXPECT_EQ(none.allocate(1, 1, nullptr), -1);
    char byte = 0;
    EXPECT_FALSE(ReservedNvRam(&none).read(0, &byte));
    none.flush();
    none.clear();
}

} // namespace
