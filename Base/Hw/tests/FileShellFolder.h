// Test helpers of the file-shell tests: a fresh temporary folder (the working
// directory is left alone) and a recorder of failed checks.
#ifndef HW_TESTS_FILESHELLFOLDER_H
#define HW_TESTS_FILESHELLFOLDER_H

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ZelBasic/DebugInfo.h"

class FileShellFolder {
public:
    FileShellFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "fshtestXXXXXX").string();
        if (::mkdtemp(&pattern[0]) == nullptr) {
            throw std::runtime_error("no temporary folder");
        }
        m_path = pattern;
    }
    ~FileShellFolder()
    {
        std::error_code ignored;
        for (auto& entry : std::filesystem::recursive_directory_iterator(m_path, ignored)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
        std::filesystem::remove_all(m_path, ignored);
    }
    FileShellFolder(const FileShellFolder&) = delete;
    FileShellFolder& operator=(const FileShellFolder&) = delete;

    // The folder as a framework name with a trailing backslash.
    std::string root() const { return m_path + "\\"; }
    const std::string& native() const { return m_path; }

    void write(const std::string& name, const std::string& content) const
    {
        std::filesystem::path path = std::filesystem::path(m_path) / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << content;
    }
    std::string read(const std::string& name) const
    {
        std::ifstream in(std::filesystem::path(m_path) / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(std::filesystem::path(m_path) / name); }

private:
    std::string m_path;
};

class FileShellChecks : public AssertSenderBase {
public:
    FileShellChecks() { DebugInfo::setAssertSender(this); }
    ~FileShellChecks() override { DebugInfo::setAssertSender(nullptr); }
    FileShellChecks(const FileShellChecks&) = delete;
    FileShellChecks& operator=(const FileShellChecks&) = delete;

    void send(const char* file, std::int32_t line) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_reports.emplace_back(file, line);
    }
    bool has(const std::string& file, std::int32_t line)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        for (const auto& report : m_reports) {
            if (report.first.rfind(file, 0) == 0 && report.second == line) {
                return true;
            }
        }
        return false;
    }
    std::size_t count()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_reports.size();
    }

private:
    std::mutex m_lock;
    std::vector<std::pair<std::string, std::int32_t>> m_reports;
};

#endif
