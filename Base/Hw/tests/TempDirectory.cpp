#include "TempDirectory.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

TempDirectory::TempDirectory() : m_previous(std::filesystem::current_path().string())
{
    std::string pattern = (std::filesystem::temp_directory_path() / "hw2testXXXXXX").string();
    if (::mkdtemp(&pattern[0]) == nullptr) {
        throw std::runtime_error("no temporary folder");
    }
    m_path = pattern;
    std::filesystem::current_path(m_path);
}

TempDirectory::~TempDirectory()
{
    std::error_code ignored;
    std::filesystem::current_path(m_previous, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

void TempDirectory::writeFile(const std::string& name, const std::string& content) const
{
    std::ofstream out(m_path + "/" + name, std::ios::binary | std::ios::trunc);
    out << content;
}

std::string TempDirectory::readFile(const std::string& name) const
{
    std::ifstream in(m_path + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempDirectory::exists(const std::string& name) const
{
    return std::filesystem::exists(m_path + "/" + name);
}
