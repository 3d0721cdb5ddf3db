// Test helper: removes what a bus of the test's own namespace left in
// /dev/shm once its programs are gone (a killed program cannot close its
// shared objects; the next program on the bus would take them over).
#ifndef KMAPP_TESTS_BUSLEFTOVERS_H
#define KMAPP_TESTS_BUSLEFTOVERS_H

#include <filesystem>
#include <string>
#include <vector>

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
