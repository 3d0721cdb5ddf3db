// Test helper: what a test's own bus namespace (TREVO_NAMESPACE, and the
// PELLAN_NAMESPACE of the same name) leaves in /dev/shm once its programs
// are gone. A program that is killed cannot close its shared objects, so the
// test removes them at its end, passed, failed or not:
//
//     "<space>."         the bus's net table and net blocks
//     "sem.<space>."     its semaphores
//     "kalder-<space>."  the instance locks of the programs' modules
//
// A test notes each namespace it makes in the suite's list of namespaces,
// the file that KALDER_TEST_SPACES names when CTest runs the suite; the
// check that runs after the whole suite (cmake/TestSpacesLeftBehind.cmake)
// looks for the objects of every namespace listed there. Without the
// variable nothing is noted.
//
//     TestSpaceObjects objects("busapp" + unique);   // before the programs
//     ChildProgram app(..., {{"TREVO_NAMESPACE", objects.space()}});
//     // the end of the scope: app ends first, then the objects go
#ifndef HWTEST_TESTSPACES_H
#define HWTEST_TESTSPACES_H

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace hwtest {

// True for a name of /dev/shm that belongs to the namespace.
inline bool isObjectOfSpace(const std::string& name, const std::string& space)
{
    for (const std::string& prefix : {space + ".", "sem." + space + ".", "kalder-" + space + "."}) {
        if (name.compare(0, prefix.size(), prefix) == 0) {
            return true;
        }
    }
    return false;
}

// Removes the namespace's objects from /dev/shm; answers the names removed.
inline std::vector<std::string> removeSpaceObjects(const std::string& space)
{
    std::vector<std::string> removed;
    if (space.empty()) {
        return removed;
    }
    std::error_code error;
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/shm", error)) {
        if (isObjectOfSpace(entry.path().filename().string(), space)) {
            found.push_back(entry.path());
        }
    }
    for (const auto& path : found) {
        if (std::filesystem::remove(path, error)) {
            removed.push_back(path.filename().string());
        }
    }
    return removed;
}

// Adds the namespace, one a line, to the file KALDER_TEST_SPACES names.
inline void noteTestSpace(const std::string& space)
{
    const char* list = std::getenv("KALDER_TEST_SPACES");
    if (list == nullptr || *list == '\0' || space.empty()) {
        return;
    }
    const int fd = ::open(list, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        return;
    }
    // One write of the whole line: suites running side by side append
    // whole lines.
    const std::string line = space + "\n";
    (void)!::write(fd, line.data(), line.size());
    ::close(fd);
}

// Notes the namespace when made and removes its objects when destroyed.
class TestSpaceObjects {
public:
    explicit TestSpaceObjects(std::string space) : m_space(std::move(space)) { noteTestSpace(m_space); }
    ~TestSpaceObjects() { removeSpaceObjects(m_space); }
    TestSpaceObjects(const TestSpaceObjects&) = delete;
    TestSpaceObjects& operator=(const TestSpaceObjects&) = delete;

    const std::string& space() const { return m_space; }

private:
    std::string m_space;
};

} // namespace hwtest

#endif
