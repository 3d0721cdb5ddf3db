// A peer program on a node of its own for the network tests of the remote
// files and the log-file service: its folder, the running program and the
// Slot1 disk it names in its ready line "ready <module> <disk folder>" (a
// relative folder lies in the node's folder); the nodes' base port, the test
// process's own.
#ifndef BASE_TESTS_REMOTEFILE_SLOTDISKPEER_H
#define BASE_TESTS_REMOTEFILE_SLOTDISKPEER_H

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ZelBasicTest/TempFolder.h"
#include "ZelBasicTest/TestPorts.h"
#include "ZelGeneralTest/PeerProcess.h"

namespace peertest {

struct SlotDiskPeer {
    SlotDiskPeer(const std::string& program, const std::vector<std::string>& arguments)
        : process(arguments, folder.path(), program)
    {
        std::string rest = process.endPoint();
        std::replace(rest.begin(), rest.end(), '\\', '/');
        const std::filesystem::path disk(rest.substr(rest.find(' ') + 1));
        slotDisk = disk.is_absolute() ? disk : std::filesystem::path(folder.path()) / disk;
    }

    TempFolder folder;
    PeerProcess process;
    std::filesystem::path slotDisk;
};

// The network tests' three nodes, modules 0, 1 and 2.
constexpr const char* kModulesOption = "-modules=0,1,2";

// "-port=" with the base port of the test process's own.
inline std::string ownPortOption()
{
    return "-port=" + std::to_string(testPort());
}

inline std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace peertest

#endif
