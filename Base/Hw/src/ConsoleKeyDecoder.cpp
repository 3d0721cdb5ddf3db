/*
 * Turns the raw bytes of a terminal into key records, one byte at a time. feed runs a small state
 * machine whose state, collected parameters and half-read UTF-8 character are kept between calls,
 * so a sequence may be split across reads. Plain bytes go through ground, while escape sequences
 * are looked up by letterKey or tildeKey, and an unknown one yields no key. An escape byte is held
 * until the next byte or a flush shows whether it was a key of its own.
 */
#include "Hw/ConsoleKeyDecoder.h"

#include <cstdlib>

namespace {

enum VirtualKeyCode : std::uint16_t {
    VK_PRIOR = 33,
    VK_NEXT = 34,
    VK_END = 35,
    VK_HOME = 36,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_INSERT = 45,
    VK_DELETE = 46,
    VK_F1 = 112
};

constexpr unsigned char kEscape = 27;

OSH_ConsoleKey character(std::uint16_t code)
{
    // The first field separates the two kinds of key: 0 for a character code, 1 for a virtual key.
    return OSH_ConsoleKey{0, 0, code};
}

OSH_ConsoleKey virtualKey(std::uint16_t code)
{
    return OSH_ConsoleKey{1, 0, code};
}

// The key of a final letter of "ESC [" or "ESC O" sequences; 0 for none.
std::uint16_t letterKey(char final)
{
    switch (final) {
    case 'A':
        return VK_UP;
    case 'B':
        return VK_DOWN;
    case 'C':
        return VK_RIGHT;
    case 'D':
        return VK_LEFT;
    case 'H':
        return VK_HOME;
    case 'F':
        return VK_END;
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
        // 'P' to 'S' are consecutive, so 'R' gives 112 + 2 = 114.
        return static_cast<std::uint16_t>(VK_F1 + (final - 'P'));
    default:
        return 0;
    }
}

// The key of "ESC [ n ~"; 0 for none.
std::uint16_t tildeKey(int number)
{
    switch (number) {
    case 1:
    case 7:
        return VK_HOME;
    case 2:
        return VK_INSERT;
    case 3:
        return VK_DELETE;
    case 4:
    case 8:
        return VK_END;
    case 5:
        return VK_PRIOR;
    case 6:
        return VK_NEXT;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
        return static_cast<std::uint16_t>(VK_F1 + number - 11);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
        // The numbers skip 16 and 22, so each run has its own offset: 15 gives 116, 17 gives 117,
        // 21 gives 121 and 23 gives 122.
        return static_cast<std::uint16_t>(VK_F1 + 5 + number - 17);
    case 23:
    case 24:
        return static_cast<std::uint16_t>(VK_F1 + 10 + number - 23);
    default:
        return 0;
    }
}

} // namespace

void ConsoleKeyDecoder::feed(const unsigned char* bytes, std::size_t count, std::vector<OSH_ConsoleKey>& keys)
{
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char byte = bytes[i];
        switch (m_state) {
        case State::Ground:
            ground(byte, keys);
            break;
        case State::Escape:
            if (byte == '[') {
                m_state = State::Csi;
                m_parameters.clear();
            } else if (byte == 'O') {
                m_state = State::Ss3;
            } else if (byte == kEscape) {
                // The first escape was a key by itself; the second may still open a sequence, so
                // the state stays Escape.
                keys.push_back(character(kEscape));
            } else {
                m_state = State::Ground;
                // The byte opens no sequence, so both count: ESC followed by 'x' gives the keys 27
                // and 120.
                keys.push_back(character(kEscape));
                ground(byte, keys);
            }
            break;
        case State::Csi:
            if ((byte >= '0' && byte <= '9') || byte == ';') {
                // Characters past the sixteenth are dropped to bound the string; the sequence is
                // still read to its end.
                if (m_parameters.size() < 16) {
                    m_parameters.push_back(static_cast<char>(byte));
                }
            } else if (byte >= 0x40 && byte <= 0x7E) {
                m_state = State::Ground;
                finishCsi(static_cast<char>(byte), keys);
            } else if (byte < 0x20 || byte > 0x7E) {
                // A control or non-ASCII byte breaks the sequence off and is itself dropped.
                m_state = State::Ground;
            }
            break;
        case State::Ss3: {
            m_state = State::Ground;
            const std::uint16_t key = letterKey(static_cast<char>(byte));
            if (key != 0) {
                keys.push_back(virtualKey(key));
            }
            break;
        }
        }
    }
}

// Only a lone escape becomes a key here; a half-read sequence or UTF-8 character is dropped.
void ConsoleKeyDecoder::flush(std::vector<OSH_ConsoleKey>& keys)
{
    if (m_state == State::Escape) {
        keys.push_back(character(kEscape));
    }
    m_state = State::Ground;
    m_utf8Left = 0;
}

void ConsoleKeyDecoder::ground(unsigned char byte, std::vector<OSH_ConsoleKey>& keys)
{
    if (m_utf8Left > 0) {
        if ((byte & 0xC0) == 0x80) {
            // Each continuation byte adds six bits: E2 82 AC goes 2, 130, 8364 (0x20AC).
            m_utf8Value = (m_utf8Value << 6) | (byte & 0x3F);
            // A key code has 16 bits, so a character above 0xFFFF is consumed without a key.
            if (--m_utf8Left == 0 && m_utf8Value <= 0xFFFF) {
                keys.push_back(character(static_cast<std::uint16_t>(m_utf8Value)));
            }
            return;
        }
        // The character was cut short: it is dropped and this byte is decoded afresh.
        m_utf8Left = 0;
    }
    if (byte == kEscape) {
        m_state = State::Escape;
    } else if (byte == 0x7F) {
        keys.push_back(character(8));
    } else if (byte == '\n') {
        keys.push_back(character('\r'));
    } else if (byte < 0x80) {
        keys.push_back(character(byte));
    } else if ((byte & 0xE0) == 0xC0) {
        m_utf8Left = 1;
        m_utf8Value = byte & 0x1F;
    } else if ((byte & 0xF0) == 0xE0) {
        m_utf8Left = 2;
        m_utf8Value = byte & 0x0F;
    } else if ((byte & 0xF8) == 0xF0) {
        m_utf8Left = 3;
        m_utf8Value = byte & 0x07;
    }
}

void ConsoleKeyDecoder::finishCsi(char final, std::vector<OSH_ConsoleKey>& keys)
{
    std::uint16_t key = 0;
    if (final == '~') {
        // atoi stops at the first ';', so "3;5" counts as 3; no parameters give 0 and thus no key.
        key = tildeKey(std::atoi(m_parameters.c_str()));
    } else {
        key = letterKey(final);
    }
    if (key != 0) {
        keys.push_back(virtualKey(key));
    }
}
