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

ChildProgram::ChildProgram(const std::string& path, const std::vector<std::string>& arguments,
                           const std::string& folder,
                           const std::vector<std::pair<std::string, std::string>>& environment)
{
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
        if (::chdir(folder.c_str()) != 0) {
            ::_exit(126);
        }
        for (const auto& entry : environment) {
            ::setenv(entry.first.c_str(), entry.second.c_str(), 1);
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(path.c_str()));
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(path.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    m_in = input[1];
    m_out = output[0];
    m_reader = std::thread([this] { readOn(); });
}

ChildProgram::~ChildProgram()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }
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
    ::kill(m_pid, number);
}

std::string ChildProgram::threadStacks() const
{
    static const char* const kGdb = "/usr/bin/gdb";
    if (m_pid <= 0 || ::access(kGdb, X_OK) != 0) {
        return std::string();
    }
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
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            stopReading();
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

void ChildProgram::readOn()
{
    char buffer[4096];
    for (;;) {
        pollfd fd{m_out, POLLIN, 0};
        const int ready = ::poll(&fd, 1, 50);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        const ssize_t n = ready > 0 ? ::read(m_out, buffer, sizeof buffer) : 0;
        if (n < 0 && errno == EINTR) {
            continue;
        }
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
    if (m_reader.joinable()) {
        m_reader.join();
    }
}
