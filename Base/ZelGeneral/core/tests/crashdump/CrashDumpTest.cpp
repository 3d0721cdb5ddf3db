/*
 * Checks the crash dump memory and the marker file that a crash leaves behind. The dump tests run
 * on a memory kept in RAM, whose stored bytes they inspect directly. Two of the marker tests need
 * a data disk and the end of a program, so they run in death-test children that set up the disk
 * and then exit or fault. Their result comes back as an exit code or a signal and, for the fault,
 * as the file left in the folder that parent and child share.
 */
#include "ZelGeneral/crashdump/CrashDump.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <string>
#include <vector>

#include "Hw/HwModulePerformance.h"
#include "Hw/OshApplicationFolders.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelBasicTest/TempFolder.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/crashdump/CrashDumpMarker.h"
#include "ZelGeneral/process/ZelProcess.h"
#include "process/ProcessTestSupport.h"

namespace {

// A memory of areas in RAM.
class RamMemory : public zel::memory::DummyMemory {
public:
    std::int32_t allocate(std::int32_t elementSize, std::int32_t elementCount, const void*) override
    {
        // A new area is filled with 0x55 rather than zeros, so zero bytes found later must have
        // been written by the code under test.
        areas.emplace_back(static_cast<std::size_t>(elementSize * elementCount), '\x55');
        elementSizes.push_back(elementSize);
        // The handle is the index into both vectors, so they must grow together.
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
    // One of the 2000 bytes is kept for the closing zero, so 1999 of the 3000 characters survive.
    EXPECT_EQ(std::string(1999, 'a') + '\0', memory.areas[0]);

    char buffer[2000];
    dump.read(buffer, sizeof buffer);
    EXPECT_EQ(std::string(1999, 'a'), std::string(buffer));

    // A read into a smaller buffer is cut as well: ten bytes take nine characters and the zero.
    // The 'x' filling would expose a missing terminator.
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
    // The whole area is written, three characters and 13 zeros, or the 0x55 filling would show
    // through.
    EXPECT_EQ(std::string("abc") + std::string(13, '\0'), memory.areas[0]);
    char buffer[1] = {'x'};
    // A size of 0 and a null destination each cost one failed check, and the buffer keeps its 'x'.
    dump.read(buffer, 0);
    dump.read(nullptr, 5);
    EXPECT_EQ(2u, checks.count());
    EXPECT_EQ('x', buffer[0]);
}

TEST(CrashDumpTest, ConstructionChecks)
{
    RamMemory memory;
    EXPECT_THROW(zel::memory::CrashDump(&memory, 0), zel::assert::AssertNotEqualFailure<std::int32_t>);
    EXPECT_THROW(zel::memory::CrashDump(nullptr, 10), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(zel::memory::CrashDump(&memory, -5), zel::assert::AssertGreaterFailure<std::int32_t>);
    // The arguments are checked before the memory is touched: none of the three attempts allocated
    // an area.
    EXPECT_TRUE(memory.areas.empty());
}

TEST(CrashDumpTest, ProviderHandsOutTheDummyUntilInstalledAndOnlyOnce)
{
    GlobalCrashDumpProvider provider;
    zel::memory::ICrashDump* dummy = provider.get();
    dummy->write("lost", 4);
    char buffer[8] = {'x'};
    // The dummy drops the written text but still ends the buffer with a zero, since the 'x' is
    // gone.
    dummy->read(buffer, sizeof buffer);
    EXPECT_STREQ("", buffer);

    EXPECT_THROW(provider.install(nullptr), zel::assert::AssertNotNullFailure);
    RamMemory memory;
    provider.install(&memory);
    EXPECT_NE(dummy, provider.get());
    // install allocates the area of 2000 bytes at once, before anything is written.
    ASSERT_EQ(1u, memory.areas.size());
    EXPECT_EQ(2000u, memory.areas[0].size());

    RamMemory second;
    const std::string again =
        failuretest::thrownText<zel::assert::AssertNullFailure>([&] { provider.install(&second); });
    EXPECT_NE(std::string::npos, again.find("Double creation")) << again;
    // The refused second install must neither allocate in the new memory nor replace the first,
    // which still receives the next write.
    EXPECT_TRUE(second.areas.empty());
    provider.get()->write("kept", 4);
    EXPECT_EQ('k', memory.areas[0][0]);
}

TEST(CrashDumpMarkerTest, NameAndNoDataDisk)
{
    const ZelString name = CrashDumpMarker::makeName();
    // The prefix takes 10 characters and the rest 17, with '-' at offset 4 and '_' at offset 10
    // behind the prefix.
    ASSERT_EQ(27, name.getLength());
    EXPECT_EQ(0, std::strncmp("CRASHDUMP\\", name.c_str(), 10));
    EXPECT_EQ('-', name[14]);
    EXPECT_EQ('_', name[20]);

    FailedChecks checks;
    CrashDumpMarker::write();
    EXPECT_TRUE(checks.empty());
}

namespace {

// In a child program: the working directory becomes the folder, whose
// application folder "App" gets a data disk.
void setUpDataDisk(const std::string& folder)
{
    std::filesystem::current_path(folder);
    std::filesystem::create_directory("App");
    {
        // The inner scope closes the stream, so the content is in the file before the disks are
        // set up below.
        std::ofstream performance("App/MOD_PERF.TXT", std::ios::binary);
        performance << "DiskParts: 2\nCheckSum: 0x18273680\n";
    }
    HwModulePerformance::resetForTesting();
    OSH_resetDisksForTesting();
    OSH_initDisks("App", true);
}

// The number of marker files below the folder whose content is their own
// name, and of any others.
struct Markers {
    int right = 0;
    int wrong = 0;
};

Markers markersIn(const std::string& folder)
{
    Markers markers;
    std::error_code error;
    // With the error code argument a missing folder gives an empty range instead of an exception,
    // and both counts stay 0.
    for (const auto& entry : std::filesystem::directory_iterator(folder + "/App/DataDisk/CRASHDUMP", error)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const std::string stem = entry.path().stem().string();
        // The content is the folder prefix and the name without its extension, ended by a line
        // feed and then a carriage return. Both files are opened in binary mode so that these
        // bytes are compared as they are.
        const bool right = entry.path().extension() == ".txt" && content == "CRASHDUMP\\" + stem + "\n\r";
        ++(right ? markers.right : markers.wrong);
    }
    return markers;
}

// In a child program: the folder made first, then the marker written
// directly; exit code 0 when the folder came empty and then exactly one
// right marker file is there.
void writeMarkerOnDataDisk(const std::string& folder)
{
    setUpDataDisk(folder);
    const bool hasDataDisk = OSH_hasDataDisk();
    CrashDumpMarker::createFolder();
    // is_directory has to come first: is_empty throws for a path that does not exist.
    const bool folderFirst = std::filesystem::is_directory(folder + "/App/DataDisk/CRASHDUMP") &&
                             std::filesystem::is_empty(folder + "/App/DataDisk/CRASHDUMP");
    CrashDumpMarker::write();
    const Markers markers = markersIn(folder);
    // std::exit skips the folder's destructor.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    std::exit(hasDataDisk && folderFirst && markers.right == 1 && markers.wrong == 0 ? 0 : 1);
}

// A process whose work ends in a processor fault.
class FaultingProcess : public ZelProcess {
public:
    FaultingProcess()
        : ZelProcess(proctest::localId(650), ProcessSetup{TaskPriority{20}, StackSize{65536}, MailboxSize{4}},
                     "Faulting", nullptr, false)
    {
    }
    // raise sends the signal to the calling thread, so the fault arises in this process's own
    // thread and not in the main one.
    void run() override { std::raise(SIGSEGV); }
};

// In a child program: a process that faults while the data disk exists;
// the fault ends the program.
void faultInAProcess(const std::string& folder)
{
    setUpDataDisk(folder);
    proctest::ensureShell();
    (new FaultingProcess)->resume();
    // The fault is expected during this sleep. If it never comes, the program ends with code 3 and
    // the parent's wait for SIGSEGV fails.
    OSH_sleep(10000);
    std::exit(3);
}

// The death test's child runs the test body again in a program of its own:
// the parent's folder reaches it through the environment.
constexpr const char kFolderVariable[] = "KALDER_CRASHDUMP_TEST_FOLDER";

// Gives parent and child the same folder. The parent finds no variable, creates the folder in own,
// which keeps it alive for the caller, and exports the path. The child finds the variable and
// leaves own empty; with a folder of its own, it would put the marker where the parent never
// looks.
std::string folderOfTheParent(std::optional<TempFolder>& own)
{
    if (const char* inherited = std::getenv(kFolderVariable)) {
        return inherited;
    }
    own.emplace();
    ::setenv(kFolderVariable, own->path().c_str(), 1);
    return own->path();
}

} // namespace

TEST(CrashDumpMarkerTest, MarkerFileOnTheDataDisk)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempFolder folder;
    // The child runs this body again and makes a folder of its own, so it has to check the marker
    // itself and report through the exit code.
    EXPECT_EXIT(writeMarkerOnDataDisk(folder.path()), ::testing::ExitedWithCode(0), "");
}

TEST(CrashDumpMarkerTest, ProcessorFaultInAProcessLeavesTheMarker)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::optional<TempFolder> own;
    const std::string folder = folderOfTheParent(own);
    EXPECT_EXIT(faultInAProcess(folder), ::testing::KilledBySignal(SIGSEGV), "Fault: AccViolation");
    ::unsetenv(kFolderVariable);
    // The child died by the signal and could check nothing, so the parent counts the markers in
    // the shared folder.
    const Markers markers = markersIn(folder);
    EXPECT_EQ(1, markers.right);
    EXPECT_EQ(0, markers.wrong);
}
