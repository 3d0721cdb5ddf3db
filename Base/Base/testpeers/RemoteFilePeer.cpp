// remotefile_peer: the program of the remote file tests over the network.
// Started in a folder of its own as
//     remotefile_peer <module> -port=<base port> -modules=<m>,<m>...
// it runs the database start's log, event registry, network and remote
// file steps with the network on, so that it serves its disks to the other
// modules of the list and reaches theirs. After "ready <module> <disk
// folder>" the test drives it over standard input, one command a line;
// names are on disk 2 (Slot1) as the serving node sees them:
//     copyto <module> <local> <remote>     "copyto 1|0"
//     copyfrom <module> <remote> <local>   "copyfrom 1|0"
//     multicopy <local> <remote> <m>,<m>.. "multicopy 1|0"
//     size <module> <name>                 "size <bytes>"
//     erase <module> <name>                "erase 1|0"
//     mkdir <module> <directory>           "mkdir 1|0" (with its parents)
//     settime <module> <name> <seconds>    "settime 1|0" (last write)
//     gettime <module> <name>              "gettime 1|0 <seconds>"
//     open <module> <name> <mode>          "open <handle> <ms>" or
//                                          "open timeout <ms>"
//     read <handle> <bytes>                "read <bytes read> <ms>"
//     write <handle> <text>                "write <bytes written>"
//     close <handle>                       "close <handle>"
//     parallel <module> <name>..           one thread a name, each asking
//                                          the size of its file 20 times:
//                                          "parallel <size>,<size>.." (the
//                                          first answer of each thread)
//                                          and "parallel mixed" when any
//                                          thread got an answer not its own
//     lines <module> <name>                the text lines of the file read
//                                          through a remote file: "lines
//                                          <length>,<length>.."
//     export <module> <folder> <name> <text>
//                                          a log's export: a RAM-disk file
//                                          with the text copied into the
//                                          folder on the module: "export
//                                          1|0"
//     served                               "served <files open here for
//                                          other nodes>"
//     exit
// Seconds are since 1970 in UTC. It ends without tearing its contexts down,
// as the control program does.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Base/logfileservice/LogExportCopy.h"
#include "Hw/OshApplicationFolders.h"
#include "Hw/os_shell_tasks.h"
#include "NetworkedPeer.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelSystemTime.h"
#include "ZelGeneral/can/FrameworkHooks.h"
#include "ZelGeneral/remotefile/LocalDiskFile.h"
#include "ZelGeneral/remotefile/RemoteFileFactory.h"
#include "ZelGeneral/remotefile/RemoteFileHandlerProvider.h"
#include "ZelGeneral/remotefile/RemoteFileLoad.h"
#include "ZelGeneral/remotefile/ZelRemoteFileInfo.h"

namespace {

using zel::remotefile::RemoteFileHandlerProvider;

using peerlines::moduleList;
using peerlines::say;

ZelFileInfo dataFile(const std::string& name)
{
    return ZelFileInfo(FILE_TYPE_DISK, DISK_SLOT1, ZelString(name.c_str()), FORMAT_STANDARD, false);
}

ZelSystemTime utcTime(std::time_t seconds)
{
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return ZelSystemTime(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min,
                         parts.tm_sec);
}

long long utcSeconds(const ZelSystemTime& time)
{
    if (time.isEmpty()) {
        return 0;
    }
    std::tm parts{};
    parts.tm_year = time.year - 1900;
    parts.tm_mon = time.month - 1;
    parts.tm_mday = time.day;
    parts.tm_hour = time.hour;
    parts.tm_min = time.minute;
    parts.tm_sec = time.second;
    return static_cast<long long>(timegm(&parts));
}

long long msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

std::string flag(bool on) { return on ? "1" : "0"; }

// Each thread asks the size of its own file; the sizes differ, so a reply
// handed to the wrong caller shows.
std::string parallelSizes(long module, const std::vector<std::string>& names)
{
    zel::remotefile::IRemoteFile* files = RemoteFileHandlerProvider::instance()->getRemoteFile();
    std::vector<long> first(names.size(), -1);
    std::vector<bool> mixed(names.size(), false);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < names.size(); ++i) {
        threads.emplace_back([&, i] {
            for (int round = 0; round < 20; ++round) {
                const long size = files->getFileSize(dataFile(names[i]), module);
                if (round == 0) {
                    first[i] = size;
                } else if (size != first[i]) {
                    mixed[i] = true;
                }
            }
        });
    }
    std::string sizes;
    bool anyMixed = false;
    for (std::size_t i = 0; i < threads.size(); ++i) {
        threads[i].join();
        sizes += (i == 0 ? "" : ",") + std::to_string(first[i]);
        anyMixed = anyMixed || mixed[i];
    }
    return anyMixed ? "parallel mixed" : "parallel " + sizes;
}

void runCommand(const std::string& command, std::istringstream& in)
{
    RemoteFileHandlerProvider* provider = RemoteFileHandlerProvider::instance();
    zel::remotefile::IRemoteFile* files = provider->getRemoteFile();
    zel::remotefile::RemoteFileFactory factory(provider);
    zel::remotefile::RemoteFileLoad load(&factory, false);
    long module = 0;
    std::string first;
    std::string second;
    if (command == "copyto") {
        in >> module >> first >> second;
        say("copyto " + flag(load.copyToRemote(dataFile(first), module, dataFile(second), nullptr)));
    } else if (command == "copyfrom") {
        in >> module >> first >> second;
        say("copyfrom " + flag(load.copyFromRemote(dataFile(second), module, dataFile(first), nullptr)));
    } else if (command == "multicopy") {
        std::string modules;
        in >> first >> second >> modules;
        ZelList<long> targets;
        for (std::int32_t target : moduleList(modules)) {
            targets.addTail(target);
        }
        say("multicopy " + flag(provider->getMultiCopy()->copy(dataFile(first), targets, dataFile(second), false,
                                                               nullptr)));
    } else if (command == "size") {
        in >> module >> first;
        say("size " + std::to_string(files->getFileSize(dataFile(first), module)));
    } else if (command == "erase") {
        in >> module >> first;
        say("erase " + flag(files->erase(dataFile(first), module)));
    } else if (command == "mkdir") {
        in >> module >> first;
        say("mkdir " + flag(files->dirCreate(dataFile(first), true, module)));
    } else if (command == "settime") {
        long long seconds = 0;
        in >> module >> first >> seconds;
        ZelSystemTime written = utcTime(static_cast<std::time_t>(seconds));
        say("settime " + flag(files->setFileTime(dataFile(first), module, nullptr, nullptr, &written)));
    } else if (command == "gettime") {
        in >> module >> first;
        ZelSystemTime times[3];
        const bool got = files->getFileTime(dataFile(first), module, &times[0], &times[1], &times[2]);
        say("gettime " + flag(got) + " " + std::to_string(utcSeconds(times[2])));
    } else if (command == "open") {
        unsigned mode = 5;
        in >> module >> first >> mode;
        const auto start = std::chrono::steady_clock::now();
        try {
            const int handle = files->open(dataFile(first), mode, module);
            say("open " + std::to_string(handle) + " " + std::to_string(msSince(start)));
        } catch (const zel::exception::RequestTimeoutException&) {
            say("open timeout " + std::to_string(msSince(start)));
        }
    } else if (command == "read") {
        int handle = 0;
        int wanted = 0;
        in >> handle >> wanted;
        std::vector<char> buffer(static_cast<std::size_t>(wanted > 0 ? wanted : 1));
        const auto start = std::chrono::steady_clock::now();
        const int count = files->read(handle, buffer.data(), wanted);
        say("read " + std::to_string(count) + " " + std::to_string(msSince(start)));
    } else if (command == "write") {
        int handle = 0;
        in >> handle >> first;
        say("write " + std::to_string(files->write(handle, first.data(), static_cast<int>(first.size()))));
    } else if (command == "close") {
        int handle = 0;
        in >> handle;
        files->close(handle);
        say("close " + std::to_string(handle));
    } else if (command == "parallel") {
        std::vector<std::string> names;
        in >> module;
        while (in >> first) {
            names.push_back(first);
        }
        say(parallelSizes(module, names));
    } else if (command == "lines") {
        in >> module >> first;
        std::shared_ptr<ZelFile> file = factory.createFile(dataFile(first), module);
        std::string lengths;
        if (file->open(ZelText::TextRead)) {
            ZelString text;
            while (file->readLine(text, false)) {
                lengths += (lengths.empty() ? "" : ",") + std::to_string(text.getLength());
            }
            file->close();
        }
        say("lines " + lengths);
    } else if (command == "export") {
        std::string text;
        in >> module >> first >> second >> text;
        std::shared_ptr<ZelFile> local = zel::logfileservice::makeLocalExportFile(second);
        if (local->open(ZelText::BinaryWrite)) {
            local->write(text.data(), 1, static_cast<std::int32_t>(text.size()));
            local->close();
        }
        const zel::remotefile::ZelRemoteFileInfo destination(static_cast<std::int32_t>(module), first, DISK_SLOT1,
                                                             FILE_TYPE_DISK);
        say("export " + flag(zel::logfileservice::copyToDestination(
                            *local, destination, zel::logfileservice::joinExportPath(first, second))));
    } else if (command == "served") {
        say("served " + std::to_string(provider->getLocalFiles()->getOpenCount()));
    } else {
        say("unknown " + command);
    }
}

} // namespace

int main(int argc, char** argv)
{
    installFrameworkHooks();
    peerlines::startNetworkedPeer(argc, argv, "RemoteFilePeer", false);
    OSH_start();
    peerlines::serveCommands([&](const std::string& command, std::istringstream& in) { runCommand(command, in); });
    std::fflush(stdout);
    std::_Exit(0);
}
