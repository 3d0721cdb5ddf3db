// A fresh folder below the system's temporary folder, removed with its
// contents when the object goes, and the whole-file writes and reads the
// tests make of the files in it or anywhere else.
#ifndef ZELBASICTEST_TEMPFOLDER_H
#define ZELBASICTEST_TEMPFOLDER_H

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

class TempFolder {
public:
    TempFolder() : TempFolder("zeltest-") {}
    // The folder's name is the prefix and six characters that make it new.
    // The path stays empty when no folder could be made.
    explicit TempFolder(const std::string& prefix)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern;
        }
    }
    // Files a test left without write or read rights go too.
    ~TempFolder()
    {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path, ignored)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

    // The file at the native path holds the bytes and nothing else; its
    // folders are made where missing.
    static void writeFile(const std::string& path, const std::string& bytes)
    {
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        if (!folder.empty()) {
            std::filesystem::create_directories(folder);
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // All bytes of the file at the native path; none when it cannot be read.
    static std::string readFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::string m_path;
};

#endif
