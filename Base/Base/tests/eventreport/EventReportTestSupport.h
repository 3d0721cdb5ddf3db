// Test helpers of the event report: failed checks as texts, printed lines,
// a temporary folder, and the output of the sqlite3 tool.
#ifndef BASE_TESTS_EVENTREPORT_EVENTREPORTTESTSUPPORT_H
#define BASE_TESTS_EVENTREPORT_EVENTREPORTTESTSUPPORT_H

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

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

// The standard output of "sqlite3 <file> <command>".
inline std::string sqlite3Tool(const std::string& file, const std::string& command)
{
    const std::string line = "sqlite3 '" + file + "' '" + command + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(line.c_str(), "r"), ::pclose);
    std::string output;
    if (pipe) {
        std::array<char, 256> buffer{};
        while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr) {
            output += buffer.data();
        }
    }
    return output;
}

} // namespace ertest

#endif
