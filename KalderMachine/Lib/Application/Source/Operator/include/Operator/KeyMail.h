// KeyMail (-102): one operator key pressed or released, from the key
// handling to the drill context's process.
//
//     offset  width  field
//     0       4      key code (machine key code 32 .. 106)
//     4       1      key state (0 pressed, 1 released)
//     5       4      word (default -2, carried unchanged)
//
// 9 payload bytes. The state byte is read back unsigned.
#ifndef OPERATOR_KEYMAIL_H
#define OPERATOR_KEYMAIL_H

#include <cstdint>

#include "ZelGeneral/mail/Message.h"

class KeyMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -102;
    static constexpr std::int32_t kPressed = 0;
    static constexpr std::int32_t kReleased = 1;

    KeyMail() : Message(kMessageId) {}

    std::int32_t getWord() const { return m_word; }
    std::int32_t getKeyState() const { return m_keyState; }
    std::int32_t getKeyCode() const { return m_keyCode; }
    void setWord(std::int32_t word) { m_word = word; }
    // Only the low byte travels.
    void setKeyState(std::int32_t state) { m_keyState = state; }
    void setKeyCode(std::int32_t code) { m_keyCode = code; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    std::int32_t m_word = -2;
    std::int32_t m_keyState = 0;
    std::int32_t m_keyCode = 0;
};

#endif
