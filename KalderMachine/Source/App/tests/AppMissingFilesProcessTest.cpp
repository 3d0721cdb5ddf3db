// App started in a folder without its configuration files names each one
// with what it does without it; with the shipped files it names none.
#include <signal.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppTestFolder.h"
#include "ZelGeneralTest/ChildProgram.h"

namespace {

namespace fs = std::filesystem;

// App's console up to its first wait on the bus.
std::string startUntilTheBus(const AppTestFolder& folder)
{
    // The folder is also App's working directory, so the App1 paths in the tests below it are the
    // ones App looks in.
    ChildProgram app(KALDER_APP_PROGRAM, {"0", appEvrBindArgument()}, folder.path, folder.busEnvironment());
    // The result is dropped here; each caller asserts that this line is in the returned output.
    app.waitFor("I'm a net slave");
    // SIGKILL can't be caught, so App runs no clean-up of its own and the bus objects must be
    // removed here, once it has exited.
    app.signal(SIGKILL);
    app.waitForExit();
    hwtest::removeSpaceObjects(folder.bus());
    return app.output();
}

// Each entry follows "File " and the folder's path, hence the leading slash: folder /tmp/x gives
// "File /tmp/x/App1/ENG_TBL.TXT not found: ...". The parenthesised literals join into one entry.
const char* const kMissingLines[] = {
    "/App1/ENG_TBL.TXT not found: the English texts read \"UNDEFINED\"",
    "/App1/SWE_TBL.TXT not found: the Swedish texts read \"ODEFINIERAD\"",
    ("/App1/quoraddress.txt not found: every module is addressed at 127.0.0.1, port 19000 (-port=) plus its module "
     "number"),
    "/App1/Slot1/SIGLOGCFG.TXT not found: the signal log configuration is asked of display module 10 over the bus",
};

TEST(AppMissingFilesProcessTest, EachMissingFileIsNamedWithItsFallback)
{
    AppTestFolder folder("appfiles");
    const std::string output = startUntilTheBus(folder);
    ASSERT_NE(std::string::npos, output.find("I'm a net slave")) << output;
    for (const char* line : kMissingLines) {
        EXPECT_NE(std::string::npos, output.find("File " + folder.path + line)) << line << " missing in\n" << output;
    }
}

TEST(AppMissingFilesProcessTest, TheShippedFilesGiveNoLine)
{
    AppTestFolder folder("appfiles");
    // copy_file creates no directories, so both levels must exist first.
    fs::create_directories(folder.path + "/App1/Slot1");
    const std::string config = KALDER_APP_CONFIG;
    for (const char* name : {"ENG_TBL.TXT", "SWE_TBL.TXT", "quoraddress.txt"}) {
        fs::copy_file(config + "/" + name, folder.path + "/App1/" + name);
    }
    fs::copy_file(config + "/SIGLOGCFG.TXT", folder.path + "/App1/Slot1/SIGLOGCFG.TXT");
    const std::string output = startUntilTheBus(folder);
    // Without this check, an App that printed nothing would pass the search below.
    ASSERT_NE(std::string::npos, output.find("I'm a net slave")) << output;
    EXPECT_EQ(std::string::npos, output.find(" not found: ")) << output;
}

} // namespace
