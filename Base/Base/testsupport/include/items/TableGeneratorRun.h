// Test helpers of the table generators: one run of a generator script over
// a table written to table.csv in the folder, its C++ to out.cpp there, with
// the shared table helpers; its exit status and output. And the refusal of
// malformed lines, the same for every generator.
#ifndef BASE_TESTS_ITEMS_TABLEGENERATORRUN_H
#define BASE_TESTS_ITEMS_TABLEGENERATORRUN_H

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZelGeneralTest/PeerProcess.h"
#include "config/ConfigTestSupport.h"

// The script by its path; the extra option is one more -D option ("": none).
inline ProgramRun runTableGenerator(const ApplicationDisk& folder, const std::string& script,
                                    const std::string& table, const std::string& extra = "")
{
    const std::string input = folder.native("table.csv");
    std::ofstream(input, std::ios::binary) << table;
    std::vector<std::string> command{KALDER_CMAKE_COMMAND, "-DINPUT=" + input, "-DOUTPUT=" + folder.native("out.cpp"),
                                     std::string("-DHELPERS=") + KALDER_TABLE_HELPERS};
    if (!extra.empty()) {
        command.push_back(extra);
    }
    command.insert(command.end(), {"-P", script});
    return runProgram(command, "", ErrorOutput::WithOutput);
}

// Each bad line after the good table stops the generator and names line 2
// of table.csv; the good table alone passes.
inline void expectEachLineRefused(const ApplicationDisk& folder, const std::string& script, const std::string& good,
                                  const std::vector<std::string>& bad, const std::string& extra = "")
{
    for (const std::string& line : bad) {
        const ProgramRun result = runTableGenerator(folder, script, good + line, extra);
        EXPECT_NE(result.status, 0) << line;
        EXPECT_NE(result.output.find("table.csv:2:"), std::string::npos) << line << result.output;
    }
    EXPECT_EQ(runTableGenerator(folder, script, good, extra).status, 0) << script;
}

#endif
