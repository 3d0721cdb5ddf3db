// scripts/run --help prints the script's own usage and starts nothing;
// --app-only beside the Helvik of its run folder that has given up waiting
// for App says so and ends at once, instead of an App that waits for a
// configuration that never comes; a run that finds one of its TCP ports
// taken names the holder and starts nothing, and an option that App refuses
// ends the run before anything starts; a refused or interrupted run leaves
// the run folder as it found it.
// Each start waits for its simulator however long it takes, and a simulator
// that ends before it is ready ends the run; one that ends later ends it
// too, and a killed script leaves no program running.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HelvikProcessTools.h"
#include "RigRunTools.h"

namespace {

namespace fs = std::filesystem;

std::string readWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// scripts/run starting the programs of this build (it builds nothing) in
// the run folder.
template <class Environment>
void addRunSettings(Environment& environment, const std::string& run)
{
    environment.push_back({"KALDER_NO_BUILD", "1"});
    environment.push_back({"KALDER_BUILD", fs::path(KALDER_APP_PROGRAM).parent_path().parent_path().string()});
    environment.push_back({"KALDER_RUN_DIR", run});
}

void writeProgram(const std::string& path, const std::string& text)
{
    std::ofstream(path) << "#!/bin/sh\n" << text;
    fs::permissions(path, fs::perms::owner_all);
}

// A build folder of stand-ins for the programs and a clock for the script:
// its "sleep" returns at once and writes a tick into the clock pipe of each
// stand-in, so that a wait of the script that gave up after a fixed time
// would do so at once. The stand-ins note in the folder what they found at
// their start: the operator-panel instance waiting (opsim-ready) when the
// master starts, the master chosen (master-ready) when App starts. The
// operator-panel instance waits for its configuration only 500 of the
// script's ticks after its start, the master is chosen 500 ticks after its
// own; both run until the script's first tick after App has ended (App
// writes "app-ended" into their pipes): a simulator that ended before the
// script saw App end would end the run. They block in reading their pipes: they take no time from the
// script, however loaded the machine is. With STUB_OPSIM_ENDS set the
// operator-panel instance ends with status 4 before it waits.
struct StandInBuild {
    HelvikTestFolder folder;
    const std::string build = folder.path + "/build";
    const std::string clock = folder.path + "/clock";

    StandInBuild()
    {
        fs::create_directories(build + "/bin");
        fs::create_directories(clock);
        // Opened for reading and writing, a pipe never blocks the opener.
        const std::string toEachPipe = "for pipe in \"$STUB_FOLDER\"/clock.*; do\n"
                                       "  [ ! -p \"$pipe\" ] || echo \"$1\" 1<> \"$pipe\"\n"
                                       "done\n";
        writeProgram(clock + "/sleep", "set -- tick\n" + toEachPipe);
        const std::string ticks = "mkfifo \"$STUB_FOLDER/clock.$$\"\n"
                                  "exec 3<> \"$STUB_FOLDER/clock.$$\"\n"
                                  "after_ticks() {\n"
                                  "  left=$1\n"
                                  "  while [ \"$left\" != 0 ] && read -r tick <&3; do\n"
                                  "    [ \"$tick\" != app-ended ] || { app_ended=1; continue; }\n"
                                  "    [ -z \"${app_ended:-}\" ] || exit 0\n"
                                  "    left=$((left - 1))\n"
                                  "  done\n"
                                  "}\n";
        writeProgram(build + "/bin/Helvik",
                     ticks + "if [ \"${1:-}\" = -OpSim ]; then\n"
                             "  echo 'mailboxes = 1'\n"
                             "  [ -z \"${STUB_OPSIM_ENDS:-}\" ] || exit 4\n"
                             "  after_ticks 500\n"
                             "  echo 'mailboxes = 2'\n"
                             "else\n"
                             "  ! grep -q 'mailboxes = 2' ../opsim/OpSim.log || : > \"$STUB_FOLDER/opsim-ready\"\n"
                             "  after_ticks 500\n"
                             "  echo \"I'm the net master\"\n"
                             "fi\n"
                             "after_ticks -1\n");
        writeProgram(build + "/bin/App",
                     "for a; do\n"
                     "  [ \"$a\" != --scripts-run-end-of-options ] || { echo \"App: unknown option $a\" >&2; exit 2; }\n"
                     "done\n"
                     "! grep -q \"I'm the net master\" ../helvik/Helvik.log || : > \"$STUB_FOLDER/master-ready\"\n"
                     ": > \"$STUB_FOLDER/app-ended\"\n"
                     "set -- app-ended\n" +
                         toEachPipe);
    }
    std::vector<std::pair<std::string, std::string>> environment() const
    {
        const char* path = std::getenv("PATH");
        return {{"KALDER_NO_BUILD", "1"},
                {"KALDER_BUILD", build},
                {"KALDER_RUN_DIR", folder.path + "/run"},
                {"KALDER_BLANK", "1"},
                {"STUB_FOLDER", folder.path},
                {"PATH", clock + ":" + (path != nullptr ? path : "/usr/bin:/bin")}};
    }
    bool noted(const char* name) const { return fs::exists(folder.path + "/" + name); }
};

TEST(HelvikRunScriptProcessTest, EachStartWaitsForItsSimulatorAsLongAsItRuns)
{
    // The run's fixed ports are this test's alone.
    useOwnLoopback();
    {
        StandInBuild stand;
        ChildProgram script("/bin/bash", {KALDER_RUN_SCRIPT}, stand.folder.path, stand.environment());
        EXPECT_EQ(0, script.waitForExit(std::chrono::seconds(60))) << script.output();
        EXPECT_TRUE(stand.noted("opsim-ready")) << "the master started before the panel instance waited\n"
                                                << script.output();
        EXPECT_TRUE(stand.noted("master-ready")) << "App started before the master was chosen\n" << script.output();
        EXPECT_TRUE(stand.noted("app-ended")) << script.output();
    }
    {
        StandInBuild stand;
        auto environment = stand.environment();
        environment.push_back({"STUB_OPSIM_ENDS", "1"});
        ChildProgram script("/bin/bash", {KALDER_RUN_SCRIPT}, stand.folder.path, environment);
        EXPECT_EQ(1, script.waitForExit(std::chrono::seconds(60))) << script.output();
        EXPECT_NE(std::string::npos,
                  script.output().find("scripts/run: Helvik -OpSim ended before it was ready; its output is in " +
                                       stand.folder.path + "/run/opsim/OpSim.log."))
            << script.output();
        EXPECT_FALSE(stand.noted("app-ended")) << script.output();
    }
}

// The processes whose working folder lies in the folder: the programs of
// a run (a program that has ended and is not yet collected has none).
std::vector<pid_t> programsIn(const std::string& folder)
{
    std::vector<pid_t> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        const fs::path cwd = fs::read_symlink(entry.path() / "cwd", error);
        const std::string path = cwd.string();
        if (!error && (path == folder || path.compare(0, folder.size() + 1, folder + "/") == 0)) {
            found.push_back(static_cast<pid_t>(std::stoi(name)));
        }
    }
    return found;
}

// Waits until no program of the run runs any more; those that still run
// after a minute.
std::vector<pid_t> programsLeftIn(ChildProgram& anyProgram, const std::string& folder)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!programsIn(folder).empty() && std::chrono::steady_clock::now() < deadline) {
        anyProgram.waitFor("never printed", 0, std::chrono::milliseconds(100));
    }
    return programsIn(folder);
}

// A run of the real programs as the README starts it, App's console on the
// script's output; the test ends one of its processes once App is started.
// Whatever ends (a simulator, the script itself, killed), nothing of the
// run runs on.
TEST(HelvikRunScriptProcessTest, EachEndOfARunEndsAllItsPrograms)
{
    useOwnLoopback();
    for (const char* ended : {"Helvik -OpSim", "scripts/run"}) {
        HelvikTestFolder bus;
        HelvikTestFolder folder;
        const std::string run = folder.path + "/run";
        auto environment = rigEnvironmentOf(bus);
        addRunSettings(environment, run);
        environment.push_back({"KALDER_BLANK", "1"});
        ChildProgram script("/bin/bash", {KALDER_RUN_SCRIPT}, folder.path, environment);
        ASSERT_NE(std::string::npos, script.waitFor("App started")) << script.output();
        if (std::string(ended) == "scripts/run") {
            script.signal(SIGKILL);
        } else {
            const std::vector<pid_t> opSim = programsIn(run + "/opsim");
            ASSERT_EQ(1U, opSim.size()) << script.output();
            ::kill(opSim.front(), SIGKILL);
            EXPECT_EQ(1, script.waitForExit()) << script.output();
            EXPECT_NE(std::string::npos,
                      script.output().find("scripts/run: Helvik -OpSim ended (status 137) while App ran; App is "
                                           "ended with it. The simulator's output is in " +
                                           run + "/opsim/OpSim.log."))
                << script.output();
        }
        EXPECT_TRUE(programsLeftIn(script, run).empty()) << ended << " ended, programs still run:\n" << script.output();
    }
}

TEST(HelvikRunScriptProcessTest, HelpPrintsTheScriptsUsageAndStartsNothing)
{
    for (const std::vector<std::string>& line :
         {std::vector<std::string>{KALDER_RUN_SCRIPT, "--help"}, {KALDER_RUN_SCRIPT, "--app-only", "-h"}}) {
        HelvikTestFolder folder;
        // A build folder that is not there: nothing may be built or started.
        ChildProgram script("/bin/bash", line, folder.path, {{"KALDER_BUILD", folder.path + "/build"}});
        EXPECT_EQ(0, script.waitForExit()) << script.output();
        for (const char* text : {"Usage: scripts/run [--app-only] [App options...]", "--app-only", "KALDER_BUILD",
                                 "KALDER_NO_BUILD", "KALDER_RUN_DIR", "TREVO_NAMESPACE", "Helvik -OpSim", "App 0",
                                 "Helvik.log", "OpSim.log", "run.lock", "Ctrl-C"}) {
            EXPECT_NE(std::string::npos, script.output().find(text)) << text << " missing in\n" << script.output();
        }
        EXPECT_EQ(std::string::npos, script.output().find("Usage: App")) << script.output();
        EXPECT_TRUE(fs::is_empty(folder.path));
    }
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

    addRunSettings(environment, run.path);
    ChildProgram script("/bin/bash", {KALDER_RUN_SCRIPT, "--app-only"}, run.path, environment);
    EXPECT_EQ(3, script.waitForExit(std::chrono::seconds(20))) << script.output();
    EXPECT_NE(std::string::npos, script.output().find("the net master, has configured the bus without this App"))
        << script.output();
    EXPECT_FALSE(fs::exists(run.path + "/app/NVSRAMApp1.DAT"));

    helvik.signal(SIGTERM);
    EXPECT_EQ(0, helvik.waitForExit());
}

TEST(HelvikRunScriptProcessTest, ARunFindingItsPortTakenNamesTheHolderAndStartsNothing)
{
    // This process listens on Helvik's update port, as a run beside another
    // one would find it; the script does not inherit the socket, or it would
    // hold the port too and might be named as its holder.
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_LE(0, listener);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(4592);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 1) != 0) {
        ::close(listener);
        GTEST_SKIP() << "127.0.0.1:4592 is taken already";
    }
    HelvikTestFolder bus;
    HelvikTestFolder folder;
    const std::string run = folder.path + "/run";
    auto environment = helvikBusOf(bus);
    addRunSettings(environment, run);
    ChildProgram script("/bin/bash", {KALDER_RUN_SCRIPT}, folder.path, environment);
    EXPECT_EQ(1, script.waitForExit(std::chrono::seconds(20))) << script.output();
    ::close(listener);
    const std::string holder = "the TCP port 4592 of 127.0.0.1, which this run serves on, is taken by ";
    EXPECT_NE(std::string::npos, script.output().find(holder)) << script.output();
    EXPECT_NE(std::string::npos, script.output().find("(process " + std::to_string(::getpid()) + ")"))
        << script.output();
    // The run folder it made, its run.lock in it, goes again.
    EXPECT_FALSE(fs::exists(run)) << script.output();
}

// A run that ends while it builds, refused (a failed configure) or by a
// Ctrl-C, leaves the run folder as it found it: a new one goes again, and
// an earlier run's folder keeps that run's id in run.lock and gains
// nothing. The configure is a stand-in cmake on the script's PATH.
TEST(HelvikRunScriptProcessTest, ARunEndedWhileItBuildsLeavesTheRunFolderAsItFoundIt)
{
    useOwnLoopback();
    struct Case {
        const char* what;
        const char* configure;
        int status;
        bool earlierRun;
    };
    for (const Case& c : {
             Case{"a failed configure, a new run folder", "exit 1", 1, false},
             Case{"a failed configure, an earlier run's folder", "exit 1", 1, true},
             Case{"a Ctrl-C, a new run folder", "kill -INT $PPID; exit 130", 130, false},
             Case{"a Ctrl-C, an earlier run's folder", "kill -INT $PPID; exit 130", 130, true},
         }) {
        HelvikTestFolder folder;
        const std::string run = folder.path + "/run";
        fs::create_directories(folder.path + "/bin");
        writeProgram(folder.path + "/bin/cmake", std::string(c.configure) + "\n");
        if (c.earlierRun) {
            fs::create_directories(run);
            std::ofstream(run + "/run.lock") << "4711\n";
        }
        const char* path = std::getenv("PATH");
        ChildProgram script("/bin/bash", {KALDER_RUN_SCRIPT}, folder.path,
                            {{"KALDER_BUILD", folder.path + "/build"},
                             {"KALDER_RUN_DIR", run},
                             {"PATH", folder.path + "/bin:" + (path != nullptr ? path : "/usr/bin:/bin")}});
        EXPECT_EQ(c.status, script.waitForExit(std::chrono::seconds(60))) << c.what << "\n" << script.output();
        if (c.earlierRun) {
            EXPECT_EQ("4711\n", readWhole(run + "/run.lock")) << c.what << "\n" << script.output();
            std::vector<std::string> names;
            for (const auto& entry : fs::directory_iterator(run)) {
                names.push_back(entry.path().filename().string());
            }
            EXPECT_EQ(std::vector<std::string>{"run.lock"}, names) << c.what;
        } else {
            EXPECT_FALSE(fs::exists(run)) << c.what << "\n" << script.output();
        }
    }
}

TEST(HelvikRunScriptProcessTest, AnOptionAppRefusesEndsTheRunWithTwoBeforeAnythingStarts)
{
    HelvikTestFolder bus;
    HelvikTestFolder folder;
    const std::string run = folder.path + "/run";
    auto environment = helvikBusOf(bus);
    addRunSettings(environment, run);
    // A name that is none of App's is the script's own list's to refuse; a
    // bad value of one of App's is App's.
    for (const auto& [option, said] : std::vector<std::pair<const char*, const char*>>{
             {"--frobnicate", "scripts/run: unknown option --frobnicate"},
             {"-evrbind=300.1.1.1", "App refuses its options, nothing is started"}}) {
        ChildProgram script("/bin/bash", {KALDER_RUN_SCRIPT, option}, folder.path, environment);
        EXPECT_EQ(2, script.waitForExit(std::chrono::seconds(20))) << script.output();
        EXPECT_NE(std::string::npos, script.output().find(said)) << script.output();
        EXPECT_EQ(std::string::npos, script.output().find("Helvik -OpSim started")) << script.output();
        EXPECT_FALSE(fs::exists(run)) << option << "\n" << script.output();
    }
}

} // namespace
