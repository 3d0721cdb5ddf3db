// App started as module 0 against the display master on a simulated bus of
// its own, each program in its own temporary working folder.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "ChildProgram.h"
#include "ModuleFiles.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
    Folder()
    {
        std::string pattern = (fs::temp_directory_path() / "appstartupXXXXXX").string();
        path = ::mkdtemp(&pattern[0]) != nullptr ? pattern : std::string();
    }
    ~Folder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    std::string file(const std::string& name) const { return path + "/" + name; }
    std::string read(const std::string& name) const
    {
        std::ifstream in(file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string path;
};

std::vector<std::pair<std::string, std::string>> busOf(const Folder& folder)
{
    const std::string space = "appstartup" + fs::path(folder.path).filename().string();
    const std::string library = fs::path(KALDER_TREVO_LIBRARY).parent_path().string();
    const char* previous = std::getenv("LD_LIBRARY_PATH");
    return {{"TREVO_NAMESPACE", space},
            {"LD_LIBRARY_PATH", library + (previous != nullptr ? ":" + std::string(previous) : "")}};
}

// Each text comes after the one before it.
void expectInOrder(ChildProgram& program, const std::vector<std::string>& texts)
{
    std::size_t from = 0;
    for (const std::string& text : texts) {
        const std::size_t at = program.waitFor(text, from);
        ASSERT_NE(std::string::npos, at) << "missing \"" << text << "\" after position " << from << " in\n"
                                         << program.output().substr(from > 4000 ? from - 4000 : 0);
        from = at + text.size();
    }
}

TEST(AppStartupProcessTest, StartsAgainstTheDisplayMasterAndEndsOnSignals)
{
    Folder bus;
    Folder masterFolder;
    Folder appFolder;
    {
        std::ofstream(masterFolder.file("SYSCONF.TXT")) << "BOOM_1 1\nDISP_1 0\n";
        // Module 0 keeps its files in its own folder "App1".
        fs::create_directory(appFolder.file("App1"));
        std::ofstream(appFolder.file("App1/MOD_PERF.TXT"), std::ios::binary)
            << sealedModuleFile("LAN: 1\nETH-Controller: R8168\n");
    }
    const auto environment = busOf(bus);
    ChildProgram master(KALDER_DISPLAY_MASTER_PEER, {}, masterFolder.path, environment);
    ASSERT_NE(std::string::npos, master.waitFor("I'm the net master"));
    ChildProgram app(KALDER_APP_PROGRAM, {"0"}, appFolder.path, environment);

    expectInOrder(app, {"I'm a net slave", "Configuration loaded with CfgId = ", "db isInitReady",
                        "System prestarted", "System start command received", "System started",
                        "Storage module DI_1"});
    expectInOrder(master, {"Got PreOperational Mail from App1", "Io init done in App1", "System started"});
    EXPECT_NE(std::string::npos, master.waitFor("-", master.waitFor("System started")));

    // The file of the master is rewritten in the two-value form beside its
    // backup.
    EXPECT_TRUE(fs::exists(masterFolder.file("SYSCONF.BAK")));
    EXPECT_NE(std::string::npos, masterFolder.read("SYSCONF.TXT").find("BOOM_1"));

    // The console takes a command line after Ctrl-Q.
    app.type("\x11");
    app.type("GETDBVALUE DBI_STARTUP_FINISHED\r");
    EXPECT_NE(std::string::npos, app.waitFor("Db value (DBI_STARTUP_FINISHED) = 1"));
    // One Ethernet port: the network control process gives it module 0's
    // default address 192.168.100.30. It does so on its own thread, so the
    // item is asked for until it shows the address.
    const std::string asked = "Db value (DBI_TCPIP_ETHERNET_INTERFACE1_IP_ADDRESS) = ";
    std::string answer;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (answer != "3232261150" && std::chrono::steady_clock::now() < deadline) {
        const std::size_t from = app.output().size();
        app.type("\x11");
        app.type("GETDBVALUE DBI_TCPIP_ETHERNET_INTERFACE1_IP_ADDRESS 0\r");
        const std::size_t line = app.waitFor(asked, from);
        const std::size_t end = line == std::string::npos ? line : app.waitFor("   [0]", line);
        if (end == std::string::npos) {
            break;
        }
        answer = app.output().substr(line + asked.size(), end - line - asked.size());
    }
    EXPECT_EQ("3232261150", answer);

    app.signal(SIGTERM);
    EXPECT_EQ(0, app.waitForExit());
    master.signal(SIGINT);
    EXPECT_EQ(0, master.waitForExit());
}

TEST(AppStartupProcessTest, AloneItEndsInConfigurationOnlyMode)
{
    Folder bus;
    Folder appFolder;
    ChildProgram app(KALDER_APP_PROGRAM, {"0"}, appFolder.path, busOf(bus));
    expectInOrder(app, {"I'm a net slave", "TIMEOUT: No configuration loaded"});
    app.signal(SIGTERM);
    EXPECT_EQ(0, app.waitForExit());
    EXPECT_NE(std::string::npos, app.output().find("Program ended by signal 15"));
}

} // namespace
