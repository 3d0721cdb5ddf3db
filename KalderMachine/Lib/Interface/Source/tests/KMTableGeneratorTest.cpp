// The generators of the machine tables stop on a malformed line and name the
// file and the line.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ConfigTestSupport.h"
#include "items/TableGeneratorRun.h"

namespace {

// Joins the generator directory, a string set by the build, with the script name, and hands over
// one accepted text together with the lines to be refused. The bad lines are written against that
// accepted text, so changing it can change why a line is refused.
void expectRefused(const char* script, const std::string& good, const std::vector<std::string>& bad)
{
    expectEachLineRefused(ApplicationDisk(), std::string(KM_INTERFACE_GENERATORS) + "/" + script, good, bad);
}

TEST(KMTableGeneratorTest, AMalformedItemRowStopsTheBuild)
{
    const std::string good = "20041,DBI_INP_R_A,long,1,1,0,0,2047,0,0,all\n";
    // The rows use id 20042 and a name of their own, so that a repeated id or name is not the
    // reason by accident. Two rows repeat one on purpose: 20041 comes back under another name, and
    // DBI_INP_R_A under another id. Another puts 3000 where the following field is 2047.
    const std::vector<std::string> bad = {
        "20042,DBI_B,long,1,1,0,0,2047,0,0\n",          "20042,DBI_B,long,1,1,0,x,2047,0,0,all\n",
        "20041,DBI_B,long,1,1,0,0,2047,0,0,all\n",      "20042,DBI_INP_R_A,long,1,1,0,0,2047,0,0,all\n",
        "20042,DBI_B,short,1,1,0,0,2047,0,0,all\n",     "20042,DBI_B,long,2,1,0,0,2047,0,0,all\n",
        "20042,DBI_B,long,1,0,0,0,2047,0,0,all\n",      "20042,DBI_B,long,1,1,0,3000,2047,0,0,all\n",
        "20042,DBI_B,bool,1,1,0,0,1,0,0,engine3\n",     "20042,DBI_B,bool,1,1,0,0,1,0,3,all\n",
        "20042,dbi b,bool,1,1,0,0,1,0,0,all\n",         "20042,DBI_B,text,1,10,0,a\"b,10,0,0,all\n",
        "20042,DBI_B,text,1,10,0,-,12,0,0,all\n",       "-5,DBI_B,long,1,1,0,0,2047,0,0,all\n",
    };
    expectRefused("GenerateKMItemTable.cmake", good, bad);
}

TEST(KMTableGeneratorTest, AMalformedNvVariableStopsTheBuild)
{
    // The third row repeats id 28 of the accepted line; the others use 29 or -29 and so cannot
    // clash with it.
    const std::vector<std::string> bad = {"29,4\n", "29,x,1\n", "28,4,1\n", "29,0,1\n", "-29,4,1\n"};
    expectRefused("GenerateKMNvVariables.cmake", "28,4,1\n", bad);
}

TEST(KMTableGeneratorTest, AMalformedIoTableCallStopsTheBuild)
{
    const std::string good = "point,all,11,200,0,0,102,all,B362,2,1,0,-1\n";
    // The first eight rows vary the accepted point line in one place each, such as 65 for 11 or
    // 340 for 102. The rest cover the other keywords. The last AnalogOutBeckhoff row has five list
    // entries ending in an item name, which leaves the blank inside its name as the difference to
    // look at.
    const std::vector<std::string> bad = {
        "point,all,11,200,0,0,102,all,B362,2,1,0\n",
        "point,all,11,x,0,0,102,all,B362,2,1,0,-1\n",
        "point,all,65,200,0,0,102,all,B362,2,1,0,-1\n",
        "point,all,11,200,2,0,102,all,B362,2,1,0,-1\n",
        "point,all,11,200,0,0,340,all,B362,2,1,0,-1\n",
        "point,all,11,200,0,0,102,18,B362,2,1,0,-1\n",
        "point,always,11,200,0,0,102,all,B362,2,1,0,-1\n",
        "pointer,all,11,200,0,0,102,all,B362,2,1,0,-1\n",
        "ain,all,200,DBI_R,DBI_K,DBI_L,DBI_V\n",
        "ain,all,200,DBI_R,DBI_K,DBI_L,DBI_V,dbi ok\n",
        "out,all,200,DBI_R,DBI_OK,0,-,2\n",
        "din,all,200,DBI_R,DBI_I,DBI_V,DBI_OK,x\n",
        "object,all,Lamp,1,82,Len,B307,226,DBI_A\n",
        "object,all,LengthSensorInput,1,82,Len,B307,226,DBI_A DBI_B\n",
        "object,all,AnalogOutBeckhoff,1,85,Beck,D177,229,DBI_A -1 -1 -1\n",
        "object,all,AnalogOutBeckhoff,1,85,Beck,D177,229,DBI_A -1 -1 -1 -1\n",
        "object,all,AnalogOutBeckhoff,1,85,Be ck,D177,229,DBI_A -1 -1 -1 DBI_S\n",
        "keyled,all,0,DBI_LED\n",
    };
    expectRefused("GenerateKMIoTable.cmake", good, bad);
}

} // namespace
