// Test helpers for Helvik's process tests: a temporary working folder, the
// environment of a simulated bus of its own (own TREVO_NAMESPACE, named
// after the folder, whose objects in /dev/shm the folder removes when it
// goes: HwTest/TestSpaces.h), the
// options that put Helvik's and App's servers on the test process's own
// ports and address (App's address from App's test support), texts
// expected in order on a program's output, the end on a signal, Helvik as
// the net master beside the peer playing App, a raw peer's connection to a
// net; the TCP client of the request protocol's ports is the simulator
// core's (HvkTestClient.h).
#ifndef HELVIK_TESTS_HELVIKPROCESSTOOLS_H
#define HELVIK_TESTS_HELVIKPROCESSTOOLS_H

#include <signal.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "HvkTestClient.h"
#include "HwTest/TestSpaces.h"
#include "KMAppTest/AppTestArguments.h"
#include "ZelBasicTest/TestPorts.h"
#include "ZelGeneralTest/ChildProgram.h"

struct HelvikTestFolder {
    HelvikTestFolder() : path(madeFolder()), busObjects("helvikstart" + std::filesystem::path(path).filename().string())
    {
    }
    ~HelvikTestFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    HelvikTestFolder(const HelvikTestFolder&) = delete;
    HelvikTestFolder& operator=(const HelvikTestFolder&) = delete;
    // The rig's SYSCONF.TXT on disk 1 of the program of the name.
    void addRigConfiguration(const std::string& program) const
    {
        std::filesystem::create_directories(path + "/" + program);
        std::filesystem::copy_file(KALDER_RIG_SYSCONF, path + "/" + program + "/SYSCONF.TXT");
    }
    std::string path;
    // The bus namespace of this folder.
    hwtest::TestSpaceObjects busObjects;

private:
    static std::string madeFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "helvikstartXXXXXX").string();
        return ::mkdtemp(&pattern[0]) != nullptr ? pattern : std::string();
    }
};

inline std::vector<std::pair<std::string, std::string>> helvikBusOf(const HelvikTestFolder& folder)
{
    const std::string& space = folder.busObjects.space();
    const std::string library = std::filesystem::path(KALDER_TREVO_LIBRARY).parent_path().string();
    const char* previous = std::getenv("LD_LIBRARY_PATH");
    return {{"TREVO_NAMESPACE", space},
            {"LD_LIBRARY_PATH", library + (previous != nullptr ? ":" + std::string(previous) : "")}};
}

// "-hvkport=" with the first port of this test process's own: the request,
// status and update ports are its first three.
inline std::string helvikTestPortArgument()
{
    return "-hvkport=" + std::to_string(testPort());
}

// The same for the operator-panel instance beside it: the next three.
inline std::string opSimTestPortArgument()
{
    return "-hvkport=" + std::to_string(testPort(3));
}

// Each text comes after the one before it; answers the position after the
// last.
inline std::size_t expectHelvikOrder(ChildProgram& program, const std::vector<std::string>& texts,
                                     std::size_t from = 0)
{
    for (const std::string& text : texts) {
        const std::size_t at = program.waitFor(text, from);
        EXPECT_NE(std::string::npos, at) << "missing \"" << text << "\" after position " << from << " in\n"
                                         << program.output().substr(from > 4000 ? from - 4000 : 0);
        if (at == std::string::npos) {
            return at;
        }
        from = at + text.size();
    }
    return from;
}

inline void endHelvikTestProgram(ChildProgram& program, int signal)
{
    program.signal(signal);
    EXPECT_EQ(0, program.waitForExit());
    EXPECT_NE(std::string::npos, program.output().find("Program ended by signal " + std::to_string(signal)));
}

// Helvik (the program given) with the rig's SYSCONF.TXT as the net master,
// and the peer playing App, on a bus of their own, each in a folder of its
// own.
struct HelvikBesideAppPeer {
    HelvikBesideAppPeer() { helvikFolder.addRigConfiguration("Helvik"); }
    // Starts Helvik until it is the net master, then the peer.
    void start(const char* program)
    {
        helvik = std::make_unique<ChildProgram>(program, std::vector<std::string>{helvikTestPortArgument()},
                                                helvikFolder.path, environment);
        ASSERT_NE(std::string::npos, helvik->waitFor("I'm the net master"));
        peer = std::make_unique<ChildProgram>(KALDER_APP_BUS_PEER, std::vector<std::string>{}, peerFolder.path,
                                              environment);
    }
    void end()
    {
        endHelvikTestProgram(*helvik, SIGTERM);
        endHelvikTestProgram(*peer, SIGINT);
    }

    HelvikTestFolder bus;
    HelvikTestFolder helvikFolder;
    HelvikTestFolder peerFolder;
    const std::vector<std::pair<std::string, std::string>> environment = helvikBusOf(bus);
    std::unique_ptr<ChildProgram> helvik;
    std::unique_ptr<ChildProgram> peer;
};

// Connects the raw bus peer to the net and starts it in the mode given
// ("print" or "quiet"); its handle, or empty when it did not connect.
inline std::string connectRawPeer(ChildProgram& raw, const std::string& net, const std::string& mode)
{
    raw.type("connect " + net + "\n");
    const std::size_t at = raw.waitFor("handle ");
    if (at == std::string::npos) {
        return std::string();
    }
    const std::string handle = raw.output().substr(at + 7, raw.output().find('\n', at) - at - 7);
    raw.type("init " + handle + " " + mode + "\n");
    return raw.waitFor("init 1") == std::string::npos ? std::string() : handle;
}

#endif
