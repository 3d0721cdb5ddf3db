// A trevo_peer process started by a test, driven through its stdin and
// stdout. Every wait is bounded.
#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <sys/types.h>

namespace trevo::test {

class PeerProcess {
public:
    // Starts trevo_peer from the test program's folder and waits for "ready".
    PeerProcess();
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    bool ready() const { return m_ready; }
    pid_t pid() const { return m_pid; }

    // Sends a command and returns the answer line that starts with the
    // answer word ("" when none came in time).
    std::string ask(const std::string& command, const std::string& answer);
    // Sends a command without waiting for its answer.
    void tell(const std::string& command);
    // Waits for the next line that starts with the prefix and takes it.
    std::string waitFor(const std::string& prefix, std::chrono::milliseconds limit = std::chrono::seconds(10));
    // True when a line that starts with the prefix has already arrived.
    bool seen(const std::string& prefix);

    // Connects and initialises: the handle (65535 when refused).
    int join(const std::string& net, const std::string& mode = "print");
    std::string send(int handle, unsigned id, const std::string& hexBytes);

    void kill();

private:
    bool readMore(std::chrono::steady_clock::time_point deadline);

    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    bool m_ready = false;
    std::string m_partial;
    std::deque<std::string> m_lines;
};

// "rx <handle> <id> <len> <hex>" as a peer prints a received frame.
std::string rxLine(int handle, unsigned id, const std::string& hexBytes);

}  // namespace trevo::test
