#include "Hw/os_shell_faults.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>

#include "ZelBasic/DebugInfo.h"

namespace {

std::atomic<OSH_CrashDumpHook> g_hook{nullptr};
std::atomic<bool> g_handlersInstalled{false};
std::atomic<bool> g_faulted{false};

const int kFaultSignals[] = {SIGSEGV, SIGFPE, SIGBUS, SIGILL};
constexpr unsigned kHookSeconds = 5;

// Room for the handler when the thread's own stack has overflowed.
class AlternateStack {
public:
    bool install()
    {
        if (m_memory != nullptr) {
            return true;
        }
        const std::size_t size = 64 * 1024;
        m_memory.reset(new char[size]);
        stack_t stack{};
        stack.ss_sp = m_memory.get();
        stack.ss_size = size;
        if (sigaltstack(&stack, nullptr) != 0) {
            m_memory.reset();
            return false;
        }
        return true;
    }
    ~AlternateStack()
    {
        if (m_memory != nullptr) {
            stack_t off{};
            off.ss_flags = SS_DISABLE;
            sigaltstack(&off, nullptr);
        }
    }

private:
    std::unique_ptr<char[]> m_memory;
};

thread_local AlternateStack t_alternateStack;

void writeText(const char* text)
{
    const ssize_t ignored = write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

// Runs with the default action already restored (SA_RESETHAND): the signal
// raised again at the end, or the fault repeated on return, ends the program.
void onFault(int signalNumber, siginfo_t* info, void*)
{
    const char* text = OSH_getFaultText(signalNumber, info != nullptr ? info->si_code : 0);
    writeText("<<<<OSH>>>> Fault: ");
    writeText(text);
    writeText("\n");
    if (!g_faulted.exchange(true)) {
        const OSH_CrashDumpHook hook = g_hook.load();
        if (hook != nullptr) {
            // The hook may need a lock the faulting thread held (a fault in
            // the allocator): should it hang, the alarm still ends the
            // program. The alarm is let through on this thread, which may
            // block it (a thread that blocks all signals, a handler entered
            // with a full mask).
            sigset_t alarmOnly;
            sigemptyset(&alarmOnly);
            sigaddset(&alarmOnly, SIGALRM);
            pthread_sigmask(SIG_UNBLOCK, &alarmOnly, nullptr);
            alarm(kHookSeconds);
            hook(signalNumber, text);
        }
    }
    raise(signalNumber);
}

bool installHandlers()
{
    struct sigaction action{};
    action.sa_sigaction = onFault;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : kFaultSignals) {
        if (sigaction(signalNumber, &action, nullptr) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

const char* OSH_getFaultText(int signalNumber, int code)
{
    switch (signalNumber) {
    case SIGSEGV:
        return code == SEGV_BNDERR ? "ArrayOutOfBound" : "AccViolation";
    case SIGBUS:
        return "AccViolation";
    case SIGFPE:
        switch (code) {
        case FPE_INTDIV:
        case FPE_FLTDIV:
            return "DivByZero";
        case FPE_INTOVF:
        case FPE_FLTOVF:
            return "Overflow";
        case FPE_FLTUND:
            return "Underflow";
        default:
            return "Unknown";
        }
    default:
        return "Unknown";
    }
}

void OSH_installExceptionTranslator()
{
    if (!t_alternateStack.install()) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
    if (!g_handlersInstalled.exchange(true) && !installHandlers()) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
}

void OSH_setCrashDumpHook(OSH_CrashDumpHook hook)
{
    g_hook.store(hook);
}
