// The generators of the base tables stop on a malformed line and name it.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZelGeneralTest/PeerProcess.h"
#include "config/ConfigTestSupport.h"

namespace {

// The generator's run; the extra option is one more -D option ("": none).
ProgramRun generate(const ApplicationDisk& folder, const std::string& script, const std::string& table,
                    const std::string& extra = "")
{
    const std::string input = folder.native("table.csv");
    std::ofstream(input, std::ios::binary) << table;
    std::vector<std::string> command{KALDER_CMAKE_COMMAND, "-DINPUT=" + input, "-DOUTPUT=" + folder.native("out.cpp"),
                                     std::string("-DHELPERS=") + KALDER_TABLE_HELPERS};
    if (!extra.empty()) {
        command.push_back(extra);
    }
    command.insert(command.end(), {"-P", std::string(KALDER_BASE_GENERATORS) + "/" + script});
    return runProgram(command, "", ErrorOutput::WithOutput);
}

TEST(TableGeneratorTest, AMalformedItemRowStopsTheBuildWithItsLine)
{
    ApplicationDisk folder;
    const std::string good = "-1,DBI_A,long,1,0,1,0,10,5,0,-1\n";
    const char* bad[] = {
        "-2,DBI_B,long,1,0,1,0,10,5,0\n",           "2,DBI_B,long,1,0,1,0,10,5,0,-1\n",
        "-2,DBI_B,short,1,0,1,0,10,5,0,-1\n",       "-2,DBI_B,long,3,0,1,0,10,5,0,-1\n",
        "-2,DBI_B,long,1,0,0,0,10,5,0,-1\n",        "-2,DBI_B,long,1,0,1,0,10,x,0,-1\n",
        "-2,DBI_B,string,1,0,10,0,10,a\"b,0,-1\n",  "-2,dbi b,long,1,0,1,0,10,5,0,-1\n",
        "-2,DBI_B,long,1,0,1,0,10,5,0,12\n",
    };
    for (const char* line : bad) {
        const ProgramRun result = generate(folder, "GenerateDbItemTable.cmake", good + line, "-DFUNCTION=rows");
        EXPECT_NE(result.status, 0) << line;
        EXPECT_NE(result.output.find("table.csv:2:"), std::string::npos) << result.output;
    }
    EXPECT_EQ(generate(folder, "GenerateDbItemTable.cmake", good + good, "-DFUNCTION=rows").status, 0);
}

TEST(TableGeneratorTest, AMalformedProcessFamilyStopsTheBuildWithItsLine)
{
    ApplicationDisk folder;
    const std::string good = "GuiProcess,-54,-4,-53,-289,-1004,_A _D _C _S\n";
    const char* bad[] = {"Gui Process,-54,,,,,_A _D _C _S\n", "Gui,54,,,,,_A _D _C _S\n", "Gui,,,,,,_A _D _C _S\n",
                         "Gui,-54,,,,x,_A _D _C _S\n", "Gui,-54,,,,,_A _D _C\n", "Gui,-54,,,,,_A _D _C _X\n",
                         "Gui,-54,,,\n"};
    for (const char* line : bad) {
        const ProgramRun result = generate(folder, "GenerateBaseProcessMap.cmake", good + line);
        EXPECT_NE(result.status, 0) << line;
        EXPECT_NE(result.output.find("table.csv:2:"), std::string::npos) << result.output;
    }
    EXPECT_EQ(generate(folder, "GenerateBaseProcessMap.cmake", good).status, 0);
}

} // namespace
