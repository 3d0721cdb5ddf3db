/*
 * Writes and reads a key mail's content as code, state and word; both methods must keep the same
 * field order.
 */
#include "Operator/KeyMail.h"

#include "ZelGeneral/mail/ZelMail.h"

void KeyMail::write(ZelMail& mail) const
{
    mail.putLong(m_keyCode);
    // The state travels in one byte: 2 is kept, while 256 would be written as 0.
    mail.putByte(static_cast<std::uint8_t>(m_keyState & 0xFF));
    mail.putLong(m_word);
}

void KeyMail::read(ZelMail& mail)
{
    m_keyCode = mail.getLong();
    m_keyState = static_cast<std::int32_t>(mail.getByte());
    m_word = mail.getLong();
}
