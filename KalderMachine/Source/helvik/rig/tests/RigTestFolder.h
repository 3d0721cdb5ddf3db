// A fresh temporary working folder for one test program, entered before the
// OS shell names its disks there, so that the files the rig's objects
// leave (the control-variable file among them) never reach another run.
#ifndef HELVIKRIG_TESTS_RIGTESTFOLDER_H
#define HELVIKRIG_TESTS_RIGTESTFOLDER_H

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace rigtest {

class WorkingFolder {
public:
    WorkingFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "helvikrigXXXXXX").string();
        if (::mkdtemp(&pattern[0]) == nullptr) {
            throw std::runtime_error("no temporary folder");
        }
        m_path = pattern;
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_path);
    }
    ~WorkingFolder()
    {
        std::error_code ignored;
        std::filesystem::current_path(m_previous, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path m_path;
    std::filesystem::path m_previous;
};

} // namespace rigtest

#endif
