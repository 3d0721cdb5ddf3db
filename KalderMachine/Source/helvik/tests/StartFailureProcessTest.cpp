// A program whose start fails on a full disk or a full /dev/shm ends through
// its one end: it says why, ends with a status that is not zero and leaves
// nothing in /dev/shm (no lock file, no bus object). Each program runs in a
// mount namespace of its own, with a small tmpfs of its own on /dev/shm and,
// for the full disk, on its working folder; the shell around it lists what
// is left in that /dev/shm once the program has ended.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HelvikProcessTools.h"

namespace {

constexpr int kNoMountNamespace = 77;
const char kLeftMark[] = "left in /dev/shm: [";

// The program with its arguments, under `unshare -m` and the tmpfs sizes
// given (an empty disk size keeps the working folder as it is).
std::vector<std::string> inSmallFileSystems(const std::string& shmSize, const std::string& diskSize,
                                            const std::string& program, const std::vector<std::string>& arguments)
{
    std::string script = "mount -t tmpfs -o size=" + shmSize + " tmpfs /dev/shm || exit 77; ";
    if (!diskSize.empty()) {
        // The folder's files (the rig's configuration) go onto the tmpfs.
        script += "kept=$(mktemp -d) && cp -a . \"$kept\" || exit 77; mount -t tmpfs -o size=" + diskSize +
            " tmpfs \"$PWD\" || exit 77; cd \"$PWD\" && cp -a \"$kept\"/. . && rm -rf \"$kept\" || exit 77; ";
    }
    script +=
        "\"$@\"; status=$?; echo \"" + std::string(kLeftMark) + "$(ls -A /dev/shm | tr '\\n' ' ')]\"; exit $status";
    std::vector<std::string> line = {"-m", "--propagation", "private", "sh", "-c", script, "start-failure", program};
    line.insert(line.end(), arguments.begin(), arguments.end());
    return line;
}

// What is left in /dev/shm, as the shell listed it.
std::string leftInShm(const ChildProgram& program)
{
    const std::string output = program.output();
    const std::size_t at = output.rfind(kLeftMark);
    if (at == std::string::npos) {
        return "(no listing)";
    }
    const std::size_t from = at + sizeof kLeftMark - 1;
    return output.substr(from, output.find(']', from) - from);
}

TEST(StartFailureProcessTest, AFailedStartSaysWhyEndsWithOneAndLeavesNothingInDevShm)
{
    struct Case {
        const char* what;
        const char* program;
        std::vector<std::string> arguments;
        const char* shmSize;
        const char* diskSize;
        const char* said;
    };
    const Case cases[] = {
        {"App on a full disk",
         KALDER_APP_PROGRAM,
         {"0", appEvrBindArgument()},
         "4m",
         "256k",
         "There is no room for the NV-RAM file NVSRAM"},
        {"Helvik, the net master, on a full disk",
         KALDER_HELVIK_PROGRAM,
         {helvikTestPortArgument()},
         "4m",
         "256k",
         "There is no room for the NV-RAM file NVSRAM"},
        // Room for the lock file, none for the bus's objects.
        {"Helvik, the net master, on a full /dev/shm",
         KALDER_HELVIK_PROGRAM,
         {helvikTestPortArgument()},
         "8k",
         "",
         "Unable to connect to net = "},
    };
    for (const Case& c : cases) {
        HelvikTestFolder bus;
        HelvikTestFolder folder;
        folder.addRigConfiguration("Helvik");
        ChildProgram program("/usr/bin/unshare", inSmallFileSystems(c.shmSize, c.diskSize, c.program, c.arguments),
                             folder.path, helvikBusOf(bus));
        const int status = program.waitForExit();
        if (status == kNoMountNamespace) {
            GTEST_SKIP() << "no mount namespace with a tmpfs of its own can be made here";
        }
        EXPECT_EQ(1, status) << c.what << "\n" << program.output();
        EXPECT_NE(std::string::npos, program.output().find(c.said)) << c.what << "\n" << program.output();
        EXPECT_EQ("", leftInShm(program)) << c.what << "\n" << program.output();
        // Nothing made before the failure fails a check (the net master
        // starts alone here, without App).
        EXPECT_EQ(std::string::npos, program.output().find("ASSERT")) << c.what << "\n" << program.output();
    }
}

} // namespace
