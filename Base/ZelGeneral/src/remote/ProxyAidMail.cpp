#include "ZelGeneral/remote/ProxyAidMail.h"

#include "ZelBasic/ZelObject.h"
#include "ZelGeneral/mail/ZelMail.h"

void ProxyAidMail::write(ZelMail& mail) const
{
    mail.putLong(m_objectId);
    mail.putObject(*m_object);
}

void ProxyAidMail::read(ZelMail& mail)
{
    m_objectId = mail.getLong();
    mail.getObject(*m_object);
}

std::int32_t ProxyAidMail::objectIdOf(const ZelMail& mail)
{
    if (mail.getMsgId() != kMessageId || mail.getPayloadSize() < 4) {
        return -1;
    }
    const unsigned char* p = mail.payload();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                     (static_cast<std::uint32_t>(p[2]) << 16) |
                                     (static_cast<std::uint32_t>(p[3]) << 24));
}
