// Test helper: a program started in its own working folder with extra
// environment, its standard input and output on pipes. Its output is read
// on in the background from the start, so a program whose lines nobody
// waits for at the moment never stalls on a full pipe. Every wait is
// bounded; the program is killed when the helper goes.
#ifndef ZELGENERALTEST_CHILDPROGRAM_H
#define ZELGENERALTEST_CHILDPROGRAM_H

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class ChildProgram {
public:
    ChildProgram(const std::string& path, const std::vector<std::string>& arguments, const std::string& folder,
                 const std::vector<std::pair<std::string, std::string>>& environment);
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    void type(const std::string& bytes);

    // Waits until the text has come (searching from the given position of
    // everything read so far); its position, or npos when it did not come in
    // time.
    std::size_t waitFor(const std::string& text, std::size_t from = 0,
                        std::chrono::milliseconds limit = std::chrono::seconds(120));
    // The same for whichever of the texts comes first: the position of the
    // first one found, or npos.
    std::size_t waitForAny(const std::vector<std::string>& texts, std::size_t from = 0,
                           std::chrono::milliseconds limit = std::chrono::seconds(120));
    // Everything read so far.
    std::string output() const;

    pid_t pid() const { return m_pid; }
    void signal(int number);
    // The call stacks of the running program's threads, as gdb prints them
    // (empty without gdb or once the program has ended): what a failed test
    // shows of a program that hangs.
    std::string threadStacks() const;
    // The exit status, or -1 when it did not end in time or ended by a
    // signal.
    int waitForExit(std::chrono::milliseconds limit = std::chrono::seconds(60));

private:
    // Appends the output as it comes; once the program has ended (or the
    // helper goes), on until the pipe holds nothing more.
    void readOn();
    void stopReading();

    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_read;
    bool m_ended = false;
    std::atomic<bool> m_stop{false};
    std::thread m_reader;
};

#endif
