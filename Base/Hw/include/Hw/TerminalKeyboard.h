// Key input from the terminal on the standard input: the terminal is put into
// raw mode (no echo, no line editing, no flow control, so that Ctrl-Q and
// Ctrl-S arrive as keys) while Ctrl-C still interrupts the program; the
// terminal's settings are restored when the keyboard is destroyed and when
// the program is ended by SIGINT or SIGTERM. The bytes are decoded with
// ConsoleKeyDecoder.
#ifndef HW_TERMINALKEYBOARD_H
#define HW_TERMINALKEYBOARD_H

#include <deque>

#include "Hw/ConsoleKeyDecoder.h"

class TerminalKeyboard {
public:
    // Over the file descriptor; raw mode only when it is a terminal.
    explicit TerminalKeyboard(int fd);
    ~TerminalKeyboard();
    TerminalKeyboard(const TerminalKeyboard&) = delete;
    TerminalKeyboard& operator=(const TerminalKeyboard&) = delete;

    bool isRaw() const { return m_raw; }
    // Gives the terminal its settings back (also done by the destructor and
    // on SIGINT and SIGTERM); the keyboard reads on unchanged.
    void restore();

    // Waits for the next key; false at the end of the input or on a read
    // error (hasFailed tells which).
    bool readKey(OSH_ConsoleKey& key);
    bool hasFailed() const { return m_failed; }

private:
    int m_fd;
    bool m_raw;
    bool m_failed = false;
    ConsoleKeyDecoder m_decoder;
    std::deque<OSH_ConsoleKey> m_keys;
};

#endif
