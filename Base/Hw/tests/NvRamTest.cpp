#include "Hw/NvRam.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Hw/DDNVRam.h"
#include "Hw/OshApplicationFolders.h"
#include "TempDirectory.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/BufferMemoryDevice.h"
#include "ZelBasic/ByteOrder.h"
#include "ZelBasicTest/FailedChecks.h"

namespace {

using zel::memory::BufferMemoryDevice;
using zel::memory::IMemoryDevice;

constexpr std::int32_t kBanks = 24;
constexpr std::uint32_t kBankSize = 32768;
constexpr std::int32_t kJournal = kBanks - 1;

// A device over the same bytes as the NV-RAM of one "program run" that loses
// power after a number of writes: later writes are dropped.
class PowerCutDevice : public IMemoryDevice {
public:
    PowerCutDevice(IMemoryDevice& bytes, int writesBeforeCut) : m_bytes(bytes), m_writesLeft(writesBeforeCut) {}

    std::int32_t getBlockCount() const override { return m_bytes.getBlockCount(); }
    std::uint32_t getBlockSize() const override { return m_bytes.getBlockSize(); }
    void read(std::int32_t block, std::int32_t offset, void* destination, std::int32_t length) override
    {
        m_bytes.read(block, offset, destination, length);
    }
    void write(std::int32_t block, std::int32_t offset, const void* source, std::int32_t length) override
    {
        if (m_writesLeft-- > 0) {
            m_bytes.write(block, offset, source, length);
        }
    }
    void clear(std::int32_t block, std::int32_t offset, std::int32_t length) override
    {
        m_bytes.clear(block, offset, length);
    }
    std::int32_t getSize() const override { return m_bytes.getSize(); }

private:
    IMemoryDevice& m_bytes;
    int m_writesLeft;
};

// The state word of the journal entry on the bytes.
std::uint32_t journalStateOf(IMemoryDevice& bytes)
{
    unsigned char word[4];
    bytes.read(kJournal, 20, word, 4);
    return zel::bytes::load32(word);
}

class NvRamTest : public ::testing::Test {
protected:
    NvRamTest() { NvRam::setMaxItems(2500); }
    ~NvRamTest() override { NvRam::setMaxItems(NvRam::kDefaultMaxItems); }

    std::string bytesAt(std::int32_t bank, std::int32_t offset, std::int32_t length)
    {
        std::string bytes(static_cast<std::size_t>(length), '\0');
        device.read(bank, offset, &bytes[0], length);
        return bytes;
    }
    std::uint32_t journalState() { return journalStateOf(device); }

    FailedChecks asserts;
    BufferMemoryDevice device{kBanks, kBankSize};
};

TEST_F(NvRamTest, ItemsFitIntoTheJournalAndArePlacedFirstFit)
{
    NvRam nvRam(&device);
    EXPECT_EQ(nvRam.allocate(1, 32745, nullptr), -1);
    EXPECT_TRUE(asserts.hasFile("NvRam(Allocation failed!)"));
    EXPECT_EQ(nvRam.allocate(4, 8186, nullptr), 0) << "32744 bytes: a bank but the journal header";

    EXPECT_EQ(nvRam.allocate(5, 5, "a larger item of 25 bytes"), 1);
    EXPECT_EQ(bytesAt(1, 0, 25), "a larger item of 25 bytes") << "bank 0 has 24 bytes left";
    EXPECT_EQ(nvRam.allocate(24, 1, "a small one fits bank 0."), 2);
    EXPECT_EQ(bytesAt(0, 32744, 24), "a small one fits bank 0.");
    EXPECT_TRUE(nvRam.matches(2, 24, 1));
    EXPECT_FALSE(nvRam.matches(2, 12, 2));
    EXPECT_FALSE(nvRam.matches(3, 24, 1));

    EXPECT_EQ(nvRam.allocate(-4, 2, nullptr), -1);
    EXPECT_EQ(nvRam.allocate(0x10000, 0x10000, nullptr), -1);
    EXPECT_EQ(nvRam.allocate(1, 1, nullptr), 3);
}

TEST_F(NvRamTest, NoBankWithRoomAndAFullTableFailAllocation)
{
    NvRam::setMaxItems(30);
    NvRam nvRam(&device);
    for (int bank = 0; bank < kBanks - 1; ++bank) {
        ASSERT_EQ(nvRam.allocate(32744, 1, nullptr), bank);
    }
    EXPECT_EQ(nvRam.allocate(25, 1, nullptr), -1) << "the journal bank holds no items";
    for (int i = 23; i < 30; ++i) {
        ASSERT_EQ(nvRam.allocate(1, 1, nullptr), i);
    }
    asserts.clear();
    EXPECT_EQ(nvRam.allocate(1, 1, nullptr), -1);
    EXPECT_TRUE(asserts.hasFile("NvRam(Allocation failed!)"));
}

TEST_F(NvRamTest, WritesGoThroughTheJournalAndReadsCheckTheirIndex)
{
    NvRam nvRam(&device);
    const std::int32_t item = nvRam.allocate(4, 3, "aaaabbbbcccc");
    EXPECT_TRUE(nvRam.equals(item, "aaaabbbbcccc"));
    EXPECT_TRUE(nvRam.writeElement(item, "XYZW", 1));
    char all[13] = {};
    EXPECT_TRUE(nvRam.read(item, all));
    EXPECT_STREQ(all, "aaaaXYZWcccc");
    char element[5] = {};
    EXPECT_TRUE(nvRam.readElement(item, element, 2));
    EXPECT_STREQ(element, "cccc");
    EXPECT_EQ(journalState(), NvRam::kStateDone);
    EXPECT_EQ(bytesAt(kJournal, 24, 4), "XYZW");
    EXPECT_EQ(nvRam.getSize(item), 12);
    EXPECT_EQ(nvRam.getElementSize(item), 4);

    const std::int32_t zero = nvRam.allocate(2, 2, nullptr);
    EXPECT_TRUE(nvRam.isZero(zero));

    asserts.clear();
    EXPECT_FALSE(nvRam.readElement(item, element, 3));
    EXPECT_FALSE(nvRam.writeElement(item, "0000", -1));
    EXPECT_FALSE(nvRam.write(2, all));
    EXPECT_FALSE(nvRam.read(-1, all));
    EXPECT_EQ(asserts.count(), 4u);
    EXPECT_STREQ(all, "aaaaXYZWcccc");
    EXPECT_THROW(nvRam.getSize(2), zel::assert::AssertLessFailure<long>);
    EXPECT_THROW(nvRam.getElementSize(-1), zel::assert::AssertLessFailure<long>);
}

// A device over the test's bytes that lists how it was written to.
class RecordingDevice : public BufferMemoryDevice {
public:
    RecordingDevice() : BufferMemoryDevice(kBanks, kBankSize) {}

    void write(std::int32_t block, std::int32_t offset, const void* source, std::int32_t length) override
    {
        calls += "w";
        BufferMemoryDevice::write(block, offset, source, length);
    }
    void writeDeferred(std::int32_t block, std::int32_t offset, const void* source, std::int32_t length) override
    {
        calls += "d";
        BufferMemoryDevice::write(block, offset, source, length);
    }
    void flush() override { calls += "f"; }

    std::string calls;
};

// A new item's first content may wait for the disk until the next write,
// which the device orders after it; every later write waits for the disk,
// but the deferred ones (the updater's at the end of the program), which
// wait for the flush.
TEST_F(NvRamTest, AnItemsFirstContentIsWrittenDeferredAndLaterWritesAreNot)
{
    RecordingDevice recording;
    NvRam nvRam(&recording);
    const std::int32_t first = nvRam.allocate(4, 2, "fresh!!!");
    const std::int32_t second = nvRam.allocate(2, 1, nullptr);
    EXPECT_EQ(recording.calls, "ddddd") << "the journal entry and the target, all deferred";
    EXPECT_TRUE(nvRam.equals(first, "fresh!!!"));
    EXPECT_EQ(journalStateOf(recording), NvRam::kStateDone);

    recording.calls.clear();
    EXPECT_TRUE(nvRam.writeElement(first, "next", 1));
    EXPECT_TRUE(nvRam.write(second, "ok"));
    nvRam.flush();
    EXPECT_EQ(recording.calls, "wwwwwwwwwwf");
    EXPECT_TRUE(nvRam.equals(first, "fresnext"));

    recording.calls.clear();
    EXPECT_TRUE(nvRam.writeDeferred(first, "lastlast"));
    EXPECT_TRUE(nvRam.writeElementDeferred(second, "!!", 0));
    EXPECT_FALSE(nvRam.writeDeferred(7, "lost"));
    EXPECT_EQ(asserts.count(), 1u);
    nvRam.flush();
    EXPECT_EQ(recording.calls, "ddddddddddf");
    EXPECT_TRUE(nvRam.equals(first, "lastlast"));
    EXPECT_TRUE(nvRam.equals(second, "!!"));
    EXPECT_EQ(journalStateOf(recording), NvRam::kStateDone);
}

// Over "old!" in item 0, a run that loses power after the given device
// writes writes "new!". The device writes of one journalled write: header
// "preparing", data into the journal, header "complete", the target,
// header "done".
void writeCutOff(BufferMemoryDevice& bytes, int writes)
{
    NvRam first(&bytes);
    first.allocate(1, 4, "old!");
    PowerCutDevice cut(bytes, writes);
    NvRam run(&cut);
    ASSERT_EQ(run.allocate(1, 4, nullptr), 0) << writes;
    run.write(0, "new!");
}

// Cut off once the journal's entry is complete, the write is replayed at
// the next start; cut off before, the old content stays.
TEST_F(NvRamTest, AWriteCutOffIsReplayedAtTheNextStartOnlyOnceItsEntryIsComplete)
{
    const struct {
        int writes;
        const char* content;
        std::uint32_t journal;
    } cases[] = {
        {1, "old!", NvRam::kStatePreparing},
        {2, "old!", NvRam::kStatePreparing},
        {3, "new!", NvRam::kStateDone},
        {4, "new!", NvRam::kStateDone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.writes);
        BufferMemoryDevice bytes(kBanks, kBankSize);
        ASSERT_NO_FATAL_FAILURE(writeCutOff(bytes, c.writes));
        NvRam next(&bytes);
        ASSERT_EQ(next.allocate(1, 4, nullptr), 0);
        EXPECT_TRUE(next.equals(0, c.content));
        EXPECT_EQ(journalStateOf(bytes), c.journal);
    }
}

TEST_F(NvRamTest, AnElementWriteIsReplayedIntoItsElementOnly)
{
    {
        NvRam first(&device);
        first.allocate(2, 1, "pd");
        first.allocate(4, 10, "0000111122223333444455556666777788889999");
        PowerCutDevice cut(device, 3);
        NvRam run(&cut);
        run.allocate(2, 1, nullptr);
        run.allocate(4, 10, nullptr);
        run.writeElement(1, "ABCD", 3);
        EXPECT_EQ(bytesAt(0, 2 + 12, 4), "3333") << "cut off before the target";
    }
    NvRam next(&device);
    EXPECT_EQ(bytesAt(0, 0, 42), "pd000011112222ABCD444455556666777788889999");
}

TEST_F(NvRamTest, ADamagedOrOversizedJournalIsIgnored)
{
    {
        NvRam first(&device);
        first.allocate(1, 4, "old!");
        PowerCutDevice cut(device, 4);
        NvRam run(&cut);
        run.allocate(1, 4, nullptr);
        run.write(0, "new!");
    }
    device.write(0, 0, "old!", 4);
    device.write(kJournal, 24, "nex!", 4);
    NvRam damaged(&device);
    EXPECT_EQ(bytesAt(0, 0, 4), "old!");
    EXPECT_EQ(journalState(), NvRam::kStateComplete);

    unsigned char length[4];
    zel::bytes::store32(length, kBankSize - 23);
    device.write(kJournal, 12, length, 4);
    NvRam oversized(&device);
    EXPECT_EQ(bytesAt(0, 0, 4), "old!");
    EXPECT_EQ(asserts.count(), 0u);
}

// The journal bank tells a damaged NV-RAM from one whose last write was
// cut off: what any write leaves passes. A finished entry whose range lies
// outside the banks is a fault (the start goes blank, its replay would
// write out of bounds); a state word that no write leaves is named, and a
// start over it keeps every item as it is.
TEST_F(NvRamTest, AStartFromAFaultyJournalKeepsTheItemsUnlessItsRangeLiesOutside)
{
    EXPECT_EQ(NvRam::journalFault(device), "") << "a new NV-RAM";
    EXPECT_EQ(NvRam::ignoredJournal(device), "") << "a new NV-RAM";
    for (int writes = 1; writes <= 5; ++writes) {
        BufferMemoryDevice bytes(kBanks, kBankSize);
        ASSERT_NO_FATAL_FAILURE(writeCutOff(bytes, writes));
        EXPECT_EQ(NvRam::journalFault(bytes), "") << writes;
        EXPECT_EQ(NvRam::ignoredJournal(bytes), "") << writes;
    }
    const char* const outside = "holds a finished write in its journal whose range lies outside the NV-RAM";
    const struct {
        const char* what;
        std::uint32_t state;
        std::uint32_t bank;
        std::uint32_t offset;
        const char* fault;
        const char* ignored;
    } cases[] = {
        {"a state no write leaves", 0x12345678u, 0, 0, "",
         "holds a write journal in a state no write leaves (0x12345678)"},
        {"all ones", 0xFFFFFFFFu, kJournal, kBankSize, "",
         "holds a write journal in a state no write leaves (0xFFFFFFFF)"},
        {"finished, into the journal bank", NvRam::kStateComplete, kJournal, 0, outside, ""},
        {"finished, past the bank's end", NvRam::kStateComplete, 0, kBankSize - 3, outside, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BufferMemoryDevice bytes(kBanks, kBankSize);
        {
            NvRam first(&bytes);
            first.allocate(1, 4, "kept");
            first.write(0, "kept");
        }
        unsigned char words[12];
        zel::bytes::store32(words, c.bank);
        zel::bytes::store32(words + 4, c.offset);
        bytes.write(kJournal, 4, words, 8);
        zel::bytes::store32(words, c.state);
        bytes.write(kJournal, 20, words, 4);
        EXPECT_EQ(NvRam::journalFault(bytes), c.fault);
        EXPECT_EQ(NvRam::ignoredJournal(bytes), c.ignored);
        if (*c.fault == '\0') {
            NvRam next(&bytes);
            ASSERT_EQ(next.allocate(1, 4, nullptr), 0);
            EXPECT_TRUE(next.equals(0, "kept"));
            EXPECT_EQ(journalStateOf(bytes), c.state) << "not replayed";
        }
    }
    EXPECT_EQ(asserts.count(), 0u);
}

TEST_F(NvRamTest, ClearKeepsThePersistentDataRegion)
{
    NvRam nvRam(&device);
    const std::string persistent(251, 'p');
    for (const std::int32_t size : {100, 14, 100, 4, 33}) {
        ASSERT_GE(nvRam.allocate(size, 1, std::string(static_cast<std::size_t>(size), 'p').c_str()), 0);
    }
    const std::int32_t item = nvRam.allocate(4, 2, "database");
    const std::int32_t far = nvRam.allocate(32744, 1, std::string(32744, 'z').c_str());
    nvRam.clear();
    EXPECT_EQ(bytesAt(0, 0, 251), persistent);
    EXPECT_TRUE(nvRam.isZero(item));
    EXPECT_TRUE(nvRam.isZero(far));
    EXPECT_EQ(bytesAt(kJournal, 0, 32), std::string(32, '\0'));
    EXPECT_TRUE(nvRam.matches(item, 4, 2)) << "the allocation stays";
    EXPECT_EQ(nvRam.allocate(1, 1, nullptr), 7);
}

TEST_F(NvRamTest, PrintInfoBreaksLinesAfterTheBankThatPassesTheWidth)
{
    NvRam nvRam(&device);
    nvRam.allocate(100, 1, nullptr);
    ZelList<ZelString> lines;
    EXPECT_TRUE(nvRam.printInfo(lines, 40));
    std::vector<std::string> texts;
    for (const ZelString& line : lines) {
        texts.push_back(line.c_str());
    }
    const std::string full = "(32768)";
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], "NvInfo:(32668)" + full + full + full);
    EXPECT_EQ(texts[1], full + full + full + full + full);
    EXPECT_EQ(texts[4], full + full + full + full);
}

TEST_F(NvRamTest, WithoutDeviceNothingCanBeAllocated)
{
    NvRam none(nullptr);
    EXPECT_TRUE(asserts.hasFile("NvRam(Default NVRAM not supported)"));
    EXPECT_EQ(none.allocate(1, 1, nullptr), -1);
    char byte = 0;
    EXPECT_FALSE(none.read(0, &byte));
    EXPECT_FALSE(none.matches(0, 1, 1));
    none.clear();
}

TEST_F(NvRamTest, ContentSurvivesInTheNvRamFile)
{
    TempDirectory dir;
    OSH_resetDisksForTesting();
    OSH_initDisks("NvMain", false);
    DDNVRam::resetForTesting();
    DDNVRam_setBlockSize(0, kBankSize);
    {
        DDNVRam file;
        NvRam nvRam(file.getDevice(0));
        nvRam.allocate(4, 1, "keep");
    }
    {
        DDNVRam file;
        NvRam nvRam(file.getDevice(0));
        ASSERT_EQ(nvRam.allocate(4, 1, nullptr), 0);
        EXPECT_TRUE(nvRam.equals(0, "keep"));
    }
    DDNVRam::resetForTesting();
    OSH_resetDisksForTesting();
}

} // namespace
