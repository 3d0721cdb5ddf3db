// The test main run by hand: a selection of several isolation units runs
// each in a child process and a temporary working folder of its own and
// names those that failed; a selection of one unit runs in the program's
// own process, in the folder it was started in.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZelGeneralTest/PeerProcess.h"

namespace {

// The summary line of a run of several units.
std::string summary(int units, int passed, int failed)
{
    return "[  UNITS   ] " + std::to_string(units) + " units, each in a process and a working folder of its own: " +
           std::to_string(passed) + " passed, " + std::to_string(failed) + " failed\n";
}

// A test program started in an empty folder, with the temporary folders of
// its children (TMPDIR) in another empty one; both are removed after the
// test.
class TestMainTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string root = (std::filesystem::temp_directory_path() / "TestMainTest-XXXXXX").string();
        ASSERT_NE(::mkdtemp(root.data()), nullptr);
        m_root = root;
        std::filesystem::create_directory(start());
        std::filesystem::create_directory(temporary());
        const char* const tmpdir = std::getenv("TMPDIR");
        m_hadTmpdir = tmpdir != nullptr;
        m_tmpdir = m_hadTmpdir ? tmpdir : "";
        ::setenv("TMPDIR", temporary().c_str(), 1);
    }

    void TearDown() override
    {
        if (m_hadTmpdir) {
            ::setenv("TMPDIR", m_tmpdir.c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    // Runs the program with the filter ("": none) and returns its output
    // with its exit code (-1: it was killed).
    std::pair<int, std::string> run(const char* program, const std::string& filter) const
    {
        std::vector<std::string> command{program};
        if (!filter.empty()) {
            command.push_back("--gtest_filter=" + filter);
        }
        const ProgramRun run = runProgram(command, start().string(), ErrorOutput::WithOutput);
        return {WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1, run.output};
    }

    std::filesystem::path start() const { return m_root / "start"; }
    std::filesystem::path temporary() const { return m_root / "temporary"; }

    bool leftNothing() const { return std::filesystem::is_empty(start()) && std::filesystem::is_empty(temporary()); }

private:
    std::filesystem::path m_root;
    bool m_hadTmpdir = false;
    std::string m_tmpdir;
};

TEST_F(TestMainTest, SuitesAndCasesThatEachNeedAProcessAndAFolderPassWhenTheProgramRunsWhole)
{
    const auto [exitCode, output] = run(TESTMAIN_ISOLATED_SUITES, "");

    EXPECT_EQ(exitCode, 0) << output;
    EXPECT_NE(output.find(summary(4, 4, 0)), std::string::npos) << output;
    EXPECT_TRUE(leftNothing());
}

TEST_F(TestMainTest, UnitsThatFailOrAreKilledAreNamedAndFailTheRun)
{
    struct Case {
        const char* filter;
        int exitCode;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", 1, {summary(4, 2, 2), "[  FAILED  ] FailingSuite.* (exit status 1)\n",
                 "[  FAILED  ] DyingSuite.* (killed by signal 9: Killed)\n"}},
        {"-DyingSuite.*", 1, {summary(3, 2, 1), "[  FAILED  ] FailingSuite.* (exit status 1)\n"}},
        // The failing suite's child runs only the case selected.
        {"*.Passes", 0, {summary(2, 2, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        const auto [exitCode, output] = run(TESTMAIN_FAULTY_SUITES, c.filter);

        EXPECT_EQ(exitCode, c.exitCode) << output;
        for (const std::string& line : c.lines) {
            EXPECT_NE(output.find(line), std::string::npos) << line << output;
        }
        EXPECT_EQ(output.find("PassingSuite.* ("), std::string::npos) << output;
        EXPECT_TRUE(leftNothing());
    }
}

TEST_F(TestMainTest, AnInterruptStopsTheRunAfterTheRunningUnitAndEndsItByTheSignal)
{
    ::setenv("TESTMAIN_INTERRUPT", "1", 1);
    const auto [exitCode, output] = run(TESTMAIN_FAULTY_SUITES, "");
    ::unsetenv("TESTMAIN_INTERRUPT");

    EXPECT_EQ(exitCode, -1) << output;
    EXPECT_NE(output.find(summary(1, 1, 0)), std::string::npos) << output;
    EXPECT_NE(output.find("[  UNITS   ] stopped by signal 2, 3 units not run\n"), std::string::npos) << output;
    EXPECT_EQ(output.find("FailingSuite.Fails"), std::string::npos) << output;
    EXPECT_TRUE(leftNothing());
}

TEST_F(TestMainTest, ASelectionOfOneUnitRunsInTheProgramsProcessAndFolder)
{
    for (const char* filter : {"FirstSuite.*", "PerCaseSuite.SecondCaseTakesTheProcessAndItsFolder"}) {
        SCOPED_TRACE(filter);
        const auto [exitCode, output] = run(TESTMAIN_ISOLATED_SUITES, filter);

        EXPECT_EQ(exitCode, 0) << output;
        EXPECT_NE(output.find("parent " + std::to_string(::getpid()) + "\n"), std::string::npos) << output;
        EXPECT_EQ(output.find("[  UNITS   ]"), std::string::npos) << output;
        EXPECT_TRUE(std::filesystem::remove(start() / "taken"));
    }
}

} // namespace
