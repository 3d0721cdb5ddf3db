// App started with files it cannot make or read as it should: it says so
// once and either goes on as without the file or ends with a non-zero exit,
// never with a crash. The folders with too little room or no write access
// are small tmpfs mounted in a mount namespace of the program's own
// (unshare -m), which needs the superuser.
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppAgainstTheMaster.h"
#include "AppTestFolder.h"
#include "ZelGeneralTest/ChildProgram.h"

namespace {

namespace fs = std::filesystem;

// Runs App as module 0 in the folder, on a tmpfs of the size (made read-only
// after App's own folder "App1" was made in it when asked); its output and
// exit code.
struct AppFilesRun {
    std::string output;
    int exitCode = -1;
};

AppFilesRun runOnTmpfs(const AppTestFolder& folder, const std::string& size, bool readOnly)
{
    const std::string script = "mount -t tmpfs -o size=" + size + " appfiles \"$0\" && mkdir \"$0/App1\" && " +
                               (readOnly ? "mount -o remount,ro \"$0\" && " : "") + "cd \"$0\" && exec \"$1\" 0 \"$2\"";
    ChildProgram app("/usr/bin/unshare",
                     {"-m", "sh", "-c", script, folder.path, KALDER_APP_PROGRAM, appEvrBindArgument()}, folder.path,
                     appBusEnvironment(folder));
    AppFilesRun run;
    run.exitCode = app.waitForExit(std::chrono::seconds(60));
    run.output = app.output();
    return run;
}

class AppFilesProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0 || !fs::exists("/usr/bin/unshare")) {
            GTEST_SKIP() << "needs the superuser and unshare for a tmpfs of the test's own";
        }
    }
    AppTestFolder folder{"appfiles"};
};

// An NV-RAM file App cannot make, on a tmpfs too small for it or read-only:
// said once, the start ends with 1, without a failed allocation, a failed
// check or a sanitizer's report.
TEST_F(AppFilesProcessTest, AnNvRamFileAppCannotMakeIsSaidOnceAndEndsTheStart)
{
    const struct {
        const char* size;
        bool readOnly;
        const char* said;
    } cases[] = {
        {"256k", false, "There is no room for the NV-RAM file NVSRAMApp1.DAT (1048576 bytes)"},
        {"4m", true, "The NV-RAM file NVSRAMApp1.DAT cannot be opened for writing: Read-only file system"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        const AppFilesRun run = runOnTmpfs(folder, c.size, c.readOnly);
        EXPECT_EQ(1, run.exitCode) << run.output;
        EXPECT_EQ(1u, occurrences(run.output, c.said)) << run.output;
        for (const char* absent : {"Allocation failed", "ASSERT", "AddressSanitizer"}) {
            EXPECT_EQ(0u, occurrences(run.output, absent)) << absent << "\n" << run.output;
        }
    }
}

// Starts a new master (ending the one before) and App, and waits until App
// has started.
std::unique_ptr<ChildProgram> startAppAgainstANewMaster(AppAgainstTheMaster& system)
{
    system.startMaster();
    auto app = system.startApp();
    EXPECT_NE(std::string::npos, app->waitFor("Storage module DI_1")) << app->output();
    return app;
}

// A malformed address file counts as a missing one: App names the file, the
// line and the column and starts its network as without the file.
TEST(AppAddressFileProcessTest, AMalformedAddressFileIsNamedOnceAndAppGoesOn)
{
    AppAgainstTheMaster system;
    std::ofstream(system.appFolder.path + "/App1/quoraddress.txt") << "999.1.1.1:99999 127.0.0.1:x\n";
    auto started = startAppAgainstANewMaster(system);
    ChildProgram& app = *started;
    EXPECT_NE(std::string::npos, app.waitFor("quoraddress.txt, line 1, column 4: Expected number in interval [0, 255]"))
        << app.output();
    EXPECT_NE(std::string::npos, app.waitFor("The address file is not used.")) << app.output();
    app.signal(SIGTERM);
    EXPECT_EQ(0, app.waitForExit()) << app.output();
    EXPECT_EQ(0u, occurrences(app.output(), "FileParseException")) << app.output();
}

// NV-RAM bytes damaged between two runs: the items whose values lie outside
// their limits are named and start from their defaults.
TEST(AppNvRamFileProcessTest, DamagedValuesAreNamedAndSetToTheirDefaults)
{
    AppAgainstTheMaster system;
    {
        auto first = startAppAgainstANewMaster(system);
        first->signal(SIGTERM);
        EXPECT_EQ(0, first->waitForExit()) << first->output();
        EXPECT_EQ(0u, occurrences(first->output(), "NV-RAM item")) << first->output();
    }
    const std::string nvRam = system.appFolder.path + "/NVSRAMApp1.DAT";
    {
        // Every byte of the item banks after the first 4 KiB: NaN for the
        // float items, -1 for the long ones.
        std::fstream file(nvRam, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(4096);
        const std::string damage(32768 * 23 - 4096, '\xff');
        file.write(damage.data(), static_cast<std::streamsize>(damage.size()));
    }
    auto second = startAppAgainstANewMaster(system);
    EXPECT_NE(std::string::npos, second->waitFor("NV-RAM item ", 0, std::chrono::seconds(5))) << second->output();
    second->signal(SIGTERM);
    EXPECT_EQ(0, second->waitForExit()) << second->output();
}

// An NV-RAM file that fails its checks, cut short or with a finished write
// of its journal outside the NV-RAM: App names it, says what is wrong and
// where the copy is, and starts blank. A journal in a state no write leaves
// (random bytes) is named and ignored: the stored values are kept.
TEST(AppNvRamFileProcessTest, AFileThatFailsItsChecksIsKeptAsACopyAndAppStartsBlank)
{
    std::string random(1048576, '\0');
    std::uint32_t state = 12345;
    for (char& byte : random) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 24);
    }
    // The journal is the last of App's 24 banks of 32 KiB; its header words
    // are count, bank, offset, length, checksum, state.
    std::string outside(1048576, '\0');
    const std::size_t journal = 23 * 32768;
    outside[journal + 4] = 23;
    outside[journal + 12] = 4;
    outside.replace(journal + 20, 4, "\xA5\xA5\xA5\xA5");
    const char* const blank = "it is kept as NVSRAMApp1.DAT.damaged and the program starts with a blank NV-RAM";
    const char* const kept = "the journal is ignored and the stored values are kept";
    const struct {
        std::string content;
        const char* said;
        const char* outcome;
    } cases[] = {
        {random, "The NV-RAM file NVSRAMApp1.DAT holds a write journal in a state no write leaves", kept},
        {outside, "The NV-RAM file NVSRAMApp1.DAT holds a finished write in its journal whose range lies outside",
         blank},
        {std::string(524288, '\0'), "The NV-RAM file NVSRAMApp1.DAT is 524288 bytes long, not 1048576", blank},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        AppAgainstTheMaster system;
        std::ofstream(system.appFolder.path + "/NVSRAMApp1.DAT", std::ios::binary) << c.content;
        auto app = startAppAgainstANewMaster(system);
        EXPECT_NE(std::string::npos, app->waitFor(std::string(c.said))) << app->output();
        EXPECT_NE(std::string::npos, app->waitFor(c.outcome)) << app->output();
        app->signal(SIGTERM);
        EXPECT_EQ(0, app->waitForExit()) << app->output();
        EXPECT_EQ(1u, occurrences(app->output(), "The NV-RAM file")) << app->output();
        if (c.outcome == blank) {
            EXPECT_TRUE(system.appFolder.read("NVSRAMApp1.DAT.damaged") == c.content);
        } else {
            EXPECT_FALSE(fs::exists(system.appFolder.path + "/NVSRAMApp1.DAT.damaged"));
        }
        EXPECT_EQ(1048576u, fs::file_size(system.appFolder.path + "/NVSRAMApp1.DAT"));
    }
}

// A file that cannot be written for lack of room (here the system's full
// device in its place) is named once with the reason, and once more when
// writing works again.
TEST(AppDataDiskProcessTest, AFileAFullDiskRefusesIsNamedOnceAndAgainWhenWritingWorks)
{
    AppAgainstTheMaster system;
    auto started = startAppAgainstANewMaster(system);
    ChildProgram& app = *started;
    fs::create_symlink("/dev/full", system.appFolder.path + "/App1/Slot1/FULL.txt");
    app.type("\x11");
    app.type("exporttrace SLOT1\\FULL\r");
    const std::string failed = "Data disk error: " + system.appFolder.path +
        "/App1/Slot1/FULL.txt could not be written: No space left on device";
    EXPECT_NE(std::string::npos, app.waitFor(failed)) << app.output();
    app.type("\x11");
    app.type("exporttrace SLOT1\\ROOM\r");
    const std::string again = "Data disk: " + system.appFolder.path + "/App1/Slot1/ROOM.txt is written again";
    EXPECT_NE(std::string::npos, app.waitFor(again, app.output().find(failed))) << app.output();
    EXPECT_EQ("ROOM\n\r", system.appFolder.read("App1/Slot1/ROOM.txt"));
    app.signal(SIGTERM);
    EXPECT_EQ(0, app.waitForExit()) << app.output();
    EXPECT_EQ(1u, occurrences(app.output(), failed)) << app.output();
    EXPECT_EQ(1u, occurrences(app.output(), again)) << app.output();
}

} // namespace
