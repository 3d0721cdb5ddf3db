// A normal start of the shipped configuration: the operator-panel
// instance, the net master Helvik and App (module 0), started in that order
// as the run script starts them, each in its own temporary working folder
// with its files from the repository, the simulators' windows on an X
// server of the test's own (Xvfb). Left running, asked over App's OTA port
// for the machine identity and event descriptions, and given "help" on the
// console page of Helvik's window, no program prints a failed check and no
// assert event reaches App's event channel.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "OwnXServer.h"
#include "RigRunTools.h"
#include "ZelBasicTest/TestPorts.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr const char* kCleanStartXvfb = "/usr/bin/Xvfb";
constexpr const char* kCleanStartXdotool = "/usr/bin/xdotool";
constexpr const char* kCleanStartImport = "/usr/bin/import";

// The console lines that report a failed check, each once (the consoles
// redraw their lines; a line keeps its text up to the frame's border).
std::set<std::string> failedChecksIn(const std::string& output)
{
    const std::string mark = "ASSERT: ";
    std::set<std::string> lines;
    for (std::size_t at = output.find(mark); at != std::string::npos; at = output.find(mark, at + 1)) {
        const std::size_t end = output.find_first_of("\r\n\xe2", at);
        lines.insert(output.substr(at, end == std::string::npos ? std::string::npos : end - at));
    }
    return lines;
}

// The quoted fields of an OTA reply, in order.
std::vector<std::string> quotedFields(const std::string& reply)
{
    std::vector<std::string> fields;
    for (std::size_t open = reply.find('"'); open != std::string::npos; open = reply.find('"', open + 1)) {
        const std::size_t close = reply.find('"', open + 1);
        if (close == std::string::npos) {
            break;
        }
        fields.push_back(reply.substr(open + 1, close - open - 1));
        open = close;
    }
    return fields;
}

// The reply to the request, asked again while none comes (the server drops
// a request that arrives while it serves another); empty when none came.
std::string askOta(TcpLine& line, const std::string& request, const std::string& replyStart)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        line.send(request);
        const std::string reply = line.readBetween(replyStart, "\r\n", seconds(2));
        if (!reply.empty()) {
            return reply;
        }
    }
    return std::string();
}

// Runs xdotool with the arguments on the display; its output.
std::string xdotool(const RigEnvironment& environment, const std::vector<std::string>& arguments)
{
    ChildProgram tool(kCleanStartXdotool, arguments, "/", environment);
    tool.waitForExit(seconds(30));
    return tool.output();
}

// A rectangle of a window: left, top, width, height.
struct WindowArea {
    int x;
    int y;
    int width;
    int height;
};

// The pixels the window shows in the area, three bytes each, as the X
// server holds them (ImageMagick's import into a file of the folder); empty
// when none came, with what import said in failure.
std::string windowPixels(const RigEnvironment& environment, const std::string& id, const std::string& folder,
                         const WindowArea& area, std::string& failure)
{
    const std::string file = folder + "/area.rgb";
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    const std::string geometry = std::to_string(area.width) + "x" + std::to_string(area.height) + "+" +
                                 std::to_string(area.x) + "+" + std::to_string(area.y);
    ChildProgram grab(kCleanStartImport, {"-window", id, "-crop", geometry, "-depth", "8", "rgb:" + file}, "/",
                      environment);
    const int status = grab.waitForExit(seconds(30));
    std::ifstream in(file, std::ios::binary);
    std::string pixels{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    failure = pixels.empty() ? "import ended with " + std::to_string(status) + ": " + grab.output() : std::string();
    return pixels;
}

// Whether the pixels hold more than one colour: something is drawn there.
bool drawnIn(const std::string& pixels)
{
    for (std::size_t at = 3; at + 3 <= pixels.size(); at += 3) {
        if (pixels.compare(at, 3, pixels, 0, 3) != 0) {
            return true;
        }
    }
    return false;
}

// Looks at the area of the window until its pixels show what the test
// waits for, at most 30 s; whether they showed it, and otherwise what was
// seen last.
template <class Shows>
::testing::AssertionResult waitUntilShown(const RigEnvironment& environment, const std::string& id,
                                          const std::string& folder, const WindowArea& area, Shows shows)
{
    const auto deadline = std::chrono::steady_clock::now() + seconds(30);
    for (;;) {
        std::string failure;
        const std::string pixels = windowPixels(environment, id, folder, area, failure);
        if (shows(pixels)) {
            return ::testing::AssertionSuccess();
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return ::testing::AssertionFailure()
                   << "last seen: " << pixels.size() / 3 << " pixels, " << (drawnIn(pixels) ? "" : "not ")
                   << "more than one colour " << failure;
        }
        std::this_thread::sleep_for(milliseconds(100));
    }
}

TEST(HelvikAppCleanStartTest, ANormalStartPrintsNoFailedCheck)
{
    if (::access(kCleanStartXvfb, X_OK) != 0 || ::access(kCleanStartXdotool, X_OK) != 0 ||
        ::access(kCleanStartImport, X_OK) != 0) {
        GTEST_SKIP() << "needs Xvfb, xdotool and ImageMagick's import";
    }
    useOwnLoopback();
    HelvikTestFolder bus;
    HelvikTestFolder opSimFolder;
    HelvikTestFolder helvikFolder;
    HelvikTestFolder appFolder;
    helvikFolder.addRigConfiguration("Helvik");
    addAppConfiguration(appFolder);
    RigEnvironment environment = rigEnvironmentOf(bus);
    const RigHeartbeats heartbeats(environment);
    OwnXServer xvfb(kCleanStartXvfb, kCleanStartXdotool, "1280x800x24", environment);
    ASSERT_FALSE(xvfb.display().empty()) << xvfb.output();
    environment.push_back({"DISPLAY", xvfb.display()});
    environment.push_back({"SDL_RENDER_DRIVER", "software"});

    // The operator-panel instance waits for the master's configuration once
    // its console counts a further mailbox.
    ChildProgram opSim(KALDER_HELVIK_PROGRAM, {"-OpSim", opSimTestPortArgument()}, opSimFolder.path, environment);
    const std::string counted = "mailboxes = ";
    std::size_t first = opSim.waitFor(counted, 0, seconds(30));
    ASSERT_NE(std::string::npos, first) << opSim.output();
    for (std::size_t next = opSim.waitFor(counted, first + 1, seconds(30));;
         next = opSim.waitFor(counted, next + 1, seconds(30))) {
        ASSERT_NE(std::string::npos, next) << opSim.output();
        if (std::atoi(opSim.output().c_str() + next + counted.size()) !=
            std::atoi(opSim.output().c_str() + first + counted.size())) {
            break;
        }
    }
    ChildProgram helvik(KALDER_HELVIK_PROGRAM, {helvikTestPortArgument()}, helvikFolder.path, environment);
    ASSERT_NE(std::string::npos, helvik.waitFor("I'm the net master")) << helvik.output();
    ChildProgram app(KALDER_APP_PROGRAM, {"0", appTestPortArgument(), appEvrBindArgument()},
                     appFolder.path, environment);
    const ShowProgramsOnFailure show(
        {{"Xvfb", xvfb.server()}, {"Helvik -OpSim", &opSim}, {"Helvik", &helvik}, {"App", &app}}, environment,
        &heartbeats);
    expectHelvikOrder(app, {"Server mode at port=4491", "System started"});
    TcpLine events(kAppEventPort, testLoopbackAddress());
    ASSERT_TRUE(events.isConnected());
    // The machine runs a while: its first cycles, its drives' parameters.
    app.waitFor("Program ended by signal", 0, seconds(20));

    TcpLine ota(kAppOtaPort, testLoopbackAddress());
    ASSERT_TRUE(ota.isConnected());
    // The identity: "$0181:code,"serial",events,items,"version",booms,"time"".
    const std::vector<std::string> identity = quotedFields(askOta(ota, "$0101:*0000\r\n", "$0181:"));
    ASSERT_EQ(3U, identity.size());
    EXPECT_EQ("4.2.5", identity[1]);
    // Event descriptions ("$01A1:id,...,"name","text""): every event answers
    // a text, the missing-text marker for an event without one.
    bool untexted = false;
    for (int position = 1; position <= 40; ++position) {
        const std::string reply = askOta(ota, "$0121:1," + std::to_string(position) + ",*0000\r\n", "$01A1:");
        const std::vector<std::string> fields = quotedFields(reply);
        ASSERT_EQ(2U, fields.size()) << reply;
        EXPECT_FALSE(fields[1].empty()) << reply;
        untexted = untexted || fields[1] == "UNDEFINED";
    }
    EXPECT_TRUE(untexted) << "no event without a text among the first 40";

    // "help" on the console page of Helvik's window ("IO Simulator"): the
    // main menu's entry "Console", a click into its command edit, the
    // command and Return; the commands' listing follows on Helvik's console.
    const std::string window =
        xdotool(environment, {"search", "--sync", "--onlyvisible", "--name", "^IO Simulator$"});
    const std::string id = window.substr(0, window.find('\n'));
    // A window id, not what xdotool says when it cannot reach the display.
    ASSERT_TRUE(!id.empty() && id.find_first_not_of("0123456789") == std::string::npos) << window;
    // Both windows open at one place and there is no window manager: the
    // simulator's is moved beside the panel window and raised.
    xdotool(environment, {"windowmove", id, "640", "0"});
    xdotool(environment, {"windowraise", id});
    const std::size_t typed = helvik.output().size();
    // The rig's main menu: Central Net, Boom no 1, Disp no 1, Control
    // Variables, Modules, Console (its button and label at y 310 to 340); the console
    // page's edit at y 370 to 420. A click takes effect once the GUI has
    // handled it, which a loaded machine delays: each click waits for the
    // window to show the page it is made on, and the keys for the console
    // page, so that none of them reaches the page before.
    HelvikTestFolder shots;
    const WindowArea consoleEntry{160, 310, 150, 30};
    ASSERT_TRUE(waitUntilShown(environment, id, shots.path, consoleEntry, drawnIn))
        << "the main menu's Console entry is not drawn";
    const WindowArea editStart{20, 370, 130, 50};
    std::string failure;
    const std::string mainMenu = windowPixels(environment, id, shots.path, editStart, failure);
    ASSERT_FALSE(mainMenu.empty()) << failure;
    xdotool(environment, {"mousemove", "--window", id, "185", "325"});
    xdotool(environment, {"click", "1"});
    ASSERT_TRUE(waitUntilShown(
        environment, id, shots.path, editStart, [&](const std::string& pixels) { return pixels != mainMenu; }))
        << "the console page is not shown";
    xdotool(environment, {"mousemove", "--window", id, "100", "390"});
    xdotool(environment, {"click", "1"});
    xdotool(environment, {"type", "--window", id, "--delay", "50", "help"});
    xdotool(environment, {"key", "--window", id, "Return"});
    EXPECT_NE(std::string::npos, helvik.waitFor("CANTOFILEOFF", typed, seconds(10)));
    app.waitFor("Program ended by signal", 0, seconds(3));

    for (ChildProgram* program : {&app, &helvik, &opSim}) {
        const std::set<std::string> checks = failedChecksIn(program->output());
        EXPECT_TRUE(checks.empty()) << ::testing::PrintToString(checks);
    }
    // No assert event (EV_ASSERT_APP -99957 and its log-only twin -99956)
    // was pushed.
    events.readFor(seconds(1));
    EXPECT_EQ(std::string::npos, events.pending().find("A2:fffe79cb")) << events.pending();
    EXPECT_EQ(std::string::npos, events.pending().find("A2:fffe79cc")) << events.pending();

    endHelvikTestProgram(app, SIGTERM);
    endHelvikTestProgram(helvik, SIGTERM);
    endHelvikTestProgram(opSim, SIGTERM);
}

} // namespace
