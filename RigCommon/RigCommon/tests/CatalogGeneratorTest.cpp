// The generators of the rig-common catalogs on malformed tables: each stops
// with the file and line of the first bad record.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ConfigTestSupport.h"
#include "items/TableGeneratorRun.h"

namespace {

// A generator script, one record it accepts, and variants of which each must be refused by itself.
struct GeneratorCase {
    const char* script;
    std::string good;
    std::vector<std::string> bad;
};

} // namespace

TEST(CatalogGeneratorTest, AMalformedRecordStopsWithItsLine)
{
    // Each bad record breaks one rule. Events: a field short, a descriptor without a name, an args
    // row with one, a positive id, an unknown catalog, a 2 or a word where neither fits. Items:
    // among others an unknown type, a lower-case name, and a 3 in the fifth field with only two
    // values in the last. Processes: a missing name, a suffix that does not match the module type
    // (_D with 0), module type 3, a positive id.
    const std::vector<GeneratorCase> cases = {
        {"GenerateRigCommonEventItems.cmake",
         "main,descriptor,-199994,EV_MOVE_IN_ABORT,0,2,0,-201500,0,0,0,0,-1,-1,-1\n",
         {"main,descriptor,-199994,EV_MOVE_IN_ABORT,0,2,0,-201500,0,0,0,0,-1,-1\n",
          "main,descriptor,-199994,-,0,2,0,-201500,0,0,0,0,-1,-1,-1\n",
          "main,args,-199994,EV_X,0,2,0,-201500,0,0,0,0,-1,-1,-1\n",
          "main,descriptor,199994,EV_X,0,2,0,-201500,0,0,0,0,-1,-1,-1\n",
          "side,descriptor,-199994,EV_X,0,2,0,-201500,0,0,0,0,-1,-1,-1\n",
          "main,descriptor,-199994,EV_X,0,2,0,-201500,2,0,0,0,-1,-1,-1\n",
          "main,descriptor,-199994,EV_X,0,2,0,text,0,0,0,0,-1,-1,-1\n"}},
        {"GenerateRigCommonDbItems.cmake",
         "-32737,DBI_DRI_DRILL_BIT,long,0,1,0,0,N,0,-\n",
         {"-32737,DBI_DRI_DRILL_BIT,long,0,1,0,0,N,0\n", "-32737,DBI_A,short,0,1,0,0,1,0,-\n",
          "-32737,dbi_a,long,0,1,0,0,1,0,-\n", "-32737,DBI_A,long,X,1,0,0,1,0,-\n",
          "-32737,DBI_A,long,0,0,0,0,1,0,-\n", "-32737,DBI_A,long,0,3,0,5,120,1,20 20\n",
          "-32737,DBI_A,long,0,1,0,x,1,0,-\n", "32737,DBI_A,long,0,1,0,0,1,0,-\n"}},
        {"GenerateRigCommonProcessNames.cmake",
         "-135,0,MoveProcess_A\n",
         {"-135,0\n", "-135,0,MoveProcess_D\n", "-135,3,MoveProcess_A\n", "135,0,MoveProcess_A\n"}},
    };
    const ApplicationDisk folder;
    for (const GeneratorCase& c : cases) {
        const std::string script = std::string(RIGCOMMON_GENERATORS) + "/" + c.script;
        // The good record must pass first, otherwise a refusal below would prove nothing. It
        // stands twice, so a repeated id is no error for the generators.
        const ProgramRun twoRows = runTableGenerator(folder, script, c.good + c.good);
        EXPECT_EQ(0, twoRows.status) << c.script << ": " << twoRows.output;
        expectEachLineRefused(folder, script, c.good, c.bad);
    }
}
