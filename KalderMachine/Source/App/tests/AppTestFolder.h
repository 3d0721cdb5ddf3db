// Test helpers for App's process tests: a temporary working folder, the
// environment of a bus of its own named after it, whose objects in /dev/shm
// the folder removes when it goes (HwTest/TestSpaces.h: declared before the
// programs, it goes after them, and a killed program cannot close its shared
// objects and lock files), and, from App's test support, the option that
// puts App's event-recorder servers on the test process's own loopback
// address.
#ifndef KMAPP_TESTS_APPTESTFOLDER_H
#define KMAPP_TESTS_APPTESTFOLDER_H

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "HwTest/TestSpaces.h"
#include "KMAppTest/AppTestArguments.h"

struct AppTestFolder {
    explicit AppTestFolder(const std::string& prefix) : path(madeFolder(prefix)), busObjects(busOf(path)) {}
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
    std::string bus() const { return busObjects.space(); }
    std::vector<std::pair<std::string, std::string>> busEnvironment() const { return {{"TREVO_NAMESPACE", bus()}}; }

    std::string path;
    hwtest::TestSpaceObjects busObjects;

private:
    static std::string madeFolder(const std::string& prefix)
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
        return ::mkdtemp(&pattern[0]) != nullptr ? pattern : std::string();
    }
    static std::string busOf(const std::string& folder)
    {
        return "bus" + std::filesystem::path(folder).filename().string();
    }
};

#endif
