// The generators of the base tables stop on a malformed line and name it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ConfigTestSupport.h"
#include "items/TableGeneratorRun.h"

namespace {

std::string generator(const char* script)
{
    return std::string(KALDER_BASE_GENERATORS) + "/" + script;
}

TEST(TableGeneratorTest, AMalformedItemRowStopsTheBuildWithItsLine)
{
    ApplicationDisk folder;
    const std::string good = "-1,DBI_A,long,1,0,1,0,10,5,0,-1\n";
    const std::vector<std::string> bad = {
        "-2,DBI_B,long,1,0,1,0,10,5,0\n",           "2,DBI_B,long,1,0,1,0,10,5,0,-1\n",
        "-2,DBI_B,short,1,0,1,0,10,5,0,-1\n",       "-2,DBI_B,long,3,0,1,0,10,5,0,-1\n",
        "-2,DBI_B,long,1,0,0,0,10,5,0,-1\n",        "-2,DBI_B,long,1,0,1,0,10,x,0,-1\n",
        "-2,DBI_B,string,1,0,10,0,10,a\"b,0,-1\n",  "-2,dbi b,long,1,0,1,0,10,5,0,-1\n",
        "-2,DBI_B,long,1,0,1,0,10,5,0,12\n",
    };
    const std::string script = generator("GenerateDbItemTable.cmake");
    expectEachLineRefused(folder, script, good, bad, "-DFUNCTION=rows");
    EXPECT_EQ(runTableGenerator(folder, script, good + good, "-DFUNCTION=rows").status, 0);
}

TEST(TableGeneratorTest, AMalformedProcessFamilyStopsTheBuildWithItsLine)
{
    ApplicationDisk folder;
    const std::string good = "GuiProcess,-54,-4,-53,-289,-1004,_A _D _C _S\n";
    const std::vector<std::string> bad = {
        "Gui Process,-54,,,,,_A _D _C _S\n", "Gui,54,,,,,_A _D _C _S\n", "Gui,,,,,,_A _D _C _S\n",
        "Gui,-54,,,,x,_A _D _C _S\n",        "Gui,-54,,,,,_A _D _C\n",  "Gui,-54,,,,,_A _D _C _X\n",
        "Gui,-54,,,\n"};
    expectEachLineRefused(folder, generator("GenerateBaseProcessMap.cmake"), good, bad);
}

} // namespace
