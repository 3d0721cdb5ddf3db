/*
 * Sends a number, a flag and a text through a mail, with mailFields giving the one order for both
 * directions.
 */
#include "ZelGeneral/mail/StringMail.h"

#include "ZelGeneral/mail/MailFields.h"

StringMail::StringMail() : Message(kMessageId), m_value(0), m_flag(false), m_text("Dummy") {}

// Value and flag are stored even if the text is too long; false only tells that the text was cut
// to kMaxText.
bool StringMail::set(const ZelString& text, std::int32_t value, bool flag)
{
    m_value = value;
    m_flag = flag;
    if (text.getLength() <= kMaxText) {
        m_text = text;
        return true;
    }
    m_text = text.left(kMaxText);
    return false;
}

void StringMail::toText(ZelString& text) const { text.format("\t%s", m_text.c_str()); }

template <class Self, class Fields>
void StringMail::mailFields(Self& self, Fields&& fields)
{
    fields(self.m_value, self.m_flag, self.m_text);
}

void StringMail::write(ZelMail& mail) const { mailFields(*this, zel::mail::MailFieldWriter(mail)); }

void StringMail::read(ZelMail& mail) { mailFields(*this, zel::mail::MailFieldReader(mail)); }
