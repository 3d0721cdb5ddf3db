/*
 * Moves the process into a fresh folder and back again; relative paths used by the code under test
 * therefore end up in that folder.
 */
#include "TempDirectory.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

TempDirectory::TempDirectory() : m_previous(std::filesystem::current_path().string())
{
    if (m_folder.path().empty()) {
        throw std::runtime_error("no temporary folder");
    }
    std::filesystem::current_path(m_folder.path());
}

// The working directory is restored before the folder goes.
TempDirectory::~TempDirectory()
{
    // The error_code form does not throw when the old directory has gone, which a destructor could
    // not let out.
    std::error_code ignored;
    std::filesystem::current_path(m_previous, ignored);
}

void TempDirectory::writeFile(const std::string& name, const std::string& content) const
{
    TempFolder::writeFile(m_folder.file(name), content);
}

std::string TempDirectory::readFile(const std::string& name) const
{
    return TempFolder::readFile(m_folder.file(name));
}

bool TempDirectory::exists(const std::string& name) const
{
    return std::filesystem::exists(m_folder.file(name));
}
