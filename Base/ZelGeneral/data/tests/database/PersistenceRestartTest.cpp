// Persistent data and NV variables across restarts of a real process: each
// start of persistence_peer is a new program over the NV-RAM file of a
// temporary folder.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Hw/ProgramLibrary.h"
#include "ZelBasicTest/TempFolder.h"
#include "ZelGeneralTest/PeerProcess.h"

namespace {

class PersistenceRestartTest : public ::testing::Test {
protected:
    // The peer's output for one start.
    std::string start(const std::string& version, const std::string& serial, const std::string& variables)
    {
        const ProgramRun run =
            runProgram({ProgramLibrary::programFolder() + "/persistence_peer", version, serial, variables},
                       folder.path(), ErrorOutput::Discarded);
        if (run.status == -1) {
            return "no peer";
        }
        std::string output;
        reports = 0;
        std::istringstream lines(run.output);
        std::string line;
        while (std::getline(lines, line)) {
            // A failed check is printed on a line of its own.
            const std::size_t at = line.find("ASSERT:");
            if (at == std::string::npos) {
                output += line + "\n";
                continue;
            }
            ++reports;
            output += line.substr(0, at);
        }
        return run.status == 0 ? output : output + "exit " + std::to_string(run.status);
    }

    TempFolder folder;
    int reports = 0;
};

const std::string kAreas = "areas 100 14 100 4 33\n";

TEST_F(PersistenceRestartTest, FirstStartRepairsTheHeaderAndLaterStartsFindTheirValues)
{
    EXPECT_EQ(start("V1", "0012345678", "A"), "wrong checkSum\n" + kAreas + "app 0 0\nvar 0 0 0\ndb 0\n");
    // The NV variables' first signature, over a blank memory: nothing to
    // report.
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(start("V1", "0012345678", "A"), "\n" + kAreas + "app 1111 2222\nvar 55 77 1050\ndb 99\n");
    EXPECT_EQ(reports, 0);
}

TEST_F(PersistenceRestartTest, AnotherSerialNumberZeroesTheBlocksOnly)
{
    start("V1", "0012345678", "A");
    EXPECT_EQ(start("V1", "0099999999", "A"),
              "old signature != new signature\n" + kAreas + "app 0 0\nvar 55 77 1050\ndb 99\n");
}

TEST_F(PersistenceRestartTest, ANewVersionClearsTheRestButKeepsTheApplicationsValues)
{
    start("V1", "0012345678", "A");
    EXPECT_EQ(start("V2", "0012345678", "A"), "\n" + kAreas + "app 1111 2222\nvar 0 0 0\ndb 0\n");
}

TEST_F(PersistenceRestartTest, AChangedVariableSetStartsTheVariablesFromZero)
{
    start("V1", "0012345678", "A");
    start("V1", "0012345678", "A");
    // Set B's signature is 51: the variables are zeroed, the rest is kept.
    EXPECT_EQ(start("V1", "0012345678", "B"), "\n" + kAreas + "app 1111 2222\nvar 0 0 1050\ndb 99\n");
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(start("V1", "0012345678", "B"), "\n" + kAreas + "app 1111 2222\nvar 55 77 51\ndb 99\n");
}

} // namespace
