// StatusBarMail (-136): one status-bar symbol of the display.
//
//     offset  width  field
//     0       4      value (default 0)
//     4       4      symbol (default 0)
//     8       4      symbol state (default 8; the senders use 8, 9 and 10)
#ifndef BASE_MAIL_STATUSBARMAIL_H
#define BASE_MAIL_STATUSBARMAIL_H

#include <cstdint>

#include "ZelGeneral/mail/Message.h"

class StatusBarMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -136;

    StatusBarMail() : Message(kMessageId) {}

    std::int32_t getSymbolState() const { return m_symbolState; }
    std::int32_t getSymbol() const { return m_symbol; }
    std::int32_t getValue() const { return m_value; }
    void setSymbolState(std::int32_t state) { m_symbolState = state; }
    void setSymbol(std::int32_t symbol) { m_symbol = symbol; }
    void setValue(std::int32_t value) { m_value = value; }

    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    // The fields in their payload order, for a MailFieldWriter or a
    // MailFieldReader.
    template <class Self, class Fields>
    static void mailFields(Self& self, Fields&& fields);

    std::int32_t m_symbolState = 8;
    std::int32_t m_symbol = 0;
    std::int32_t m_value = 0;
};

#endif
