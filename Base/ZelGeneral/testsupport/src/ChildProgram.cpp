/*
 * Runs a program by fork and execve, with its stdin on one pipe and its stdout and stderr together
 * on another. The reader thread in readOn appends what arrives to m_read under m_mutex and signals
 * m_changed, on which waitForAny sleeps. m_pid is positive only while there is a child to collect,
 * so the methods that signal or wait test it first. stopReading lets the reader empty the pipe and
 * joins it, so the output is settled once waitForExit has collected the program.
 */
#include "ZelGeneralTest/ChildProgram.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The environment of this process with the entries given set (a later
// entry of a name replaces an earlier one), as "name=value" lines.
std::vector<std::string> environmentWith(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::vector<std::string> lines;
    const auto setLine = [&lines](const std::string& name, const std::string& line) {
        for (std::string& present : lines) {
            // The '=' is compared too, so that setting "PATH" does not replace an entry such as
            // "PATHEXT=...".
            if (present.compare(0, name.size() + 1, name + "=") == 0) {
                present = line;
                return;
            }
        }
        lines.push_back(line);
    };
    for (char** line = environ; *line != nullptr; ++line) {
        lines.emplace_back(*line);
    }
    for (const auto& entry : entries) {
        setLine(entry.first, entry.first + "=" + entry.second);
    }
    return lines;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts)
{
    // Valid only while the texts stay unchanged; execve finds the end of the list by the closing
    // null.
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

ChildProgram::ChildProgram(const std::string& path, const std::vector<std::string>& arguments,
                           const std::string& folder,
                           const std::vector<std::pair<std::string, std::string>>& environment)
{
    // Everything the child needs is made before the fork: the child has only
    // this thread, and an allocation there may wait for ever on a lock that
    // another thread (an output reader) held at the fork.
    std::vector<std::string> argumentTexts{path};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = pointersTo(argumentTexts);
    std::vector<std::string> environmentTexts = environmentWith(environment);
    std::vector<char*> envp = pointersTo(environmentTexts);
    int input[2];
    int output[2];
    if (::pipe(input) != 0 || ::pipe(output) != 0) {
        return;
    }
    m_pid = ::fork();
    if (m_pid == 0) {
        ::dup2(input[0], 0);
        ::dup2(output[1], 1);
        ::dup2(output[1], 2);
        ::close(input[1]);
        ::close(output[0]);
        // _exit skips the exit handlers and the stdio buffers copied from the parent, which would
        // otherwise run or be written twice. Status 126 tells of a folder that could not be
        // entered, 127 of a program that could not be started.
        if (::chdir(folder.c_str()) != 0) {
            ::_exit(126);
        }
        ::execve(path.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    m_in = input[1];
    m_out = output[0];
    // Started last, because the reader uses m_out from its first step.
    m_reader = std::thread([this] { readOn(); });
}

ChildProgram::~ChildProgram()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }
    // The reader must be joined before m_out is closed, or it could poll a descriptor number that
    // has since been given to something else.
    stopReading();
    if (m_in >= 0) {
        ::close(m_in);
    }
    if (m_out >= 0) {
        ::close(m_out);
    }
}

void ChildProgram::type(const std::string& bytes)
{
    (void)!::write(m_in, bytes.data(), bytes.size());
}

std::size_t ChildProgram::waitFor(const std::string& text, std::size_t from, std::chrono::milliseconds limit)
{
    return waitForAny({text}, from, limit);
}

std::size_t ChildProgram::waitForAny(const std::vector<std::string>& texts, std::size_t from,
                                     std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    std::size_t found = std::string::npos;
    // npos is the largest value, so a text not found never lowers the minimum: hits at 40 and 12
    // give 12, one hit at 40 and one miss give 40. The result is where the match starts, so a
    // search for the next one must begin behind it. The end of the output ends the wait early.
    m_changed.wait_for(lock, limit, [&] {
        for (const std::string& text : texts) {
            found = std::min(found, m_read.find(text, from));
        }
        return found != std::string::npos || m_ended;
    });
    return found;
}

std::string ChildProgram::output() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_read;
}

void ChildProgram::signal(int number)
{
    // Once collected (or never started) the program has no process id of
    // its own: -1 would signal every process there is.
    if (m_pid > 0) {
        ::kill(m_pid, number);
    }
}

std::string ChildProgram::threadStacks() const
{
    static const char* const kGdb = "/usr/bin/gdb";
    // Without a running program or an executable gdb the answer is empty, so the stacks are an
    // extra that callers cannot count on.
    if (m_pid <= 0 || ::access(kGdb, X_OK) != 0) {
        return std::string();
    }
    // The grep keeps the thread headings and the numbered frames, at most 16 for each thread, and
    // drops gdb's other messages.
    const std::string command = std::string(kGdb) + " -batch -nx -p " + std::to_string(m_pid) +
        " -ex 'thread apply all bt 16' 2>&1 | grep -E '^(Thread|#)'";
    std::string stacks;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            stacks.append(buffer, got);
        }
        ::pclose(pipe);
    }
    return stacks;
}

int ChildProgram::waitForExit(std::chrono::milliseconds limit)
{
    // A program already collected is not waited for again: -1 would
    // collect another child of this process.
    if (m_pid <= 0) {
        return -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            // The reader is joined before the exit code is returned, so that output() then holds
            // the last lines as well.
            stopReading();
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Out of time the program is left running and m_pid is kept, so it can be waited for again;
    // the destructor kills it at the latest.
    return -1;
}

void ChildProgram::readOn()
{
    char buffer[4096];
    for (;;) {
        pollfd fd{m_out, POLLIN, 0};
        // The 50 ms limit lets the loop notice m_stop even when the end of output never comes, as
        // when a process started by the program still holds the pipe open.
        const int ready = ::poll(&fd, 1, 50);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        const ssize_t n = ready > 0 ? ::read(m_out, buffer, sizeof buffer) : 0;
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Locked only after the poll and the read, so that waiters and output() are not held up
        // while nothing arrives.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (n > 0) {
            m_read.append(buffer, static_cast<std::size_t>(n));
            m_changed.notify_all();
        } else if (ready != 0 || m_stop.load()) {
            m_ended = true;
            m_changed.notify_all();
            return;
        }
    }
}

void ChildProgram::stopReading()
{
    m_stop.store(true);
    // Not joinable when the reader never started or waitForExit has joined it already, so the
    // destructor may call this again.
    if (m_reader.joinable()) {
        m_reader.join();
    }
}
