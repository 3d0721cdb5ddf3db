// Test helpers of the event report: the framework's temporary folder and the
// output of the sqlite3 tool.
#ifndef BASE_TESTS_EVENTREPORT_EVENTREPORTTESTSUPPORT_H
#define BASE_TESTS_EVENTREPORT_EVENTREPORTTESTSUPPORT_H

#include <string>

#include "ZelBasicTest/TempFolder.h"
#include "ZelGeneralTest/PeerProcess.h"

namespace ertest {

// The output of "sqlite3 <file> <command>", its errors with it.
inline std::string sqlite3Tool(const std::string& file, const std::string& command)
{
    return runProgram({"sqlite3", file, command}, "", ErrorOutput::WithOutput).output;
}

} // namespace ertest

#endif
