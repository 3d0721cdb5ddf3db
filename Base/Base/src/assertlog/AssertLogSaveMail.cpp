#include "Base/assertlog/AssertLogSaveMail.h"

#include "ZelGeneral/mail/ZelMail.h"

namespace zel::assertlog {

AssertLogSaveMail::AssertLogSaveMail()
    : Message(kMessageId), m_file(), m_key(DataBaseIdent::own(DataBaseIdent::kNoId))
{
}

void AssertLogSaveMail::write(ZelMail& mail) const
{
    m_file.writeToMail(mail);
    mail.putLong(m_key.id);
    mail.putLong(m_key.unit);
    mail.putLong(m_key.index);
}

void AssertLogSaveMail::read(ZelMail& mail)
{
    m_file.readFromMail(mail);
    const std::int32_t id = mail.getLong();
    const std::int32_t unit = mail.getLong();
    const std::int32_t index = mail.getLong();
    m_key = DataBaseIdent(id, unit, index);
}

} // namespace zel::assertlog
