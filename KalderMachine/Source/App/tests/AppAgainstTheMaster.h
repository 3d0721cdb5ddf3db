// App as module 0 against the display master on a bus of its own, each
// program in a temporary working folder of its own, and the checks of
// App's console that its process tests share.
#ifndef KMAPP_TESTS_APPAGAINSTTHEMASTER_H
#define KMAPP_TESTS_APPAGAINSTTHEMASTER_H

#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "AppTestFolder.h"
#include "HwTest/ModuleFiles.h"
#include "ZelGeneralTest/ChildProgram.h"

// The environment of the programs on the folder's bus: its namespace, and
// the folder of the bus library on the library path.
inline std::vector<std::pair<std::string, std::string>> appBusEnvironment(const AppTestFolder& bus)
{
    const std::string library = std::filesystem::path(KALDER_TREVO_LIBRARY).parent_path().string();
    const char* previous = std::getenv("LD_LIBRARY_PATH");
    return {{"TREVO_NAMESPACE", bus.bus()},
            {"LD_LIBRARY_PATH", library + (previous != nullptr ? ":" + std::string(previous) : "")}};
}

// The file name of the bus library, which the test's own bus nodes load
// from the test program's folder.
inline std::string appBusLibrary()
{
    return std::filesystem::path(KALDER_TREVO_LIBRARY).filename().string();
}

// The master's folder holds the system configuration given, App's folder
// its own folder "App1" with a module file of one Ethernet port. The test
// process itself joins the same bus (the bus nodes it connects).
struct AppAgainstTheMaster {
    explicit AppAgainstTheMaster(const std::string& systemConfiguration = "BOOM_1 1\nDISP_1 0\n")
    {
        std::ofstream(masterFolder.path + "/SYSCONF.TXT") << systemConfiguration;
        std::filesystem::create_directory(appFolder.path + "/App1");
        std::ofstream(appFolder.path + "/App1/MOD_PERF.TXT", std::ios::binary)
            << sealedModuleFile("LAN: 1\nETH-Controller: R8168\n");
        ::setenv("TREVO_NAMESPACE", bus.bus().c_str(), 1);
    }
    // Starts a new master (ending the one before with SIGINT) and waits
    // until it is the net master.
    void startMaster()
    {
        if (master) {
            master->signal(SIGINT);
            EXPECT_EQ(0, master->waitForExit());
        }
        master = std::make_unique<ChildProgram>(KALDER_DISPLAY_MASTER_PEER, std::vector<std::string>{},
                                                masterFolder.path, environment);
        EXPECT_NE(std::string::npos, master->waitFor("I'm the net master"));
    }
    std::unique_ptr<ChildProgram> startApp() const
    {
        return std::make_unique<ChildProgram>(KALDER_APP_PROGRAM, std::vector<std::string>{"0", appEvrBindArgument()},
                                              appFolder.path, environment);
    }

    AppTestFolder bus{"appbus"};
    AppTestFolder masterFolder{"appmaster"};
    AppTestFolder appFolder{"app"};
    const std::vector<std::pair<std::string, std::string>> environment = appBusEnvironment(bus);
    std::unique_ptr<ChildProgram> master;
};

// Each text comes after the one before it.
inline void expectInOrder(ChildProgram& program, const std::vector<std::string>& texts)
{
    std::size_t from = 0;
    for (const std::string& text : texts) {
        const std::size_t at = program.waitFor(text, from);
        ASSERT_NE(std::string::npos, at) << "missing \"" << text << "\" after position " << from << " in\n"
                                         << program.output().substr(from > 4000 ? from - 4000 : 0);
        from = at + text.size();
    }
}

// The value App's console gives for element 0 of the item, asked until it
// is accepted or the limit has passed (items set on other threads show
// their value a little later).
inline std::string dbValueOnceAccepted(ChildProgram& app, const std::string& item,
                                       const std::function<bool(const std::string&)>& accepted,
                                       std::chrono::seconds limit = std::chrono::seconds(60))
{
    const std::string asked = "Db value (" + item + ") = ";
    std::string answer;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!accepted(answer) && std::chrono::steady_clock::now() < deadline) {
        const std::size_t from = app.output().size();
        app.type("\x11");
        app.type("GETDBVALUE " + item + " 0\r");
        const std::size_t line = app.waitFor(asked, from);
        const std::size_t end = line == std::string::npos ? line : app.waitFor("   [0]", line);
        if (end == std::string::npos) {
            break;
        }
        answer = app.output().substr(line + asked.size(), end - line - asked.size());
    }
    return answer;
}

inline std::string dbValue(ChildProgram& app, const std::string& item, const std::string& expected)
{
    return dbValueOnceAccepted(app, item, [&expected](const std::string& answer) { return answer == expected; });
}

// How often the part stands in the text.
inline std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

// The last part of a program's output, for a failed check.
inline std::string tailOf(const ChildProgram& program)
{
    const std::string output = program.output();
    return output.substr(output.size() > 6000 ? output.size() - 6000 : 0);
}

#endif
