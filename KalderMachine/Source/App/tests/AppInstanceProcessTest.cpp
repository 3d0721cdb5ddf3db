// One App per module on a bus and per working folder: a second one is
// refused at once, before it writes its NV-RAM file or joins the bus; the
// locks end with the program, whichever way it ends.
#include <signal.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppTestFolder.h"
#include "ZelGeneralTest/ChildProgram.h"

namespace {

namespace fs = std::filesystem;

bool busLockExists(const AppTestFolder& bus, const std::string& module)
{
    return fs::exists("/dev/shm/kalder-" + bus.bus() + ".MAIN_0." + module + ".lock");
}

TEST(AppInstanceProcessTest, ASecondAppOfTheModuleOrTheFolderIsRefusedAtOnce)
{
    AppTestFolder bus("appinstance");
    AppTestFolder otherBus("appinstance");
    AppTestFolder first("appinstance");
    AppTestFolder second("appinstance");
    ChildProgram running(KALDER_APP_PROGRAM, {"0", appEvrBindArgument()}, first.path, bus.busEnvironment());
    ASSERT_NE(std::string::npos, running.waitFor("Connect to net = MAIN/0")) << running.output();
    EXPECT_TRUE(busLockExists(bus, "App1"));

    // The same module on the same bus, from another folder.
    {
        ChildProgram again(KALDER_APP_PROGRAM, {"0", appEvrBindArgument()}, second.path, bus.busEnvironment());
        EXPECT_EQ(1, again.waitForExit()) << again.output();
        EXPECT_NE(std::string::npos, again.output().find("App: module App1 already runs on net MAIN/0 of the bus"))
            << again.output();
        EXPECT_TRUE(second.isEmpty());
    }
    // Another module on another bus, from the same folder.
    {
        ChildProgram beside(KALDER_APP_PROGRAM, {"1", appEvrBindArgument()}, first.path, otherBus.busEnvironment());
        EXPECT_EQ(1, beside.waitForExit()) << beside.output();
        EXPECT_NE(std::string::npos, beside.output().find("App: another App runs in the working folder " + first.path))
            << beside.output();
        EXPECT_FALSE(fs::exists(first.path + "/NVSRAMApp2.DAT"));
        EXPECT_FALSE(busLockExists(otherBus, "App2"));
    }
    // Another module on the same bus, from another folder, runs; killed,
    // it leaves its lock files behind.
    {
        ChildProgram other(KALDER_APP_PROGRAM, {"1", appEvrBindArgument()}, second.path, bus.busEnvironment());
        EXPECT_NE(std::string::npos, other.waitFor("Connect to net = MAIN/0")) << other.output();
        other.signal(SIGKILL);
        EXPECT_EQ(-1, other.waitForExit());
        EXPECT_TRUE(fs::exists(second.path + "/App.lock"));
        EXPECT_TRUE(busLockExists(bus, "App2"));
    }
    // Left files block nobody.
    {
        ChildProgram after(KALDER_APP_PROGRAM, {"1", appEvrBindArgument()}, second.path, bus.busEnvironment());
        EXPECT_NE(std::string::npos, after.waitFor("Connect to net = MAIN/0")) << after.output();
    }

    // Ended in an orderly way, App removes its lock files.
    running.signal(SIGTERM);
    EXPECT_EQ(0, running.waitForExit());
    EXPECT_FALSE(busLockExists(bus, "App1"));
    EXPECT_FALSE(fs::exists(first.path + "/App.lock"));
}

} // namespace
