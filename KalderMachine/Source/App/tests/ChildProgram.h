// Test helper: a program started in its own working folder with extra
// environment, its standard input and output on pipes. Every wait is
// bounded; the program is killed when the helper goes.
#ifndef KMAPP_TESTS_CHILDPROGRAM_H
#define KMAPP_TESTS_CHILDPROGRAM_H

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

class ChildProgram {
public:
    ChildProgram(const std::string& path, const std::vector<std::string>& arguments, const std::string& folder,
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
    }
    ~ChildProgram()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
        }
        if (m_in >= 0) {
            ::close(m_in);
        }
        if (m_out >= 0) {
            ::close(m_out);
        }
    }
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    void type(const std::string& bytes) { (void)!::write(m_in, bytes.data(), bytes.size()); }

    // Reads on until the text has come (searching from the given position
    // of everything read so far); its position, or npos when it did not
    // come in time.
    std::size_t waitFor(const std::string& text, std::size_t from = 0,
                        std::chrono::milliseconds limit = std::chrono::seconds(120))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            const std::size_t found = m_read.find(text, from);
            if (found != std::string::npos) {
                return found;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !readMore(static_cast<int>(left.count()))) {
                return m_read.find(text, from);
            }
        }
    }
    const std::string& output() const { return m_read; }

    void signal(int number) { ::kill(m_pid, number); }
    // The exit status, or -1 when it did not end in time or ended by a
    // signal.
    int waitForExit(std::chrono::milliseconds limit = std::chrono::seconds(60))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            readMore(50);
        }
        return -1;
    }

private:
    bool readMore(int waitMs)
    {
        pollfd fd{m_out, POLLIN, 0};
        if (::poll(&fd, 1, waitMs) <= 0) {
            return true;
        }
        char buffer[4096];
        const ssize_t n = ::read(m_out, buffer, sizeof buffer);
        if (n <= 0) {
            return false;
        }
        m_read.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    std::string m_read;
};

#endif
