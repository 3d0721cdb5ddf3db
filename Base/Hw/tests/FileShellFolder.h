// Test helper of the file-shell tests: a fresh temporary folder (the working
// directory is left alone), named as the file shell takes it and natively.
#ifndef HW_TESTS_FILESHELLFOLDER_H
#define HW_TESTS_FILESHELLFOLDER_H

#include <filesystem>
#include <stdexcept>
#include <string>

#include "ZelBasicTest/TempFolder.h"

class FileShellFolder {
public:
    FileShellFolder()
    {
        if (m_folder.path().empty()) {
            throw std::runtime_error("no temporary folder");
        }
    }

    // The folder as a framework name with a trailing backslash.
    std::string root() const { return m_folder.path() + "\\"; }
    const std::string& native() const { return m_folder.path(); }

    void write(const std::string& name, const std::string& content) const
    {
        TempFolder::writeFile(m_folder.file(name), content);
    }
    std::string read(const std::string& name) const { return TempFolder::readFile(m_folder.file(name)); }
    bool exists(const std::string& name) const { return std::filesystem::exists(m_folder.file(name)); }

private:
    TempFolder m_folder;
};

#endif
