#ifndef ZELBASIC_TESTS_TEMPFOLDER_H
#define ZELBASIC_TESTS_TEMPFOLDER_H

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

// A fresh folder below the system's temporary folder, removed with its
// contents when the object goes.
namespace texttest {

class TempFolder {
public:
    TempFolder()
    {
        std::random_device random;
        for (;;) {
            std::filesystem::path candidate =
                std::filesystem::temp_directory_path() / ("zeltext-" + std::to_string(random()));
            if (std::filesystem::create_directory(candidate)) {
                m_path = candidate.string();
                return;
            }
        }
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string file(const std::string& name) const { return m_path + "/" + name; }

    static void writeFile(const std::string& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    static std::string readFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::string m_path;
};

} // namespace texttest

#endif
