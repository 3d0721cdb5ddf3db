/*
 * Checks how PersistentData keeps 200 bytes of values in two 100-byte NV blocks, with a header
 * area between them that load compares and repairs. The fixture puts the areas into a Ram of its
 * own, and Fields stands for a data class whose save and restore run through serialize.
 * PersistentData's state is static, so it is reset around each fixture test, and init has to come
 * before load and persistInt. The last two tests run in child processes against the program's
 * NvRamProxy.
 */
#include "ZelGeneral/database/PersistentData.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Hw/NvRamProxy.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasicTest/TempFolder.h"
#include "ZelGeneral/database/NvVariables.h"
#include "ZelGeneral/database/PersistentDataHeader.h"
#include "ZelGeneral/database/Ram.h"
#include "process/ProcessTestSupport.h"
#include "support/PrintCapture.h"

namespace {

// Persists three integers at byte offsets a test can change. The default offsets are the start of
// block A, its last four bytes (96 to 99) and byte 20 of block B (120 - 100).
class Fields : public PersistentData {
public:
    std::int32_t values[3] = {0, 0, 0};
    std::int32_t offsets[3] = {0, 96, 120};

protected:
    void serialize(bool write) override
    {
        for (int i = 0; i < 3; ++i) {
            // persistInt moves the offset it is given, so it gets a copy. With offsets[i] itself,
            // a restore after a save on the same object would read from the moved places.
            std::int32_t offset = offsets[i];
            persistInt(values[i], offset, write);
        }
    }
};

class PersistentDataTest : public ::testing::Test {
protected:
    PersistentDataTest()
    {
        PersistentData::resetForTesting();
        PersistentData::allocateItems(memory);
    }
    // The body runs before the members are destroyed, so PersistentData lets go of memory while it
    // still exists.
    ~PersistentDataTest() override { PersistentData::resetForTesting(); }

    std::string loadPrints(const char* signature)
    {
        PrintCapture capture;
        PersistentData::load(ZelString(signature));
        std::string text;
        for (const std::string& line : capture.all()) {
            text += line;
        }
        return text;
    }
    void writeHeader(const char* tag, std::uint32_t signature, std::uint16_t size)
    {
        PersistentDataHeader header;
        std::memcpy(header.tag, tag, 4);
        header.signature = signature;
        header.totalSize = size;
        // Taken after the other fields are set, so that load accepts the checksum and goes on to
        // its later tests.
        header.checksum = header.computeChecksum();
        std::uint8_t bytes[PersistentDataHeader::kSize];
        header.toBytes(bytes);
        memory.write(1, bytes);
    }
    // The 100 bytes of a block area (block A is area 0, block B area 2).
    using Block = std::array<std::uint8_t, 100>;
    Block block(std::int32_t area)
    {
        Block bytes{};
        memory.read(area, bytes.data());
        return bytes;
    }
    PersistentDataHeader storedHeader()
    {
        std::uint8_t bytes[PersistentDataHeader::kSize];
        memory.read(1, bytes);
        PersistentDataHeader header;
        header.fromBytes(bytes);
        return header;
    }

    zel::memory::Ram memory;
};

TEST_F(PersistentDataTest, AreasComeFirstInTheirOrder)
{
    const std::int32_t sizes[5] = {100, 14, 100, 4, 33};
    for (std::int32_t area = 0; area < 5; ++area) {
        EXPECT_EQ(memory.getSize(area), sizes[area]);
    }
}

TEST_F(PersistentDataTest, PersistIntKeepsValuesInsideOneBlock)
{
    FailedChecks checks;
    PersistentData::init(3, 7);
    struct Case {
        std::int32_t offset;
        std::int32_t after;
        bool reported;
    };
    // A value that would cross byte 100 moves to the start of block B: 98 becomes 100 and ends at
    // 104. At 197 it would end at 201, past both blocks, so it is reported and the offset stays.
    const Case cases[] = {{0, 4, false}, {96, 100, false}, {98, 104, false}, {196, 200, false}, {197, 197, true},
                          {-1, -1, true}};
    for (const Case& c : cases) {
        checks.clear();
        std::int32_t offset = c.offset;
        std::int32_t value = 5;
        PersistentData::persistInt(value, offset, true);
        EXPECT_EQ(offset, c.after) << c.offset;
        EXPECT_EQ(!checks.empty(), c.reported) << c.offset;
    }

    Fields fields;
    fields.values[0] = 1;
    fields.values[1] = 0x01020304;
    fields.offsets[2] = 98;
    fields.values[2] = 3;
    fields.save();
    const Block blockA = block(0);
    const Block blockB = block(2);
    // Low byte first: 0x01020304 at offset 96 puts 4 in byte 96 and 1 in byte 99. The value asked
    // for at 98 is found at byte 0 of block B.
    EXPECT_EQ(blockA[96], 4);
    EXPECT_EQ(blockA[99], 1);
    EXPECT_EQ(blockB[0], 3);
    Fields again;
    again.offsets[2] = 98;
    again.restore();
    EXPECT_EQ(again.values[1], 0x01020304);
    EXPECT_EQ(again.values[2], 3);
    EXPECT_EQ(PersistentData::getVersionNumber(), 3);
    EXPECT_EQ(PersistentData::getVersionValue(), 7);
}

TEST_F(PersistentDataTest, LoadRepairsTheHeaderByItsState)
{
    PersistentData::init(ZelString("V1"));
    // The Ram starts as zeros, so the first load finds no valid header. It writes one, which is
    // why the second load with the same signature prints nothing.
    EXPECT_EQ(loadPrints("A"), "wrong checkSum");
    EXPECT_EQ(loadPrints("A"), "");
    EXPECT_EQ(loadPrints("B"), "old signature != new signature");
    writeHeader("VER2", 0, 200);
    EXPECT_EQ(loadPrints("B"), "wrong system version");
    const PersistentDataHeader header = storedHeader();
    EXPECT_TRUE(header.hasTag());
    EXPECT_EQ(header.totalSize, 200);
    EXPECT_EQ(header.checksum, header.computeChecksum());
}

TEST_F(PersistentDataTest, AGrownSizeZeroesOnlyTheNewTailOfBlockB)
{
    PersistentData::init(ZelString("V1"));
    loadPrints("A");
    std::uint8_t full[100];
    std::memset(full, 0xAB, sizeof full);
    memory.write(0, full);
    memory.write(2, full);
    const PersistentDataHeader header = storedHeader();
    // The stored size of 150 stands for all of block A and 50 bytes of block B. Growing to 200
    // clears bytes 50 to 99 of block B and keeps the rest.
    writeHeader("VER3", header.signature, 150);
    EXPECT_EQ(loadPrints("A"), "size is changed");
    const Block blockA = block(0);
    const Block blockB = block(2);
    EXPECT_EQ(blockA[99], 0xAB);
    EXPECT_EQ(blockB[49], 0xAB);
    EXPECT_EQ(blockB[50], 0);
    EXPECT_EQ(blockB[99], 0);
}

TEST_F(PersistentDataTest, MisuseIsReportedAndChangesNothing)
{
    FailedChecks checks;
    PersistentData::load(ZelString("A"));
    std::int32_t value = 1;
    std::int32_t offset = 0;
    PersistentData::persistInt(value, offset, true);
    EXPECT_EQ(offset, 0);
    // load and persistInt before init make one report each.
    EXPECT_EQ(checks.count(), 2U);
    // 34 characters do not fit into the 33-byte area, and nothing of the text is stored.
    PersistentData::init(ZelString("0123456789012345678901234567890123"));
    EXPECT_EQ(checks.count(), 3U);
    char text[33];
    memory.read(4, text);
    EXPECT_EQ(text[0], '\0');
    PersistentData::init(1, 1);
    EXPECT_EQ(checks.count(), 4U);
}

// In a process of its own, from a temporary folder: the program's NV memory
// front. Answers the number of the first check that failed.
int programAllocationOrder(const std::string& folder)
{
    std::filesystem::current_path(folder);
    proctest::ensureShell();
    PersistentData::init(ZelString("V1"));
    zel::memory::NvRamProxy* proxy = zel::memory::NvRamProxy::instance();
    const std::int32_t sizes[5] = {100, 14, 100, 4, 33};
    for (std::int32_t area = 0; area < 5; ++area) {
        if (proxy->getSize(area) != sizes[area]) {
            return 1 + area;
        }
    }
    NvVarTable::instance()->append({5, 4, 1});
    NvVarTable::instance()->append({7, 1000, 1});
    // Area 5 lies between the persistent areas and the variables, so the variables get 6 and 7 in
    // the order of their append, and 8 is the next free index.
    if (NvVariables::instance()->getAreaIndex(5) != 6 || NvVariables::instance()->getAreaIndex(7) != 7) {
        return 6;
    }
    if (proxy->getSize(5) != 4 || proxy->allocate(4, 1, nullptr) != 8) {
        return 7;
    }
    return 0;
}

TEST(PersistentDataOrderTest, TheProgramsNvMemoryStartsWithThePersistentAreasThenTheVariables)
{
    TempFolder folder;
    EXPECT_EXIT(std::_Exit(programAllocationOrder(folder.path())), ::testing::ExitedWithCode(0), "");
}

// One start of a program, in a process of its own: the persistent data
// through the program's NV memory front, restored, checked against
// expected, then saved as next and flushed. Answers the number of the first
// check that failed.
int persistentStart(const std::string& folder, std::int32_t expected, std::int32_t next)
{
    std::filesystem::current_path(folder);
    proctest::ensureShell();
    PersistentData::init(ZelString("V1"));
    PersistentData::load(ZelString("0001000001:App1"));
    FailedChecks checks;
    PersistentData::allocateItems(*zel::memory::NvRamProxy::instance());
    if (checks.count() != 1U) {
        return 1; // the areas are allocated once
    }
    Fields fields;
    fields.restore();
    for (std::int32_t value : fields.values) {
        if (value != expected) {
            return 2;
        }
    }
    for (std::int32_t& value : fields.values) {
        value = next;
    }
    fields.save();
    // The caller ends the process with _Exit, which runs no destructors of static objects, so the
    // saved values have to reach the folder here.
    zel::memory::NvRamProxy::instance()->flush();
    return 0;
}

TEST(PersistentDataOrderTest, ValuesSavedThroughTheProgramsNvMemorySurviveARestart)
{
    TempFolder folder;
    EXPECT_EXIT(std::_Exit(persistentStart(folder.path(), 0, 4711)), ::testing::ExitedWithCode(0), "");
    // Each start expects what the one before saved in the same folder: 0, then 4711, then 815.
    EXPECT_EXIT(std::_Exit(persistentStart(folder.path(), 4711, 815)), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(std::_Exit(persistentStart(folder.path(), 815, 0)), ::testing::ExitedWithCode(0), "");
}

} // namespace
