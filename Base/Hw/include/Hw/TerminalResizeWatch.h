// Calls a function on a thread of its own each time the program's terminal
// changes its size (the terminal's SIGWINCH), until the watch ends.
//
// The thread takes the signal with sigwait: the signal must be blocked in
// every thread of the program, or the kernel may hand it to a thread that
// ignores it. OSH_blockTerminationSignals blocks it with the termination
// signals before the program's first thread; the watch blocks it in the
// thread that makes it too, which the threads made there afterwards inherit.
#ifndef HW_TERMINALRESIZEWATCH_H
#define HW_TERMINALRESIZEWATCH_H

#include <atomic>
#include <functional>
#include <thread>

class TerminalResizeWatch {
public:
    explicit TerminalResizeWatch(std::function<void()> onResize);
    // Ends the thread; a call of the function under way is completed first.
    ~TerminalResizeWatch();
    TerminalResizeWatch(const TerminalResizeWatch&) = delete;
    TerminalResizeWatch& operator=(const TerminalResizeWatch&) = delete;

private:
    void run();

    std::function<void()> m_onResize;
    std::atomic<bool> m_stop;
    std::thread m_thread;
};

#endif
