#include "Hw/TerminalKeyboard.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

// Waiting time for the rest of an escape sequence.
constexpr int kSequenceWaitMs = 50;

struct termios s_saved;
int s_savedFd = -1;
struct sigaction s_previousInt;
struct sigaction s_previousTerm;

void restoreTerminal()
{
    if (s_savedFd >= 0) {
        ::tcsetattr(s_savedFd, TCSANOW, &s_saved);
    }
}

// Restores the terminal, then lets the signal do what it did before.
void onTerminatingSignal(int signal)
{
    restoreTerminal();
    ::sigaction(signal, signal == SIGINT ? &s_previousInt : &s_previousTerm, nullptr);
    ::raise(signal);
}

void installSignalRestore()
{
    struct sigaction action = {};
    action.sa_handler = &onTerminatingSignal;
    ::sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, &s_previousInt);
    ::sigaction(SIGTERM, &action, &s_previousTerm);
}

void removeSignalRestore()
{
    ::sigaction(SIGINT, &s_previousInt, nullptr);
    ::sigaction(SIGTERM, &s_previousTerm, nullptr);
}

} // namespace

TerminalKeyboard::TerminalKeyboard(int fd) : m_fd(fd), m_raw(false)
{
    struct termios settings;
    if (s_savedFd >= 0 || ::isatty(fd) == 0 || ::tcgetattr(fd, &settings) != 0) {
        return;
    }
    s_saved = settings;
    settings.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | IEXTEN));
    settings.c_lflag |= ISIG;
    settings.c_iflag &= static_cast<tcflag_t>(~(IXON | ICRNL | INLCR | IGNCR));
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    if (::tcsetattr(fd, TCSANOW, &settings) != 0) {
        return;
    }
    s_savedFd = fd;
    installSignalRestore();
    m_raw = true;
}

TerminalKeyboard::~TerminalKeyboard()
{
    restore();
}

void TerminalKeyboard::restore()
{
    if (m_raw) {
        restoreTerminal();
        removeSignalRestore();
        s_savedFd = -1;
        m_raw = false;
    }
}

bool TerminalKeyboard::readKey(OSH_ConsoleKey& key)
{
    std::vector<OSH_ConsoleKey> decoded;
    while (m_keys.empty()) {
        unsigned char bytes[64];
        const ssize_t count = ::read(m_fd, bytes, sizeof bytes);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            m_failed = count < 0;
            m_decoder.flush(decoded);
            m_keys.insert(m_keys.end(), decoded.begin(), decoded.end());
            if (m_keys.empty()) {
                return false;
            }
            break;
        }
        m_decoder.feed(bytes, static_cast<std::size_t>(count), decoded);
        struct pollfd more = {m_fd, POLLIN, 0};
        if (m_decoder.isPending() && ::poll(&more, 1, kSequenceWaitMs) == 0) {
            m_decoder.flush(decoded);
        }
        m_keys.insert(m_keys.end(), decoded.begin(), decoded.end());
        decoded.clear();
    }
    key = m_keys.front();
    m_keys.pop_front();
    return true;
}
