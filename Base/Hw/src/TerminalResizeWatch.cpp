#include "Hw/TerminalResizeWatch.h"

#include <pthread.h>
#include <signal.h>

#include <utility>

namespace {

sigset_t resizeSignal()
{
    sigset_t set;
    ::sigemptyset(&set);
    ::sigaddset(&set, SIGWINCH);
    return set;
}

} // namespace

TerminalResizeWatch::TerminalResizeWatch(std::function<void()> onResize)
    : m_onResize(std::move(onResize)),
      m_stop(false)
{
    const sigset_t set = resizeSignal();
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
    m_thread = std::thread([this] { run(); });
}

TerminalResizeWatch::~TerminalResizeWatch()
{
    m_stop.store(true);
    // The signal sent to the watching thread alone ends its wait.
    ::pthread_kill(m_thread.native_handle(), SIGWINCH);
    m_thread.join();
}

void TerminalResizeWatch::run()
{
    const sigset_t set = resizeSignal();
    for (;;) {
        int signal = 0;
        if (::sigwait(&set, &signal) != 0) {
            continue;
        }
        if (m_stop.load()) {
            return;
        }
        m_onResize();
    }
}
