/*
 * Starts a peer program with its stdin and stdout on two pipes and talks to it in lines. start
 * opens the pipes, spawns the peer and waits for its ready line; then tell writes commands, and
 * waitFor takes answers from the queue m_lines, which readMore fills from the raw bytes. m_pid is
 * positive only while there is a child to collect, and kill, waitForExit and the destructor rely
 * on that. runProgram stands apart: it gathers the output of a program until that ends, without a
 * time limit.
 */
#include "ZelGeneralTest/PeerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

extern char** environ;

namespace {

// The words as the argument vector of a spawn (they outlive it).
std::vector<char*> spawnArguments(std::vector<std::string>& words)
{
    // The pointers lead into the strings' own buffers, so the words must not be changed or added
    // to until the spawn is done.
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    return argv;
}

// The test's environment with the added variables in place of its own.
std::vector<std::string> spawnEnvironment(const PeerProcess::Environment& added)
{
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable(*entry);
        // Cut at the first '=': "A=b=c" has the name "A". An entry without '=' is a name as a
        // whole.
        const std::string name = variable.substr(0, variable.find('='));
        bool replaced = false;
        for (const auto& addedVariable : added) {
            replaced = replaced || addedVariable.first == name;
        }
        // An own entry left in front would hide the added one, as getenv commonly finds the first
        // entry of a name.
        if (!replaced) {
            variables.push_back(variable);
        }
    }
    for (const auto& [name, value] : added) {
        variables.push_back(name + "=" + value);
    }
    return variables;
}

} // namespace

PeerProcess::PeerProcess(const std::vector<std::string>& arguments, const std::string& workingDirectory,
                         const std::string& program, const Environment& environment)
{
    start(arguments, workingDirectory, program, environment);
}

void PeerProcess::start(const std::vector<std::string>& arguments, const std::string& workingDirectory,
                        const std::string& programName, const Environment& environment)
{
    // A peer that ended must not end the test through its closed stdin.
    ::signal(SIGPIPE, SIG_IGN);
    int toPeer[2];
    int fromPeer[2];
    // Close-on-exec leaves the peer only the copies made on 0 and 1. If it inherited the write end
    // of its own stdin, it would never see the end of input. A failure here returns with m_ready
    // still false, which is how the caller learns of it.
    if (::pipe2(toPeer, O_CLOEXEC) != 0) {
        return;
    }
    if (::pipe2(fromPeer, O_CLOEXEC) != 0) {
        ::close(toPeer[0]);
        ::close(toPeer[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toPeer[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromPeer[1], 1);
    if (!workingDirectory.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());
    }
    std::error_code unreadable;
    // Built from the folder of the running test program, so the change of working directory does
    // not alter which program is started.
    const std::string program =
        (std::filesystem::read_symlink("/proc/self/exe", unreadable).parent_path() / programName).string();
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = spawnArguments(words);
    std::vector<std::string> variables = spawnEnvironment(environment);
    std::vector<char*> envp = spawnArguments(variables);
    const int rc = ::posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(),
                                 environment.empty() ? environ : envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(toPeer[0]);
    ::close(fromPeer[1]);
    m_in = toPeer[1];
    m_out = fromPeer[0];
    if (rc != 0) {
        // A failed spawn may leave any value in the pid; -1 keeps the later calls from signalling
        // or waiting for a foreign process.
        m_pid = -1;
        return;
    }
    // "ready", or "ready" and the end point after a blank.
    const std::string ready = waitFor("ready");
    // The blank is part of the comparison: "ready 5000" gives the end point "5000", while
    // "readying" is not accepted. The empty string of a timed-out wait fails both tests.
    m_ready = ready == "ready" || ready.compare(0, 6, "ready ") == 0;
    if (m_ready) {
        m_endPoint = ready.substr(ready.size() > 6 ? 6 : ready.size());
    }
}

PeerProcess::~PeerProcess()
{
    // The wait needs no follow-up, because waitForExit kills and collects a peer that outlasts its
    // limit.
    if (m_pid > 0) {
        tell("exit");
        waitForExit();
    }
    if (m_in >= 0) {
        ::close(m_in);
    }
    if (m_out >= 0) {
        ::close(m_out);
    }
}

void PeerProcess::kill()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        // SIGKILL cannot be caught, so this wait without a limit is short. It also collects the
        // child, which would otherwise stay as a zombie.
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
    }
}

int PeerProcess::waitForExit(std::chrono::milliseconds limit)
{
    if (m_pid <= 0) {
        return -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    // With WNOHANG a result of 0 means that the child still runs, so it is asked again every 2 ms
    // until the deadline.
    while (::waitpid(m_pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill();
            return -1;
        }
        ::usleep(2000);
    }
    m_pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void PeerProcess::tell(const std::string& command)
{
    if (m_in < 0) {
        return;
    }
    const std::string text = command + "\n";
    std::size_t done = 0;
    // A pipe may take only part of the text, so the rest is offered again. With SIGPIPE ignored,
    // writing to an ended peer just fails here, and the caller notices it by the answer that does
    // not come.
    while (done < text.size()) {
        const ssize_t written = ::write(m_in, text.data() + done, text.size() - done);
        if (written <= 0) {
            return;
        }
        done += static_cast<std::size_t>(written);
    }
}

bool PeerProcess::readMore(std::chrono::steady_clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // The cast cuts off fractions, so less than 1 ms left counts as none. The test also keeps a
    // negative timeout from poll, which would wait without end.
    if (left.count() <= 0 || m_out < 0) {
        return false;
    }
    pollfd fd{m_out, POLLIN, 0};
    if (::poll(&fd, 1, static_cast<int>(left.count())) <= 0) {
        return false;
    }
    char buffer[4096];
    const ssize_t count = ::read(m_out, buffer, sizeof buffer);
    if (count <= 0) {
        return false;
    }
    m_partial.append(buffer, static_cast<std::size_t>(count));
    std::size_t end;
    // Only finished lines move to the queue: after "ok 1\nok" the line "ok 1" is queued and "ok"
    // stays in m_partial until its newline arrives.
    while ((end = m_partial.find('\n')) != std::string::npos) {
        m_lines.push_back(m_partial.substr(0, end));
        m_partial.erase(0, end + 1);
    }
    return true;
}

std::string PeerProcess::waitFor(const std::string& prefix, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Kept across the reads, so that each queued line is compared once. Lines that do not match
    // stay in the queue for a later wait, and the queue is searched before the first read, so a
    // line already there is found even with a limit of 0.
    std::size_t checked = 0;
    do {
        for (; checked < m_lines.size(); ++checked) {
            if (m_lines[checked].compare(0, prefix.size(), prefix) == 0) {
                std::string line = m_lines[checked];
                m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(checked));
                return line;
            }
        }
    } while (readMore(deadline));
    return std::string();
}

bool PeerProcess::seen(const std::string& prefix) const
{
    // Looks only at lines that a wait has already queued and does not read from the pipe.
    for (const std::string& line : m_lines) {
        if (line.compare(0, prefix.size(), prefix) == 0) {
            return true;
        }
    }
    return false;
}

std::string PeerProcess::ask(const std::string& command, const std::string& answer)
{
    tell(command);
    // The blank keeps longer words out: "pos" takes "pos 12" but not "position 12". An unread
    // earlier answer with the same word would be taken first.
    return waitFor(answer + " ");
}

ProgramRun runProgram(const std::vector<std::string>& command, const std::string& workingDirectory,
                      ErrorOutput errors)
{
    ProgramRun run;
    int fromProgram[2];
    if (command.empty() || ::pipe2(fromProgram, O_CLOEXEC) != 0) {
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fromProgram[1], 1);
    if (errors == ErrorOutput::WithOutput) {
        posix_spawn_file_actions_adddup2(&actions, fromProgram[1], 2);
    } else if (errors == ErrorOutput::Discarded) {
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    if (!workingDirectory.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());
    }
    std::vector<std::string> words = command;
    std::vector<char*> argv = spawnArguments(words);
    pid_t pid = -1;
    const int rc = ::posix_spawnp(&pid, words[0].c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fromProgram[1]);
    if (rc == 0) {
        char buffer[4096];
        // Read to the end before waiting: a program that fills the pipe blocks until someone
        // reads, so waiting first could hang both sides. The end is seen only because the write
        // end was closed here after the spawn.
        for (;;) {
            const ssize_t count = ::read(fromProgram[0], buffer, sizeof buffer);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count <= 0) {
                break;
            }
            run.output.append(buffer, static_cast<std::size_t>(count));
        }
        int status = 0;
        if (::waitpid(pid, &status, 0) == pid) {
            // The raw wait status, not the exit code: on Linux exit(1) gives 256. It needs
            // WIFEXITED and WEXITSTATUS to be read.
            run.status = status;
        }
    }
    ::close(fromProgram[0]);
    return run;
}
