// Decoding of the bytes a terminal sends for key presses into the console's
// key records: characters (kind 0: printable characters, control characters
// such as 8 backspace, 13 return, 17 Ctrl-Q, 18 Ctrl-R, 27 escape) and
// virtual key codes (kind 1: 33 page up, 34 page down, 35 end, 36 home,
// 37 left, 38 up, 39 right, 40 down, 45 insert, 46 delete, 112 to 123 the
// function keys 1 to 12).
//
// Escape sequences of the common terminals (CSI "ESC [", SS3 "ESC O", with or
// without modifier parameters) are recognised; unknown sequences are
// dropped. An escape byte that is not followed by the rest of a sequence is
// the escape key; since a terminal sends a whole sequence at once, the
// reader calls flush when no further byte arrives.
#ifndef HW_CONSOLEKEYDECODER_H
#define HW_CONSOLEKEYDECODER_H

#include <cstdint>
#include <string>
#include <vector>

#include "Hw/os_shell_system.h"

class ConsoleKeyDecoder {
public:
    // Decodes the bytes; complete keys are appended to keys.
    void feed(const unsigned char* bytes, std::size_t count, std::vector<OSH_ConsoleKey>& keys);
    // Ends a pending escape: a lone escape byte becomes the escape key, an
    // unfinished sequence is dropped.
    void flush(std::vector<OSH_ConsoleKey>& keys);
    // True while an escape sequence or a multi-byte character is unfinished.
    bool isPending() const { return m_state != State::Ground || m_utf8Left > 0; }

private:
    enum class State { Ground, Escape, Csi, Ss3 };

    void ground(unsigned char byte, std::vector<OSH_ConsoleKey>& keys);
    void finishCsi(char final, std::vector<OSH_ConsoleKey>& keys);

    State m_state = State::Ground;
    std::string m_parameters;
    int m_utf8Left = 0;
    std::uint32_t m_utf8Value = 0;
};

#endif
