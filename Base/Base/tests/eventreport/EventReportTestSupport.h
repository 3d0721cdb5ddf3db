// Test helpers of the event report: failed checks as texts, printed lines,
// a temporary folder, and the output of the sqlite3 tool.
#ifndef BASE_TESTS_EVENTREPORT_EVENTREPORTTESTSUPPORT_H
#define BASE_TESTS_EVENTREPORT_EVENTREPORTTESTSUPPORT_H

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "ZelGeneralTest/PeerProcess.h"

namespace ertest {

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "eventreport-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern;
        }
    }
    ~TempFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// The output of "sqlite3 <file> <command>", its errors with it.
inline std::string sqlite3Tool(const std::string& file, const std::string& command)
{
    return runProgram({"sqlite3", file, command}, "", ErrorOutput::WithOutput).output;
}

} // namespace ertest

#endif
