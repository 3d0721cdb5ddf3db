// Helvik with its window on an X server of the test's own (Xvfb) that goes
// away under it: the loss is said in one line and the program ends in
// order, never by an abort.
#include <unistd.h>

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "OwnXServer.h"
#include "RigRunTools.h"

namespace {

using std::chrono::seconds;

constexpr const char* kLossXvfb = "/usr/bin/Xvfb";
constexpr const char* kLossXdotool = "/usr/bin/xdotool";

TEST(HelvikDisplayLossTest, ALostDisplayIsSaidInOneLineAndHelvikEndsInOrder)
{
    if (::access(kLossXvfb, X_OK) != 0 || ::access(kLossXdotool, X_OK) != 0) {
        GTEST_SKIP() << "needs Xvfb and xdotool";
    }
    useOwnLoopback();
    HelvikTestFolder bus;
    HelvikTestFolder helvikFolder;
    helvikFolder.addRigConfiguration("Helvik");
    RigEnvironment environment = rigEnvironmentOf(bus);
    OwnXServer xvfb(kLossXvfb, kLossXdotool, "1024x768x24", environment);
    ASSERT_FALSE(xvfb.display().empty()) << xvfb.output();
    const std::string display = xvfb.display();
    environment.push_back({"DISPLAY", display});
    environment.push_back({"SDL_RENDER_DRIVER", "software"});

    ChildProgram helvik(KALDER_HELVIK_PROGRAM, {helvikTestPortArgument()}, helvikFolder.path, environment);
    ChildProgram search(kLossXdotool, {"search", "--sync", "--onlyvisible", "--name", "^IO Simulator$"}, "/",
                        environment);
    ASSERT_EQ(0, search.waitForExit(seconds(120))) << helvik.output();
    xvfb.end();

    EXPECT_EQ(0, helvik.waitForExit(seconds(30))) << helvik.output();
    const std::string said = "The window's display " + display + " is lost: the program ends";
    const std::string output = helvik.output();
    EXPECT_NE(std::string::npos, output.find(said)) << output;
    EXPECT_EQ(output.find(said), output.rfind(said)) << output;
    EXPECT_EQ(std::string::npos, output.find("terminate called")) << output;
}

} // namespace
