// Test helper: an hw_peer process started from the test program's folder,
// driven through its stdin and stdout. Every wait is bounded.
#ifndef HW_TESTS_PEERPROGRAM_H
#define HW_TESTS_PEERPROGRAM_H

#include <sys/types.h>

#include <chrono>
#include <deque>
#include <string>
#include <utility>
#include <vector>

class PeerProgram {
public:
    struct Options {
        std::string workingDirectory;                             // "" keeps the test's
        std::vector<std::pair<std::string, std::string>> environment; // added to the test's
    };

    // Starts hw_peer and waits for its "ready".
    PeerProgram();
    explicit PeerProgram(const Options& options);
    // Tells it to exit; kills it when it does not end in time.
    ~PeerProgram();
    PeerProgram(const PeerProgram&) = delete;
    PeerProgram& operator=(const PeerProgram&) = delete;

    bool ready() const { return m_ready; }

    void tell(const std::string& command);
    // Sends the command and returns the answer line that starts with the
    // word and a blank ("" when none came in time).
    std::string ask(const std::string& command, const std::string& answer);
    // Takes the next line that starts with the prefix ("" when none came in
    // time).
    std::string waitFor(const std::string& prefix, std::chrono::milliseconds limit = std::chrono::seconds(10));

    // Waits for the program to end: its exit code, or -1 when it did not
    // end in time (it is killed then) or ended by a signal.
    int waitForExit(std::chrono::milliseconds limit = std::chrono::seconds(10));
    void kill();

private:
    void start(const Options& options);
    bool readMore(std::chrono::steady_clock::time_point deadline);

    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    bool m_ready = false;
    std::string m_partial;
    std::deque<std::string> m_lines;
};

#endif
