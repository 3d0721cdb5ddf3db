#include "TestMain/TestMain.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The tests gtest runs only with --gtest_also_run_disabled_tests: those whose
// suite or case name matches.
const char* const disabledPatterns = "DISABLED_*:*/DISABLED_*";

// Whether the name matches gtest's pattern [pattern, end): '*' stands for any
// run of characters, '?' for one.
bool matchesPattern(const char* pattern, const char* end, const char* name)
{
    if (pattern == end) {
        return *name == '\0';
    }
    if (*pattern == '*') {
        return matchesPattern(pattern + 1, end, name) || (*name != '\0' && matchesPattern(pattern, end, name + 1));
    }
    return *name != '\0' && (*pattern == '?' || *pattern == *name) && matchesPattern(pattern + 1, end, name + 1);
}

// Whether the name matches one of the patterns, separated by ':'.
bool matchesOneOf(const std::string& patterns, const std::string& name)
{
    std::size_t begin = 0;
    for (;;) {
        const std::size_t colon = patterns.find(':', begin);
        const std::size_t end = colon == std::string::npos ? patterns.size() : colon;
        if (matchesPattern(patterns.data() + begin, patterns.data() + end, name.c_str())) {
            return true;
        }
        if (colon == std::string::npos) {
            return false;
        }
        begin = colon + 1;
    }
}

// Whether gtest's filter selects the test named "suite.case": the filter's
// patterns, then after a '-' those that deselect (all tests are selected
// when the filter starts with the '-').
bool filterSelects(const std::string& filter, const std::string& name)
{
    const std::size_t dash = filter.find('-');
    if (dash == std::string::npos) {
        return matchesOneOf(filter, name);
    }
    const std::string selecting = dash == 0 ? "*" : filter.substr(0, dash);
    return matchesOneOf(selecting, name) && !matchesOneOf(filter.substr(dash + 1), name);
}

// Whether gtest only lists the tests (--gtest_list_tests) or shows its help:
// for --help and for a gtest flag it does not know, which InitGoogleTest left
// among the arguments (it takes out those it knows).
bool onlyListsOrDescribes(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help" || argument.rfind("--gtest", 0) == 0 || argument.rfind("-gtest", 0) == 0) {
            return true;
        }
    }
    return GTEST_FLAG_GET(list_tests);
}

// The filters of the isolation units the run selects, in gtest's order: each
// case of a suite that runs per case; the other suites each as a whole
// ("suite.*"), or by their selected cases when the filter selects only some.
std::vector<std::string> selectedUnits(const std::string& perCaseSuites)
{
    const std::string filter = GTEST_FLAG_GET(filter);
    const bool disabledRun = GTEST_FLAG_GET(also_run_disabled_tests);
    const testing::UnitTest& program = *testing::UnitTest::GetInstance();
    std::vector<std::string> units;
    for (int s = 0; s < program.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *program.GetTestSuite(s);
        const std::string suiteName = suite.name();
        const bool perCase = matchesOneOf(perCaseSuites, suiteName);
        const bool suiteDisabled = matchesOneOf(disabledPatterns, suiteName);
        std::string selected;
        bool all = true;
        for (int c = 0; c < suite.total_test_count(); ++c) {
            const std::string caseName = suite.GetTestInfo(c)->name();
            const std::string name = suiteName + "." + caseName;
            if (!disabledRun && (suiteDisabled || matchesOneOf(disabledPatterns, caseName))) {
                continue;
            }
            if (!filterSelects(filter, name)) {
                all = false;
            } else if (perCase) {
                units.push_back(name);
            } else {
                selected += (selected.empty() ? "" : ":") + name;
            }
        }
        if (!selected.empty()) {
            units.push_back(all ? suiteName + ".*" : selected);
        }
    }
    return units;
}

// Runs the program with the arguments in a new temporary working folder,
// removed after it. Returns how it failed: "" when it exited with 0.
std::string runInAFolderOfItsOwn(const std::string& program, std::vector<std::string> arguments)
{
    const std::string name = std::filesystem::path(program).filename().string();
    std::string folder = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
    if (::mkdtemp(folder.data()) == nullptr) {
        return std::string("no working folder: ") + std::strerror(errno);
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    // The child's output follows what this process wrote before it.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        if (::chdir(folder.c_str()) == 0) {
            ::execv(program.c_str(), argv.data());
        }
        ::_exit(127);
    }
    const int forkError = errno;
    int status = 0;
    while (pid > 0 && ::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (pid < 0) {
        return std::string("not started: ") + std::strerror(forkError);
    }
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        return "killed by signal " + std::to_string(signal) + ": " + ::strsignal(signal);
    }
    if (WEXITSTATUS(status) != 0) {
        return "exit status " + std::to_string(WEXITSTATUS(status));
    }
    return "";
}

// Runs each unit as a child process with the program's arguments (gtest takes
// the last --gtest_filter, the unit's) and prints which failed. Ctrl-C or a
// termination reaches the running child (the terminal's process group); this
// process outlives it, removes its folder, stops and ends by the same signal.
int runEachInAProcess(const std::vector<std::string>& units, const std::vector<std::string>& programArguments)
{
    std::error_code unreadable;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", unreadable).string();
    static volatile std::sig_atomic_t stopSignal = 0;
    const auto stop = [](int signal) { stopSignal = signal; };
    std::signal(SIGINT, stop);
    std::signal(SIGTERM, stop);
    std::vector<std::string> failures;
    std::size_t run = 0;
    for (; run < units.size() && stopSignal == 0; ++run) {
        std::vector<std::string> arguments{program};
        arguments.insert(arguments.end(), programArguments.begin(), programArguments.end());
        arguments.push_back("--gtest_filter=" + units[run]);
        const std::string failure = runInAFolderOfItsOwn(program, arguments);
        if (!failure.empty()) {
            failures.push_back(units[run] + " (" + failure + ")");
        }
    }
    std::printf("[  UNITS   ] %zu units, each in a process and a working folder of its own: %zu passed, %zu failed\n",
                run, run - failures.size(), failures.size());
    for (const std::string& failure : failures) {
        std::printf("[  FAILED  ] %s\n", failure.c_str());
    }
    std::fflush(stdout);
    if (stopSignal != 0) {
        std::printf("[  UNITS   ] stopped by signal %d, %zu units not run\n", static_cast<int>(stopSignal),
                    units.size() - run);
        std::fflush(stdout);
        std::signal(stopSignal, SIG_DFL);
        std::raise(stopSignal);
    }
    return failures.empty() ? 0 : 1;
}

} // namespace

int runTestProgram(int argc, char** argv, const char* perCaseSuites)
{
    const std::vector<std::string> programArguments(argv + 1, argv + argc);
    testing::InitGoogleTest(&argc, argv);
    if (!onlyListsOrDescribes(argc, argv)) {
        const std::vector<std::string> units = selectedUnits(perCaseSuites);
        if (units.size() > 1) {
            return runEachInAProcess(units, programArguments);
        }
    }
    return RUN_ALL_TESTS();
}
