// Test helper of the table generators: one run of a generator script over a
// table written to table.csv in the folder, its C++ to out.cpp there, with
// the shared table helpers; its exit status and output.
#ifndef BASE_TESTS_ITEMS_TABLEGENERATORRUN_H
#define BASE_TESTS_ITEMS_TABLEGENERATORRUN_H

#include <fstream>
#include <string>
#include <vector>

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

#endif
