#include "ZelGeneral/mail/StringMail.h"

#include "ZelGeneral/mail/ZelMail.h"

StringMail::StringMail() : Message(kMessageId), m_value(0), m_flag(false), m_text("Dummy") {}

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

void StringMail::write(ZelMail& mail) const
{
    mail.putLong(m_value);
    mail.putBool(m_flag);
    mail.putObject(m_text);
}

void StringMail::read(ZelMail& mail)
{
    m_value = mail.getLong();
    m_flag = mail.getBool();
    mail.getObject(m_text);
}
