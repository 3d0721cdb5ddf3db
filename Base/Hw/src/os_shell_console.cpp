#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>

#include "Hw/os_shell_system.h"
#include "ZelBasic/PrintHooks.h"

namespace {

std::once_flag g_openOnce;
termios g_savedTerminal{};

void restoreTerminal()
{
    tcsetattr(STDIN_FILENO, TCSANOW, &g_savedTerminal);
}

void openInput()
{
    if (isatty(STDIN_FILENO) == 0 || tcgetattr(STDIN_FILENO, &g_savedTerminal) != 0) {
        return;
    }
    termios raw = g_savedTerminal;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0) {
        std::atexit(restoreTerminal);
    }
}

// 0: end of input, -1: failed read.
int readByte(unsigned char& byte)
{
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, &byte, 1);
        if (n == 1) {
            return 1;
        }
        if (n == 0) {
            return 0;
        }
        if (errno != EINTR) {
            return -1;
        }
    }
}

// A byte that follows at once, as the rest of an escape sequence does; a
// lone escape key is followed by nothing.
bool readFollowingByte(unsigned char& byte)
{
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return poll(&input, 1, 50) == 1 && readByte(byte) == 1;
}

// The virtual key code of the escape sequence after "ESC [" (or "ESC O"),
// read from the input; 0 when it is none of the known keys.
std::uint16_t readEscapeKey()
{
    unsigned char c = 0;
    if (!readFollowingByte(c) || (c != '[' && c != 'O')) {
        return 0;
    }
    if (!readFollowingByte(c)) {
        return 0;
    }
    switch (c) {
    case 'A': return 38;
    case 'B': return 40;
    case 'C': return 39;
    case 'D': return 37;
    case 'H': return 36;
    case 'F': return 35;
    default: break;
    }
    unsigned char tilde = 0;
    if (c < '1' || c > '6' || !readFollowingByte(tilde) || tilde != '~') {
        return 0;
    }
    static const std::uint16_t kTildeKeys[] = {36, 45, 46, 35, 33, 34};  // 1~ .. 6~
    return kTildeKeys[c - '1'];
}

} // namespace

void OSH_openConsoleInput()
{
    std::call_once(g_openOnce, openInput);
}

bool OSH_readConsoleKey(OSH_ConsoleKey& key)
{
    unsigned char byte = 0;
    const int got = readByte(byte);
    if (got < 0) {
        printHook("error calling, ReadConsoleInput\n");
        return false;
    }
    if (got == 0) {
        return false;
    }
    key.released = 0;
    if (byte == 0x1B) {
        const std::uint16_t virtualKey = readEscapeKey();
        if (virtualKey != 0) {
            key.kind = 1;
            key.code = virtualKey;
            return true;
        }
    }
    key.kind = 0;
    key.code = byte;
    return true;
}
