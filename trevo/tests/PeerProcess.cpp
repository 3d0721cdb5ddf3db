/*
 * Starts a trevo_peer child with its stdin and stdout on two pipes and talks to it in lines of
 * text. Commands go out through one write loop; answers are read in chunks, split into lines and
 * queued until a wait with a matching prefix takes them. Lines that match nothing stay queued, so
 * frames printed between two answers can be picked up later.
 */
#include "PeerProcess.h"

#include <cerrno>
#include <fcntl.h>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace trevo::test {

namespace {

// readlink adds no terminating zero, so the string is built from the returned length. If it fails,
// the folder is empty.
std::string testFolder()
{
    char path[4096];
    ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    std::string text(path, length > 0 ? static_cast<std::size_t>(length) : 0);
    return text.substr(0, text.rfind('/'));
}

}  // namespace

PeerProcess::PeerProcess()
{
    int toPeer[2];
    int fromPeer[2];
    // With close-on-exec the pipe ends don't leak into this or other peers. The copies that dup2
    // makes on 0 and 1 lack the flag and stay open.
    if (::pipe2(toPeer, O_CLOEXEC) != 0 || ::pipe2(fromPeer, O_CLOEXEC) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toPeer[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromPeer[1], 1);
    std::string program = testFolder() + "/trevo_peer";
    char* argv[] = {program.data(), nullptr};
    int rc = ::posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(toPeer[0]);
    ::close(fromPeer[1]);
    m_in = toPeer[1];
    m_out = fromPeer[0];
    if (rc != 0) {
        // Without a child the destructor must neither wait nor signal; it only closes the pipes.
        m_pid = -1;
        return;
    }
    m_ready = !waitFor("ready").empty();
}

PeerProcess::~PeerProcess()
{
    if (m_pid > 0) {
        tell("exit");
        ::close(m_in);
        m_in = -1;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int status = 0;
        // WNOHANG returns 0 while the peer still runs; after ten seconds it is killed instead.
        while (::waitpid(m_pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill();
                break;
            }
            ::usleep(2000);
        }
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
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        // Once reaped, the pid may be reused, so it must not be signalled or waited for again.
        m_pid = -1;
    }
}

void PeerProcess::tell(const std::string& command)
{
    if (m_in < 0) {
        return;
    }
    std::string line = command + "\n";
    const char* data = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        // A write may take only part of the line, so the rest is sent in further rounds.
        ssize_t written = ::write(m_in, data, left);
        if (written <= 0) {
            return;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
}

bool PeerProcess::readMore(std::chrono::steady_clock::time_point deadline)
{
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || m_out < 0) {
        return false;
    }
    pollfd fd {m_out, POLLIN, 0};
    if (::poll(&fd, 1, static_cast<int>(left.count())) <= 0) {
        return false;
    }
    char buffer[4096];
    ssize_t count = ::read(m_out, buffer, sizeof buffer);
    if (count <= 0) {
        return false;
    }
    m_partial.append(buffer, static_cast<std::size_t>(count));
    std::size_t end;
    // A chunk can end inside a line: "rx 1\nse" queues "rx 1" and keeps "se" for the next read.
    while ((end = m_partial.find('\n')) != std::string::npos) {
        m_lines.push_back(m_partial.substr(0, end));
        m_partial.erase(0, end + 1);
    }
    return true;
}

std::string PeerProcess::waitFor(const std::string& prefix, std::chrono::milliseconds limit)
{
    auto deadline = std::chrono::steady_clock::now() + limit;
    // Kept across reads, since new lines are only appended and those already checked need no
    // second look.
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

bool PeerProcess::seen(const std::string& prefix)
{
    // Looks only at lines that earlier waits have read; it does not read the pipe itself.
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
    // The space ends the answer word, so a line holding the bare word does not match.
    return waitFor(answer + " ");
}

int PeerProcess::join(const std::string& net, const std::string& mode)
{
    std::string line = ask("connect " + net, "handle");
    if (line.empty()) {
        return -1;
    }
    // Skips "handle " with its seven characters: "handle 3" gives 3.
    int handle = std::stoi(line.substr(7));
    if (handle != 0xFFFF) {
        ask("init " + std::to_string(handle) + " " + mode, "init");
    }
    return handle;
}

std::string PeerProcess::send(int handle, unsigned id, const std::string& hexBytes)
{
    // Two hex digits make one byte, so "0102" has length 2; "-" stands for no data.
    std::string length = std::to_string(hexBytes == "-" ? 0 : hexBytes.size() / 2);
    return ask("send " + std::to_string(handle) + " " + std::to_string(id) + " " + length + " " + hexBytes, "sent");
}

std::string rxLine(int handle, unsigned id, const std::string& hexBytes)
{
    std::string length = std::to_string(hexBytes == "-" ? 0 : hexBytes.size() / 2);
    // The id is printed in decimal: handle 3, id 0x55 and "55" give "rx 3 85 1 55".
    return "rx " + std::to_string(handle) + " " + std::to_string(id) + " " + length + " " + hexBytes;
}

}  // namespace trevo::test
