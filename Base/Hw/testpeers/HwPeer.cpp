// hw_peer: a second program for the tests of the CAN net, the serial lines
// and the library loading, driven by lines on stdin; every command is
// answered with one line on stdout:
//   can <net> <number>      -> can <handle>   (joins the net; a failure ends the program)
//   can-absent <net>        -> (joins through a library that is not there: ends the program)
//   console                 -> console on   (lines go to the console, whose task stays held)
//   send <id> <hex bytes>   -> sent ok
//   burst <id> <count> <first> -> sent ok     (frames of 4 bytes: the sequence numbers from first on)
//   serial <line>           -> serial <open>  (19200 baud, no parity, stop-bit code 1, 8 bits)
//   serial-nothreads <line> -> serial-nothreads <open> <descriptors left over> <open>
//                              (first while the program may start no thread, then as serial;
//                              run as nobody from then on when started as the superuser)
//   write <hex bytes>       -> written ok
//   read <count> <ms>       -> read <n> <hex bytes>
//   load <file name>        -> loaded <0|1>
//   exit
// Received frames are printed as "rx <id> <length> <hex bytes>".
#include "Hw/DDCanNet.h"
#include "Hw/DDSCom.h"
#include "Hw/PellanBinding.h"
#include "Hw/PrintList.h"
#include "Hw/ProgramLibrary.h"
#include "HwTest/CanFrames.h"

#include <dirent.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::mutex outputMutex;

void say(const std::string& line)
{
    std::lock_guard<std::mutex> lock(outputMutex);
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

std::string hex(const std::uint8_t* bytes, std::size_t count)
{
    std::string text;
    char two[3];
    for (std::size_t i = 0; i < count; ++i) {
        std::snprintf(two, sizeof two, "%02x", bytes[i]);
        text += two;
    }
    return text.empty() ? "-" : text;
}

std::vector<std::uint8_t> bytesOf(const std::string& text)
{
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(text.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

void printFrames(DDCanNet* net)
{
    for (;;) {
        DDCanFrame frame{};
        net->receive(frame);
        say("rx " + std::to_string(frame.id) + " " + std::to_string(frame.length) + " " +
            hex(frame.data, std::min<std::size_t>(frame.length, sizeof frame.data)));
    }
}

DDCanNet* net = nullptr;
DDSCom* line = nullptr;

// The number of open file descriptors; -1 when they cannot be listed.
int openDescriptors()
{
    DIR* folder = ::opendir("/proc/self/fd");
    if (folder == nullptr) {
        return -1;
    }
    int count = 0;
    while (const dirent* entry = ::readdir(folder)) {
        count += entry->d_name[0] != '.' ? 1 : 0;
    }
    ::closedir(folder);
    return count;
}

// Opens the line first while the program may start no thread (no relay for
// the port), then with threads allowed again.
std::string openWithoutThreads(std::int32_t index)
{
    // The connection file is read while the program is still its own user.
    PellanBinding::instance().initialize("RS232Connections.xml");
    // The superuser starts threads beyond any limit.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
        return "no-user";
    }
    rlimit allowed{};
    ::getrlimit(RLIMIT_NPROC, &allowed);
    rlimit none = allowed;
    none.rlim_cur = 0;
    const int before = openDescriptors();
    ::setrlimit(RLIMIT_NPROC, &none);
    bool first = false;
    {
        DDSCom attempt(index, 19200, 0, 1, 8);
        first = attempt.isOpen();
    }
    ::setrlimit(RLIMIT_NPROC, &allowed);
    const int after = openDescriptors();
    line = new DDSCom(index, 19200, 0, 1, 8);
    return std::to_string(first ? 1 : 0) + " " + std::to_string(before < 0 || after < 0 ? -1 : after - before) + " " +
           std::to_string(line->isOpen() ? 1 : 0);
}

void run(const std::string& command, std::istringstream& in)
{
    const DDCanConfiguration configuration{{3, 9, 4, 3}};
    if (command == "can") {
        std::string name;
        unsigned number = 0;
        in >> name >> number;
        net = new DDCanNet(name.c_str(), static_cast<std::uint16_t>(number), "", configuration);
        std::thread(printFrames, net).detach();
        say("can " + std::to_string(net->handle()));
    } else if (command == "can-absent") {
        std::string name;
        in >> name;
        static TrevoBinding absent("libTrevoAbsent.so");
        new DDCanNet(name.c_str(), 0, "", configuration, absent);
        say("can-absent survived");
    } else if (command == "console") {
        // As a program's start does before the OS shell releases its tasks.
        startConsoleOutput(0);
        say("console on");
    } else if (command == "send" && net != nullptr) {
        std::uint32_t id = 0;
        std::string bytes;
        in >> id >> bytes;
        net->send(hwtest::canFrameOf(id, bytesOf(bytes == "-" ? "" : bytes)));
        say("sent ok");
    } else if (command == "burst" && net != nullptr) {
        std::uint32_t id = 0;
        std::uint32_t count = 0;
        std::uint32_t first = 0;
        in >> id >> count >> first;
        for (std::uint32_t i = first; i < first + count; ++i) {
            const std::vector<std::uint8_t> sequence{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8),
                                                     static_cast<std::uint8_t>(i >> 16),
                                                     static_cast<std::uint8_t>(i >> 24)};
            net->send(hwtest::canFrameOf(id, sequence));
        }
        say("sent ok");
    } else if (command == "serial") {
        std::int32_t index = 0;
        in >> index;
        line = new DDSCom(index, 19200, 0, 1, 8);
        say("serial " + std::to_string(line->isOpen() ? 1 : 0));
    } else if (command == "serial-nothreads") {
        std::int32_t index = 0;
        in >> index;
        say("serial-nothreads " + openWithoutThreads(index));
    } else if (command == "write" && line != nullptr) {
        std::string bytes;
        in >> bytes;
        const std::vector<std::uint8_t> data = bytesOf(bytes);
        line->write(data.data(), static_cast<std::int32_t>(data.size()));
        say("written ok");
    } else if (command == "read" && line != nullptr) {
        std::int32_t count = 0;
        std::uint32_t milliseconds = 0;
        in >> count >> milliseconds;
        std::vector<std::uint8_t> data(static_cast<std::size_t>(std::max(count, 0)));
        const std::int32_t got = line->readTimeout(data.data(), count, milliseconds);
        say("read " + std::to_string(got) + " " + hex(data.data(), got > 0 ? static_cast<std::size_t>(got) : 0));
    } else if (command == "load") {
        std::string name;
        in >> name;
        say(std::string("loaded ") + (ProgramLibrary::load(name.c_str()) != nullptr ? "1" : "0"));
    } else {
        say("unknown " + command);
    }
}

} // namespace

int main()
{
    say("ready");
    std::string text;
    while (std::getline(std::cin, text)) {
        std::istringstream in(text);
        std::string command;
        in >> command;
        if (command == "exit") {
            break;
        }
        run(command, in);
    }
    // The frame printer waits in the mailbox for ever: end without running
    // the static destructors under it.
    std::fflush(nullptr);
    std::_Exit(0);
}
