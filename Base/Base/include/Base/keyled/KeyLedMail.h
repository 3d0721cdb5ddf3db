// KeyLedMail (-148): one LED command for the display process that drives
// the panel's LEDs (KeyLedMuSlave).
//
//     offset  width  field
//     0       4      key code (signed)
//     4       1      command: 0..2 flash at that speed, 3 off, 4 on
//     5       2      panel (signed; -2 every panel)
//
// 7 payload bytes.
#ifndef BASE_KEYLED_KEYLEDMAIL_H
#define BASE_KEYLED_KEYLEDMAIL_H

#include <cstdint>

#include "ZelGeneral/mail/Message.h"

class IMailServer;
class ProcessIdent;

class KeyLedMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -148;
    enum Command : std::uint8_t { kFlashLow = 0, kFlashMedium = 1, kFlashHigh = 2, kOff = 3, kOn = 4 };
    static constexpr std::int16_t kAllPanels = -2;

    KeyLedMail() : Message(kMessageId) {}
    KeyLedMail(std::int32_t code, std::uint8_t command, std::int16_t panel)
        : Message(kMessageId), m_code(code), m_command(command), m_panel(panel)
    {
    }

    // Sends one command to the process through the mail server.
    static void send(IMailServer& server, const ProcessIdent& process, std::int32_t code, std::uint8_t command,
                     std::int16_t panel);

    std::int32_t getCode() const { return m_code; }
    std::uint8_t getCommand() const { return m_command; }
    std::int16_t getPanel() const { return m_panel; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    // The fields in their payload order, for a MailFieldWriter or a
    // MailFieldReader.
    template <class Self, class Fields>
    static void mailFields(Self& self, Fields&& fields);

    std::int32_t m_code = 0;
    std::uint8_t m_command = kOff;
    std::int16_t m_panel = kAllPanels;
};

#endif
