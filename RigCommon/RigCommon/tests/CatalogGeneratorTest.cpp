// The generators of the rig-common catalogs on malformed tables: each stops
// with the file and line of the first bad record.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class GeneratorFolder {
public:
    GeneratorFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "rigcommon-generator-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern;
        }
    }
    ~GeneratorFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    GeneratorFolder(const GeneratorFolder&) = delete;
    GeneratorFolder& operator=(const GeneratorFolder&) = delete;
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

struct GeneratorRun {
    int status;
    std::string output;
};

GeneratorRun runGenerator(const GeneratorFolder& folder, const std::string& script, const std::string& table,
                          const std::string& output)
{
    const std::string input = folder.file("table.csv");
    std::ofstream(input, std::ios::binary) << table;
    const std::string command = std::string("'") + RIGCOMMON_CMAKE_COMMAND + "' -DINPUT='" + input + "' -DOUTPUT='" +
                                folder.file(output) + "' -DHELPERS='" + RIGCOMMON_TABLE_HELPERS + "' -P '" +
                                RIGCOMMON_GENERATORS + "/" + script + "' 2>&1";
    GeneratorRun run{-1, ""};
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        run.output += buffer;
    }
    run.status = ::pclose(pipe);
    return run;
}

struct GeneratorCase {
    const char* script;
    const char* output;
    std::string good;
    std::vector<std::string> bad;
};

} // namespace

TEST(CatalogGeneratorTest, AMalformedRecordStopsWithItsLine)
{
    const std::vector<GeneratorCase> cases = {
        {"GenerateRigCommonEventItems.cmake",
         "out.cpp",
         "main,descriptor,-199994,EV_MOVE_IN_ABORT,0,2,0,-201500,0,0,0,0,-1,-1,-1\n",
         {"main,descriptor,-199994,EV_MOVE_IN_ABORT,0,2,0,-201500,0,0,0,0,-1,-1\n",
          "main,descriptor,-199994,-,0,2,0,-201500,0,0,0,0,-1,-1,-1\n",
          "main,args,-199994,EV_X,0,2,0,-201500,0,0,0,0,-1,-1,-1\n",
          "main,descriptor,199994,EV_X,0,2,0,-201500,0,0,0,0,-1,-1,-1\n",
          "side,descriptor,-199994,EV_X,0,2,0,-201500,0,0,0,0,-1,-1,-1\n",
          "main,descriptor,-199994,EV_X,0,2,0,-201500,2,0,0,0,-1,-1,-1\n",
          "main,descriptor,-199994,EV_X,0,2,0,text,0,0,0,0,-1,-1,-1\n"}},
        {"GenerateRigCommonDbItems.cmake",
         "out.cpp",
         "-32737,DBI_DRI_DRILL_BIT,long,0,1,0,0,N,0,-\n",
         {"-32737,DBI_DRI_DRILL_BIT,long,0,1,0,0,N,0\n", "-32737,DBI_A,short,0,1,0,0,1,0,-\n",
          "-32737,dbi_a,long,0,1,0,0,1,0,-\n", "-32737,DBI_A,long,X,1,0,0,1,0,-\n",
          "-32737,DBI_A,long,0,0,0,0,1,0,-\n", "-32737,DBI_A,long,0,3,0,5,120,1,20 20\n",
          "-32737,DBI_A,long,0,1,0,x,1,0,-\n", "32737,DBI_A,long,0,1,0,0,1,0,-\n"}},
        {"GenerateRigCommonProcessNames.cmake",
         "out.cpp",
         "-135,0,MoveProcess_A\n",
         {"-135,0\n", "-135,0,MoveProcess_D\n", "-135,3,MoveProcess_A\n", "135,0,MoveProcess_A\n"}},
    };
    GeneratorFolder folder;
    for (const GeneratorCase& c : cases) {
        const GeneratorRun good = runGenerator(folder, c.script, c.good + c.good, c.output);
        EXPECT_EQ(0, good.status) << c.script << ": " << good.output;
        for (const std::string& bad : c.bad) {
            const GeneratorRun run = runGenerator(folder, c.script, c.good + bad, c.output);
            EXPECT_NE(0, run.status) << c.script << ": " << bad;
            EXPECT_NE(std::string::npos, run.output.find("table.csv:2")) << c.script << ": " << bad << run.output;
        }
    }
}
