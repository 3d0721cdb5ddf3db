// The generators of the base tables stop on a malformed line and name it.
#include <string>

#include <gtest/gtest.h>

#include "config/ConfigTestSupport.h"
#include "items/TableGeneratorRun.h"

namespace {

// The generator's run; the extra option is one more -D option ("": none).
ProgramRun generate(const ApplicationDisk& folder, const std::string& script, const std::string& table,
                    const std::string& extra = "")
{
    return runTableGenerator(folder, std::string(KALDER_BASE_GENERATORS) + "/" + script, table, extra);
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
