// A test peer process: a program of the test program's folder started with
// its arguments, driven through its stdin and stdout. Every wait is bounded.
// And a program run to its end for its output. POSIX only, so that the
// platform's own tests use it as well.
#ifndef ZELGENERALTEST_PEERPROCESS_H
#define ZELGENERALTEST_PEERPROCESS_H

#include <sys/types.h>

#include <chrono>
#include <deque>
#include <string>
#include <utility>
#include <vector>

class PeerProcess {
public:
    // Variables added to the test's environment (or replacing its own).
    using Environment = std::vector<std::pair<std::string, std::string>>;

    // Starts the program with the arguments in the working directory ("":
    // the test's) and waits for its "ready" line.
    PeerProcess(const std::vector<std::string>& arguments, const std::string& workingDirectory,
                const std::string& program, const Environment& environment = {});
    // Tells it to exit; kills it when it does not end in time.
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    bool ready() const { return m_ready; }
    // The rest of the ready line: the end point it listens on ("" when the
    // line is "ready" alone).
    const std::string& endPoint() const { return m_endPoint; }

    void tell(const std::string& command);
    // Sends the command and returns the answer line that starts with the
    // word and a blank ("" when none came in time).
    std::string ask(const std::string& command, const std::string& answer);
    // Takes the next line that starts with the prefix ("" when none came in
    // time).
    std::string waitFor(const std::string& prefix, std::chrono::milliseconds limit = std::chrono::seconds(10));
    // True when a line that starts with the prefix has already arrived.
    bool seen(const std::string& prefix) const;

    // Waits for the program to end: its exit code, or -1 when it did not
    // end in time (it is killed then) or ended by a signal.
    int waitForExit(std::chrono::milliseconds limit = std::chrono::seconds(10));
    void kill();

private:
    void start(const std::vector<std::string>& arguments, const std::string& workingDirectory,
               const std::string& program, const Environment& environment);
    bool readMore(std::chrono::steady_clock::time_point deadline);

    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    bool m_ready = false;
    std::string m_endPoint;
    std::string m_partial;
    std::deque<std::string> m_lines;
};

// What a program run to its end printed, and its wait status (-1 when it
// could not be started).
struct ProgramRun {
    int status = -1;
    std::string output;
};

// Where a run program's standard error goes.
enum class ErrorOutput { Kept, Discarded, WithOutput };

// Runs the command (its program named by path, or searched for on the PATH)
// in the working directory ("": the test's) and waits for its end.
ProgramRun runProgram(const std::vector<std::string>& command, const std::string& workingDirectory = "",
                      ErrorOutput errors = ErrorOutput::Kept);

#endif
