// trevo_peer: a process on the bus for the tests, driven by lines on stdin.
//
// It loads libTrevo.so from its own folder with dlopen, as the programs do,
// and answers every command with one line on stdout:
//   connect <name>                    -> handle <h>
//   init <h> print|echo|answer|hold|quiet|none -> init <ok>
//   count <h>                         -> count <frames received quietly>
//   send <h> <id> <len> <hex bytes>   -> sent <result>
//   burst <h> <id> <count>            -> sent <failures>
//   drops <h>                         -> drops <n>
//   disconnect <h>                    -> disconnected <result>
//   release                           -> released     (lets a held callback go)
//   lock-connect | lock-net <slot>    -> locked       (holds a bus mutex, to be killed)
//   lock-table                        -> locked       (holds the file lock of the net table, to be killed)
//   connect-starved <name>            -> handle <h>   (connects with every file descriptor taken)
// Received frames are printed as "rx <h> <id> <len> <hex bytes>"; an echoing
// connection sends every frame back with the identifier plus one. An
// answering one answers the frames of odd identifiers alone, so, without
// printing them, and counts them: two answering peers do not answer each
// other.
#include "NetBlock.h"
#include "NetTable.h"
#include "ObjectNames.h"
#include "RobustMutex.h"

#include <trevo/Trevo.h>

#include "ZelGeneralTest/PeerCommands.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

struct Api {
    TrevoConnectFn connect = nullptr;
    TrevoDisconnectFn disconnect = nullptr;
    TrevoInitFn init = nullptr;
    TrevoSendFn send = nullptr;
    TrevoGetDropCountFn drops = nullptr;
};

Api api;
std::mutex outputMutex;
std::mutex holdMutex;
std::condition_variable holdChanged;
bool released = false;

enum class Mode { Print, Echo, Answer, Hold, Quiet };

struct Receiver {
    TrevoHandle handle;
    Mode mode;
    std::atomic<unsigned> count {0};
};

// Never destroyed: receiver threads may still use their entries at exit.
auto& receivers = *new std::map<TrevoHandle, Receiver>();

void say(const std::string& line)
{
    std::lock_guard<std::mutex> lock(outputMutex);
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

std::string hex(const std::uint8_t* bytes, unsigned count)
{
    std::string text;
    char two[3];
    for (unsigned i = 0; i < count; ++i) {
        std::snprintf(two, sizeof two, "%02x", bytes[i]);
        text += two;
    }
    return text.empty() ? "-" : text;
}

void onFrame(const TrevoFrame* frame, void* clientData)
{
    auto* receiver = static_cast<Receiver*>(clientData);
    if (receiver->mode == Mode::Quiet) {
        ++receiver->count;
        return;
    }
    if (receiver->mode == Mode::Answer) {
        ++receiver->count;
        if (frame->id % 2 == 1) {
            TrevoFrame answer = *frame;
            answer.id = frame->id + 1;
            api.send(receiver->handle, &answer);
        }
        return;
    }
    std::ostringstream line;
    line << "rx " << receiver->handle << " " << frame->id << " " << frame->length << " "
         << hex(frame->data, frame->length);
    say(line.str());
    if (receiver->mode == Mode::Echo) {
        TrevoFrame echo = *frame;
        echo.id = frame->id + 1;
        api.send(receiver->handle, &echo);
    } else if (receiver->mode == Mode::Hold) {
        std::unique_lock<std::mutex> lock(holdMutex);
        holdChanged.wait(lock, [] { return released; });
    }
}

void onError(int32_t code)
{
    say("error " + std::to_string(code));
}

std::string ownFolder()
{
    char path[4096];
    ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return ".";
    }
    std::string text(path, static_cast<std::size_t>(length));
    return text.substr(0, text.rfind('/'));
}

bool loadLibrary()
{
    void* library = ::dlopen((ownFolder() + "/libTrevo.so").c_str(), RTLD_NOW);
    if (library == nullptr) {
        return false;
    }
    api.connect = reinterpret_cast<TrevoConnectFn>(::dlsym(library, "TrevoConnect"));
    api.disconnect = reinterpret_cast<TrevoDisconnectFn>(::dlsym(library, "TrevoDisconnect"));
    api.init = reinterpret_cast<TrevoInitFn>(::dlsym(library, "TrevoInit"));
    api.send = reinterpret_cast<TrevoSendFn>(::dlsym(library, "TrevoSend"));
    api.drops = reinterpret_cast<TrevoGetDropCountFn>(::dlsym(library, "TrevoGetDropCount"));
    return api.connect && api.disconnect && api.init && api.send && api.drops;
}

TrevoFrame parseFrame(std::istringstream& in)
{
    TrevoFrame frame {};
    unsigned length = 0;
    std::string bytes;
    in >> frame.id >> length >> bytes;
    frame.length = static_cast<std::uint16_t>(length);
    for (std::size_t i = 0; i + 1 < bytes.size() && i / 2 < TREVO_MAX_DATA; i += 2) {
        frame.data[i / 2] = static_cast<std::uint8_t>(std::stoul(bytes.substr(i, 2), nullptr, 16));
    }
    return frame;
}

// Holds a mutex of the bus for ever: the tests kill the process meanwhile.
void holdForever(pthread_mutex_t* mutex)
{
    trevo::RobustLock lock(mutex, std::chrono::milliseconds(5000));
    say(lock.held() ? "locked" : "lock-failed");
    while (true) {
        ::pause();
    }
}

// Holds the file lock that guards the making of the net table, for ever.
void holdTableLock()
{
    std::string name = trevo::ObjectNames::fromEnvironment().netTable();
    int fd = ::shm_open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    say(fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? "locked" : "lock-failed");
    while (true) {
        ::pause();
    }
}

int highestDescriptor()
{
    int highest = 2;
    DIR* folder = ::opendir("/proc/self/fd");
    if (folder == nullptr) {
        return highest;
    }
    while (const dirent* entry = ::readdir(folder)) {
        highest = std::max(highest, std::atoi(entry->d_name));
    }
    ::closedir(folder);
    return highest;
}

// Connects while the process has no file descriptor left, then gives the
// descriptors back.
TrevoHandle connectStarved(const std::string& name)
{
    rlimit saved {};
    ::getrlimit(RLIMIT_NOFILE, &saved);
    rlimit tight = saved;
    tight.rlim_cur = static_cast<rlim_t>(highestDescriptor() + 1);
    std::vector<int> taken;
    taken.reserve(4096);
    ::setrlimit(RLIMIT_NOFILE, &tight);
    for (int fd; taken.size() < taken.capacity() && (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
        taken.push_back(fd);
    }
    TrevoHandle handle = api.connect(name.c_str());
    for (int fd : taken) {
        ::close(fd);
    }
    ::setrlimit(RLIMIT_NOFILE, &saved);
    return handle;
}

void run(const std::string& command, std::istringstream& in)
{
    TrevoHandle handle = 0;
    if (command == "connect") {
        std::string name;
        in >> name;
        say("handle " + std::to_string(api.connect(name.c_str())));
    } else if (command == "init") {
        std::string mode;
        in >> handle >> mode;
        Receiver* receiver = &receivers[handle];
        receiver->handle = handle;
        receiver->mode = mode == "echo" ? Mode::Echo
            : mode == "answer"          ? Mode::Answer
            : mode == "hold"            ? Mode::Hold
            : mode == "quiet"           ? Mode::Quiet
                                        : Mode::Print;
        int32_t ok = 0;
        api.init(handle, 125, 255, 255, mode == "none" ? nullptr : onFrame, receiver, onError, &ok);
        say("init " + std::to_string(ok));
    } else if (command == "send") {
        in >> handle;
        TrevoFrame frame = parseFrame(in);
        say("sent " + std::to_string(api.send(handle, &frame)));
    } else if (command == "burst") {
        std::uint32_t id = 0;
        unsigned count = 0;
        in >> handle >> id >> count;
        unsigned failures = 0;
        for (unsigned i = 0; i < count; ++i) {
            TrevoFrame frame {};
            frame.id = id;
            frame.length = 4;
            std::memcpy(frame.data, &i, 4);
            failures += api.send(handle, &frame) != 0 ? 1 : 0;
        }
        say("sent " + std::to_string(failures));
    } else if (command == "count") {
        in >> handle;
        say("count " + std::to_string(receivers[handle].count.load()));
    } else if (command == "drops") {
        in >> handle;
        say("drops " + std::to_string(api.drops(handle)));
    } else if (command == "disconnect") {
        in >> handle;
        say("disconnected " + std::to_string(api.disconnect(handle)));
    } else if (command == "release") {
        {
            std::lock_guard<std::mutex> lock(holdMutex);
            released = true;
        }
        holdChanged.notify_all();
        say("released");
    } else if (command == "connect-starved") {
        std::string name;
        in >> name;
        say("handle " + std::to_string(connectStarved(name)));
    } else if (command == "lock-table") {
        holdTableLock();
    } else if (command == "lock-connect") {
        auto table = trevo::NetTable::open(trevo::ObjectNames::fromEnvironment());
        holdForever(table->connectMutex());
    } else if (command == "lock-net") {
        int slot = 0;
        in >> slot;
        auto block = trevo::NetBlock::openExisting(trevo::ObjectNames::fromEnvironment(), slot);
        holdForever(&block->layout().mutex);
    } else {
        say("unknown " + command);
    }
}

}  // namespace

int main()
{
    if (!loadLibrary()) {
        say("no-library");
        return 1;
    }
    say("ready");
    peerlines::takeCommands(run);
    return 0;
}
