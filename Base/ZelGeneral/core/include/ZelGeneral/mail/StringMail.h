// StringMail (-2): a value, a flag and a text of at most 194 characters.
// Payload: value (4 bytes), flag (1 byte), the text with its NUL.
#ifndef ZELGENERAL_MAIL_STRINGMAIL_H
#define ZELGENERAL_MAIL_STRINGMAIL_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/mail/Message.h"

class StringMail : public Message {
public:
    static constexpr std::int32_t kMessageId = -2;
    static constexpr long kMaxText = 194;

    StringMail();

    // Stores value and flag, and the text cut to 194 characters; false when
    // it had to be cut.
    bool set(const ZelString& text, std::int32_t value, bool flag);

    std::int32_t getValue() const { return m_value; }
    bool getFlag() const { return m_flag; }
    const ZelString& getText() const { return m_text; }

    // "\t<text>".
    void toText(ZelString& text) const override;
    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

private:
    // The fields in their payload order, for a MailFieldWriter or a
    // MailFieldReader.
    template <class Self, class Fields>
    static void mailFields(Self& self, Fields&& fields);

    std::int32_t m_value;
    bool m_flag;
    ZelString m_text;
};

#endif
