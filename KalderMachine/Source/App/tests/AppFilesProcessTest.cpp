// App started in a working folder whose files it cannot make or read as it
// should: each start ends with one clear message and a non-zero exit, never
// a crash. The folder is a small tmpfs mounted in a mount namespace of the
// program's own (unshare -m), which needs the superuser.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChildProgram.h"

namespace {

namespace fs = std::filesystem;

struct AppFilesFolder {
    AppFilesFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "appfilesXXXXXX").string();
        path = ::mkdtemp(&pattern[0]) != nullptr ? pattern : std::string();
    }
    ~AppFilesFolder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    std::string path;
};

std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

std::vector<std::pair<std::string, std::string>> ownBus(const AppFilesFolder& folder)
{
    return {{"TREVO_NAMESPACE", "appfiles" + fs::path(folder.path).filename().string()}};
}

// Runs App as module 0 in the folder, on a tmpfs of the size (made read-only
// after App's own folder "App1" was made in it when asked); its output and
// exit code.
struct AppFilesRun {
    std::string output;
    int exitCode = -1;
};

AppFilesRun runOnTmpfs(const AppFilesFolder& folder, const std::string& size, bool readOnly)
{
    const std::string script = "mount -t tmpfs -o size=" + size + " appfiles \"$0\" && mkdir \"$0/App1\" && " +
                               (readOnly ? "mount -o remount,ro \"$0\" && " : "") + "cd \"$0\" && exec \"$1\" 0";
    ChildProgram app("/usr/bin/unshare", {"-m", "sh", "-c", script, folder.path, KALDER_APP_PROGRAM}, folder.path,
                     ownBus(folder));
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
    AppFilesFolder folder;
};

TEST_F(AppFilesProcessTest, NoRoomForTheNvRamFileIsSaidOnceAndEndsTheStart)
{
    const AppFilesRun run = runOnTmpfs(folder, "256k", false);
    EXPECT_EQ(1, run.exitCode) << run.output;
    EXPECT_EQ(1u, occurrences(run.output, "There is no room for the NV-RAM file NVSRAMApp1.DAT (1048576 bytes)"))
        << run.output;
    EXPECT_EQ(0u, occurrences(run.output, "Allocation failed")) << run.output;
    EXPECT_EQ(0u, occurrences(run.output, "AddressSanitizer")) << run.output;
}

TEST_F(AppFilesProcessTest, AReadOnlyFolderIsSaidOnceAndEndsTheStart)
{
    const AppFilesRun run = runOnTmpfs(folder, "4m", true);
    EXPECT_EQ(1, run.exitCode) << run.output;
    EXPECT_EQ(1u, occurrences(run.output, "The NV-RAM file NVSRAMApp1.DAT cannot be opened for writing: "
                                          "Read-only file system"))
        << run.output;
    EXPECT_EQ(0u, occurrences(run.output, "Allocation failed")) << run.output;
    EXPECT_EQ(0u, occurrences(run.output, "ASSERT")) << run.output;
}

} // namespace
