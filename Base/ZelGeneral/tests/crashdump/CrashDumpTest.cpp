#include "ZelGeneral/crashdump/CrashDump.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <string>
#include <vector>

#include "Hw/HwModulePerformance.h"
#include "Hw/OshApplicationFolders.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/crashdump/CrashDumpMarker.h"
#include "support/FailedChecks.h"
#include "support/TempFolder.h"

namespace {

// A memory of areas in RAM.
class RamMemory : public zel::memory::DummyMemory {
public:
    std::int32_t allocate(std::int32_t elementSize, std::int32_t elementCount, const void*) override
    {
        areas.emplace_back(static_cast<std::size_t>(elementSize * elementCount), '\x55');
        elementSizes.push_back(elementSize);
        return static_cast<std::int32_t>(areas.size() - 1);
    }
    bool readElement(std::int32_t area, void* destination, std::int32_t element) override
    {
        const std::size_t size = static_cast<std::size_t>(elementSizes[area]);
        std::memcpy(destination, areas[area].data() + size * element, size);
        return true;
    }
    bool writeElement(std::int32_t area, const void* source, std::int32_t element) override
    {
        const std::size_t size = static_cast<std::size_t>(elementSizes[area]);
        std::memcpy(&areas[area][size * element], source, size);
        return true;
    }

    std::vector<std::string> areas;
    std::vector<std::int32_t> elementSizes;
};

} // namespace

TEST(CrashDumpTest, LongTextKeepsItsStartAndAZeroByte)
{
    RamMemory memory;
    zel::memory::CrashDump dump(&memory, 2000);
    const std::string text(3000, 'a');
    dump.write(text.c_str(), 3000);
    ASSERT_EQ(1u, memory.areas.size());
    EXPECT_EQ(std::string(1999, 'a') + '\0', memory.areas[0]);

    char buffer[2000];
    dump.read(buffer, sizeof buffer);
    EXPECT_EQ(std::string(1999, 'a'), std::string(buffer));

    char small[10];
    std::memset(small, 'x', sizeof small);
    dump.read(small, sizeof small);
    EXPECT_EQ(std::string(9, 'a'), std::string(small));

    dump.clear();
    dump.read(buffer, sizeof buffer);
    EXPECT_STREQ("", buffer);
}

TEST(CrashDumpTest, ShortTextIsZeroFilledAndBadReadsAreRefused)
{
    FailedChecks checks;
    RamMemory memory;
    zel::memory::CrashDump dump(&memory, 16);
    dump.write("abc", 3);
    EXPECT_EQ(std::string("abc") + std::string(13, '\0'), memory.areas[0]);
    char buffer[1] = {'x'};
    dump.read(buffer, 0);
    dump.read(nullptr, 5);
    EXPECT_EQ(2u, checks.texts.size());
    EXPECT_EQ('x', buffer[0]);
}

TEST(CrashDumpTest, ConstructionChecks)
{
    RamMemory memory;
    EXPECT_THROW(zel::memory::CrashDump(&memory, 0), zel::assert::AssertNotEqualFailure<std::int32_t>);
    EXPECT_THROW(zel::memory::CrashDump(nullptr, 10), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(zel::memory::CrashDump(&memory, -5), zel::assert::AssertGreaterFailure<std::int32_t>);
    EXPECT_TRUE(memory.areas.empty());
}

TEST(CrashDumpTest, ProviderHandsOutTheDummyUntilInstalledAndOnlyOnce)
{
    GlobalCrashDumpProvider provider;
    zel::memory::ICrashDump* dummy = provider.get();
    dummy->write("lost", 4);
    char buffer[8] = {'x'};
    dummy->read(buffer, sizeof buffer);
    EXPECT_STREQ("", buffer);

    EXPECT_THROW(provider.install(nullptr), zel::assert::AssertNotNullFailure);
    RamMemory memory;
    provider.install(&memory);
    EXPECT_NE(dummy, provider.get());
    ASSERT_EQ(1u, memory.areas.size());
    EXPECT_EQ(2000u, memory.areas[0].size());

    RamMemory second;
    try {
        provider.install(&second);
        FAIL() << "no exception";
    } catch (const zel::assert::AssertNullFailure& failure) {
        EXPECT_NE(std::string::npos, std::string(failure.what()).find("Double creation"));
    }
    EXPECT_TRUE(second.areas.empty());
    provider.get()->write("kept", 4);
    EXPECT_EQ('k', memory.areas[0][0]);
}

TEST(CrashDumpMarkerTest, NameAndNoDataDisk)
{
    const ZelString name = CrashDumpMarker::makeName();
    ASSERT_EQ(27, name.getLength());
    EXPECT_EQ(0, std::strncmp("CRASHDUMP\\", name.c_str(), 10));
    EXPECT_EQ('-', name[14]);
    EXPECT_EQ('_', name[20]);

    FailedChecks checks;
    CrashDumpMarker::write();
    EXPECT_TRUE(checks.texts.empty());
}

namespace {

// In a child program: a working directory whose application folder has a
// data disk, the marker written, and exit code 0 when exactly one marker
// file with its name as content is there.
void writeMarkerOnDataDisk()
{
    TempFolder folder;
    std::filesystem::current_path(folder.path());
    std::filesystem::create_directory("App");
    {
        std::ofstream performance("App/MOD_PERF.TXT", std::ios::binary);
        performance << "DiskParts: 2\nCheckSum: 0x18273680\n";
    }
    HwModulePerformance::resetForTesting();
    OSH_resetDisksForTesting();
    OSH_initDisks("App", true);
    const bool hasDataDisk = OSH_hasDataDisk();
    CrashDumpMarker::write();
    int markers = 0;
    bool contentRight = false;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("App/DataDisk/CRASHDUMP", error)) {
        ++markers;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const std::string stem = entry.path().stem().string();
        contentRight = entry.path().extension() == ".txt" && content == "CRASHDUMP\\" + stem + "\n\r";
    }
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(folder.path(), error);
    std::exit(hasDataDisk && markers == 1 && contentRight ? 0 : 1);
}

} // namespace

TEST(CrashDumpMarkerTest, MarkerFileOnTheDataDisk)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(writeMarkerOnDataDisk(), ::testing::ExitedWithCode(0), "");
}
