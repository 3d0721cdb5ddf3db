// Test helpers for App's process tests: a temporary working folder, the
// environment of a bus of its own named after it, the removal of what that
// bus left in /dev/shm once its programs are gone (a killed program cannot
// close its shared objects and lock files), and, from App's test support,
// the option that puts App's event-recorder servers on the test process's
// own loopback address.
#ifndef KMAPP_TESTS_APPTESTFOLDER_H
#define KMAPP_TESTS_APPTESTFOLDER_H

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "KMAppTest/AppTestArguments.h"

struct AppTestFolder {
    explicit AppTestFolder(const std::string& prefix)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
        path = ::mkdtemp(&pattern[0]) != nullptr ? pattern : std::string();
    }
    ~AppTestFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    AppTestFolder(const AppTestFolder&) = delete;
    AppTestFolder& operator=(const AppTestFolder&) = delete;

    bool isEmpty() const { return std::filesystem::is_empty(path); }
    std::string read(const std::string& name) const
    {
        std::ifstream in(path + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The bus namespace of this folder.
    std::string bus() const { return "bus" + std::filesystem::path(path).filename().string(); }
    std::vector<std::pair<std::string, std::string>> busEnvironment() const { return {{"TREVO_NAMESPACE", bus()}}; }

    std::string path;
};

inline void removeBusLeftovers(const std::string& space)
{
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/shm")) {
        const std::string name = entry.path().filename().string();
        for (const std::string& prefix : {space + ".", "sem." + space + ".", "kalder-" + space + "."}) {
            if (name.compare(0, prefix.size(), prefix) == 0) {
                left.push_back(entry.path());
            }
        }
    }
    for (const auto& path : left) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
}

#endif
