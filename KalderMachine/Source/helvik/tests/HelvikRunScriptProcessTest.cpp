// scripts/run --app-only beside the Helvik of its run folder that has given
// up waiting for App: the script says so and ends at once, instead of an
// App that waits for a configuration that never comes.
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HelvikProcessTools.h"

namespace {

namespace fs = std::filesystem;

std::string readWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(HelvikRunScriptProcessTest, AppOnlyBesideAMasterThatGaveUpEndsWithThree)
{
    HelvikTestFolder bus;
    HelvikTestFolder run;
    const std::string helvikDir = run.path + "/helvik";
    fs::create_directories(helvikDir + "/Helvik");
    fs::copy_file(KALDER_RIG_SYSCONF, helvikDir + "/Helvik/SYSCONF.TXT");
    auto environment = helvikBusOf(bus);
    // Helvik as scripts/run starts it: its output in Helvik.log, its
    // process id in Helvik.pid.
    ChildProgram helvik("/bin/sh",
                        {"-c", "echo $$ > Helvik.pid; exec \"$0\" \"$1\" > Helvik.log 2>&1", KALDER_HELVIK_PROGRAM,
                         helvikTestPortArgument()},
                        helvikDir, environment);
    // Without App the master's wait ends after 15 s.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (readWhole(helvikDir + "/Helvik.log").find("Disable App1 in SystemConfiguration") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        helvik.waitFor("never printed", 0, std::chrono::milliseconds(200));
    }
    ASSERT_NE(std::string::npos, readWhole(helvikDir + "/Helvik.log").find("Disable App1 in SystemConfiguration"))
        << readWhole(helvikDir + "/Helvik.log");

    environment.push_back({"KALDER_NO_BUILD", "1"});
    environment.push_back({"KALDER_BUILD", fs::path(KALDER_APP_PROGRAM).parent_path().parent_path().string()});
    environment.push_back({"KALDER_RUN_DIR", run.path});
    ChildProgram script("/bin/bash", {KALDER_RUN_SCRIPT, "--app-only"}, run.path, environment);
    EXPECT_EQ(3, script.waitForExit(std::chrono::seconds(20))) << script.output();
    EXPECT_NE(std::string::npos, script.output().find("the net master, has configured the bus without this App"))
        << script.output();
    EXPECT_FALSE(fs::exists(run.path + "/app/NVSRAMApp1.DAT"));

    helvik.signal(SIGTERM);
    EXPECT_EQ(0, helvik.waitForExit());
}

} // namespace
