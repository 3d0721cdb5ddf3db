// Test helpers for the run of the real App beside the real Helvik: App's
// configuration files in its working folder, both programs on one bus and
// one set of serial lines of their own, what a failed run shows of its
// programs, the test process's own loopback address for App's
// event-recorder servers, a TCP line to a server on the loopback, a peer
// on the main net, and App's console items.
#ifndef HELVIK_TESTS_RIGRUNTOOLS_H
#define HELVIK_TESTS_RIGRUNTOOLS_H

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "HelvikProcessTools.h"
#include "ZelGeneralTest/ChildProgram.h"
#include "ZelGeneralTest/TestBusNode.h"

typedef std::vector<std::pair<std::string, std::string>> RigEnvironment;

// Both programs on one bus (TREVO_NAMESPACE) and one set of serial lines
// (PELLAN_NAMESPACE) of the test's own.
inline RigEnvironment rigEnvironmentOf(const HelvikTestFolder& folder)
{
    RigEnvironment environment = helvikBusOf(folder);
    environment.push_back({"PELLAN_NAMESPACE", environment.front().second});
    return environment;
}

// The main net "MAIN/0" in the bus namespace of the environment, which the
// test process's own bus connections use from then on.
inline const char* mainNetIn(const RigEnvironment& environment)
{
    ::setenv("TREVO_NAMESPACE", environment.front().second.c_str(), 1);
    return "MAIN/0";
}

// The last heartbeat on the main net of App (identifier 0x760) and of the
// net master (0x770), each with its program's start state, and when it
// came: whether a start that hangs has the master stuck, dead, deaf to App,
// or App's state overwritten.
class RigHeartbeats {
public:
    explicit RigHeartbeats(const RigEnvironment& environment)
        : m_node(std::filesystem::path(KALDER_TREVO_LIBRARY).filename().string(), mainNetIn(environment),
                 [this](const TrevoFrame& frame) { take(frame); })
    {
    }
    RigHeartbeats(const RigHeartbeats&) = delete;
    RigHeartbeats& operator=(const RigHeartbeats&) = delete;

    // "App's heartbeat (0x760): state 'G', 0.4 s ago; the master's (0x770): none".
    std::string describe() const
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return "App's heartbeat (0x760): " + describe(m_beats[0]) + "; the master's (0x770): " + describe(m_beats[1]);
    }

private:
    struct Beat {
        bool heard = false;
        std::uint8_t state = 0;
        std::chrono::steady_clock::time_point at;
    };

    static std::string describe(const Beat& beat)
    {
        if (!beat.heard) {
            return "none";
        }
        const double ago = std::chrono::duration<double>(std::chrono::steady_clock::now() - beat.at).count();
        char text[64];
        if (beat.state >= 'A' && beat.state <= 'Z') {
            std::snprintf(text, sizeof text, "state '%c', %.1f s ago", static_cast<char>(beat.state), ago);
        } else {
            std::snprintf(text, sizeof text, "state %d, %.1f s ago", static_cast<int>(beat.state), ago);
        }
        return text;
    }
    void take(const TrevoFrame& frame)
    {
        if ((frame.id != 0x760 && frame.id != 0x770) || frame.length < 1) {
            return;
        }
        std::lock_guard<std::mutex> guard(m_mutex);
        Beat& beat = m_beats[frame.id == 0x760 ? 0 : 1];
        beat.heard = true;
        beat.state = frame.data[0];
        beat.at = std::chrono::steady_clock::now();
    }

    mutable std::mutex m_mutex;
    Beat m_beats[2];
    TestBusNode m_node;
};

// What became of the program: "runs", "ended with status 3", "ended by
// signal 9 (Killed)"; the program stays to be collected by its helper.
inline std::string programState(const ChildProgram& program)
{
    if (program.pid() <= 0) {
        return "ended, its status read by the test";
    }
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(program.pid()), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
        return std::string("not known (") + std::strerror(errno) + ")";
    }
    if (info.si_pid == 0) {
        return "runs";
    }
    if (info.si_code == CLD_EXITED) {
        return "ended with status " + std::to_string(info.si_status);
    }
    return "ended by signal " + std::to_string(info.si_status) + " (" + ::strsignal(info.si_status) + ")" +
        (info.si_code == CLD_DUMPED ? ", core dumped" : "");
}

// The network namespace of the process ("net:[4026532008]"; the process
// "thread-self" is the calling thread), or empty once it has ended.
inline std::string networkNamespaceOf(const std::string& process)
{
    std::error_code error;
    const std::string link = std::filesystem::read_symlink("/proc/" + process + "/ns/net", error).string();
    return error ? std::string() : link;
}

// The programs of a test, each with the name its failure report gives it
// ("Helvik -OpSim", "Xvfb").
typedef std::vector<std::pair<std::string, const ChildProgram*>> NamedPrograms;

// Shows, when the test has failed, where the programs ran and what each of
// them is doing or did: the display and namespaces of the environment, and
// the last heartbeats of App and the master when given; for each program
// whether it runs or how it ended (its status, or the signal that ended
// it), its network namespace, the end of its console and, while it runs,
// its threads' call stacks. A start that hangs then names where, and one
// that ended says how and its last words. Programs not started (null) are
// passed over.
class ShowProgramsOnFailure {
public:
    ShowProgramsOnFailure(NamedPrograms programs, const RigEnvironment& environment,
                          const RigHeartbeats* heartbeats = nullptr)
        : m_programs(std::move(programs)),
          m_environment(environment),
          m_heartbeats(heartbeats)
    {
    }
    ~ShowProgramsOnFailure()
    {
        if (!::testing::Test::HasFailure()) {
            return;
        }
        std::string where = "the test's network namespace " + networkNamespaceOf("thread-self");
        for (const auto& entry : m_environment) {
            if (entry.first == "DISPLAY" || entry.first.find("_NAMESPACE") != std::string::npos) {
                where += "; " + entry.first + "=" + entry.second;
            }
        }
        std::printf("--- %s\n", where.c_str());
        if (m_heartbeats != nullptr) {
            std::printf("--- %s\n", m_heartbeats->describe().c_str());
        }
        for (const auto& named : m_programs) {
            const ChildProgram* program = named.second;
            if (program == nullptr) {
                continue;
            }
            const std::string state = programState(*program);
            const std::string space = networkNamespaceOf(std::to_string(program->pid()));
            const std::string spaceText = space.empty() ? std::string() : "; network namespace " + space;
            const std::string stacks = program->threadStacks();
            const std::string output = program->output();
            std::printf("--- %s, process %d: %s%s; the end of its console:\n%s\n--- its threads:\n%s\n",
                        named.first.c_str(), static_cast<int>(program->pid()), state.c_str(), spaceText.c_str(),
                        output.substr(output.size() > 3000 ? output.size() - 3000 : 0).c_str(),
                        stacks.empty() ? "none\n" : stacks.c_str());
        }
    }
    ShowProgramsOnFailure(const ShowProgramsOnFailure&) = delete;
    ShowProgramsOnFailure& operator=(const ShowProgramsOnFailure&) = delete;

private:
    NamedPrograms m_programs;
    RigEnvironment m_environment;
    const RigHeartbeats* m_heartbeats;
};

// Moves the calling thread (and the programs it starts from now on) into a
// network namespace of its own with its loopback up, so that the fixed ports
// App and Helvik keep beside the ones the tests give them are the test's
// alone. Where the system refuses it, the machine's loopback stays shared:
// the ports and address the test gives keep it apart, the fixed ones not.
inline void useOwnLoopback()
{
    if (::unshare(CLONE_NEWNET) != 0) {
        return;
    }
    const int probe = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (probe < 0) {
        return;
    }
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    if (::ioctl(probe, SIOCGIFFLAGS, &request) == 0) {
        request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP);
        ::ioctl(probe, SIOCSIFFLAGS, &request);
    }
    ::close(probe);
}

// The fixed ports of App's event-recorder servers, on the loopback address
// of the test process's own (appEvrBindArgument).
constexpr int kAppOtaPort = 4490;
constexpr int kAppEventPort = 4491;

// App's files as the run script lays them out: the string tables and the
// address file on disk 1 ("App1"), the signal log configuration and the
// operator file on disk 2 ("App1/Slot1").
inline void addAppConfiguration(const HelvikTestFolder& folder)
{
    namespace fs = std::filesystem;
    const fs::path config(KALDER_APP_CONFIG);
    fs::create_directories(folder.path + "/App1/Slot1");
    for (const char* name : {"ENG_TBL.TXT", "SWE_TBL.TXT", "quoraddress.txt"}) {
        fs::copy_file(config / name, folder.path + "/App1/" + name);
    }
    for (const char* name : {"SIGLOGCFG.TXT", "ID.XML"}) {
        fs::copy_file(config / name, folder.path + "/App1/Slot1/" + name);
    }
}

// The files below the folder whose names end with the suffix (any case),
// with their sizes.
inline std::vector<std::pair<std::string, std::uintmax_t>> filesEndingWith(const std::string& folder,
                                                                          const std::string& suffix)
{
    namespace fs = std::filesystem;
    std::vector<std::pair<std::string, std::uintmax_t>> found;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (!it->is_regular_file() || name.size() < suffix.size()) {
            continue;
        }
        bool same = true;
        for (std::size_t i = 0; i < suffix.size(); ++i) {
            same = same && std::tolower(static_cast<unsigned char>(name[name.size() - suffix.size() + i])) ==
                               std::tolower(static_cast<unsigned char>(suffix[i]));
        }
        if (same) {
            found.push_back({it->path().string(), fs::file_size(it->path(), error)});
        }
    }
    return found;
}

// A TCP connection to the port of a loopback address (127.0.0.1 unless
// given) with bounded reads.
class TcpLine {
public:
    explicit TcpLine(int port, const std::string& host = "127.0.0.1")
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        const bool known = ::inet_pton(AF_INET, host.c_str(), &address.sin_addr) == 1;
        if (m_socket >= 0 &&
            (!known || ::connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)) {
            ::close(m_socket);
            m_socket = -1;
        }
    }
    ~TcpLine()
    {
        if (m_socket >= 0) {
            ::close(m_socket);
        }
    }
    TcpLine(const TcpLine&) = delete;
    TcpLine& operator=(const TcpLine&) = delete;

    bool isConnected() const { return m_socket >= 0; }
    void send(const std::string& bytes) { (void)!::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    // Reads until the text holds the end mark after the start mark; the text
    // from the start mark to the end mark, or empty when it did not come in
    // time. What came before the start mark is dropped, what came after the
    // end mark kept for the next read.
    std::string readBetween(const std::string& start, const std::string& endMark,
                            std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            const std::size_t from = m_pending.find(start);
            const std::size_t to = from == std::string::npos ? from : m_pending.find(endMark, from + start.size());
            if (to != std::string::npos) {
                const std::string found = m_pending.substr(from, to + endMark.size() - from);
                m_pending.erase(0, to + endMark.size());
                return found;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                    std::chrono::steady_clock::now());
            if (left.count() <= 0 || !readSome(static_cast<int>(left.count()))) {
                return std::string();
            }
        }
    }
    // Every read so far and to come within the time, kept.
    void readFor(std::chrono::milliseconds span)
    {
        const auto deadline = std::chrono::steady_clock::now() + span;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                    std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                return;
            }
            readSome(static_cast<int>(left.count()));
        }
    }
    std::string& pending() { return m_pending; }

private:
    bool readSome(int milliseconds)
    {
        pollfd fd{m_socket, POLLIN, 0};
        if (::poll(&fd, 1, milliseconds) <= 0) {
            return false;
        }
        char buffer[8192];
        const ssize_t n = ::recv(m_socket, buffer, sizeof buffer, 0);
        if (n <= 0) {
            return false;
        }
        m_pending.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    int m_socket = -1;
    std::string m_pending;
};

// A module of its own on the main net "MAIN/0" of the environment's bus,
// sending frames as another module of the bus does: at once, or after each
// SYNC (identifier 0x080) as a module's transmit PDOs follow it.
class MainNetPeer {
public:
    explicit MainNetPeer(const RigEnvironment& environment)
        : m_node(std::filesystem::path(KALDER_TREVO_LIBRARY).filename().string(), mainNetIn(environment),
                 [this](const TrevoFrame& frame) { take(frame); })
    {
    }
    ~MainNetPeer()
    {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        if (m_answering.joinable()) {
            m_answering.join();
        }
    }
    MainNetPeer(const MainNetPeer&) = delete;
    MainNetPeer& operator=(const MainNetPeer&) = delete;

    bool isConnected() const { return m_node.isConnected(); }
    void send(std::uint32_t id, const std::vector<std::uint8_t>& bytes) { m_node.send(id, bytes); }
    // From the next SYNC on, these frames follow every SYNC (in place of
    // the ones given before).
    void answerSync(const std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>>& frames)
    {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_answers = frames;
        }
        if (!m_answering.joinable()) {
            m_answering = std::thread([this] { answerEachSync(); });
        }
    }

private:
    static constexpr std::uint32_t kSync = 0x080;

    void take(const TrevoFrame& frame)
    {
        if (frame.id == kSync) {
            {
                std::lock_guard<std::mutex> guard(m_mutex);
                ++m_syncs;
            }
            m_wake.notify_all();
        }
    }
    // Sends the answers after each SYNC, off the bus's receiving thread.
    void answerEachSync()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        std::uint64_t answered = m_syncs;
        for (;;) {
            m_wake.wait(lock, [this, answered] { return m_stopping || m_syncs != answered; });
            if (m_stopping) {
                return;
            }
            answered = m_syncs;
            const auto frames = m_answers;
            lock.unlock();
            for (const auto& frame : frames) {
                send(frame.first, frame.second);
            }
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::uint64_t m_syncs = 0;
    bool m_stopping = false;
    std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> m_answers;
    std::thread m_answering;
    TestBusNode m_node;
};

// App's console: an item's value (element 0 of the own module) as the
// command GETDBVALUE prints it, or empty when no answer came.
inline std::string appItemValue(ChildProgram& app, const std::string& name)
{
    const std::string asked = "Db value (" + name + ") = ";
    const std::size_t from = app.output().size();
    app.type("\x11");
    app.type("GETDBVALUE " + name + " 0\r");
    const std::size_t line = app.waitFor(asked, from, std::chrono::seconds(3));
    const std::size_t end = line == std::string::npos ? line : app.waitFor("   [0]", line, std::chrono::seconds(3));
    if (end == std::string::npos) {
        return std::string();
    }
    return app.output().substr(line + asked.size(), end - line - asked.size());
}

// Writes the item through the console until it reads the value (a command
// typed while the console still starts is lost); the last answer.
inline std::string setAppItem(ChildProgram& app, const std::string& name, const std::string& value)
{
    std::string answer;
    for (int attempt = 0; attempt < 10 && answer != value; ++attempt) {
        app.type("\x11");
        app.type("SETDBVALUE " + name + " " + value + "\r");
        app.waitFor("Program ended by signal", 0, std::chrono::milliseconds(300));
        answer = appItemValue(app, name);
    }
    return answer;
}

// Asks until the item shows the value or the time is up; the last answer.
inline std::string waitForAppItem(ChildProgram& app, const std::string& name, const std::string& value,
                                  std::chrono::seconds limit = std::chrono::seconds(30))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::string answer = appItemValue(app, name);
    while (answer != value && std::chrono::steady_clock::now() < deadline) {
        app.waitFor("Program ended by signal", 0, std::chrono::milliseconds(200));
        answer = appItemValue(app, name);
    }
    return answer;
}

#endif
