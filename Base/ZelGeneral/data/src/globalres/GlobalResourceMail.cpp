#include "ZelGeneral/globalres/GlobalResourceMail.h"

#include "ZelGeneral/mail/ZelMail.h"

long GlobalResourceData::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    const long first = ZelObject::serialize(&m_resourceId, buffer, size, toBuffer);
    if (first == 0) {
        return 0;
    }
    const long second = ZelObject::serialize(&m_kind, buffer + first, size - first, toBuffer);
    return second == 0 ? 0 : first + second;
}

void GlobalResourceMail::write(ZelMail& mail) const
{
    mail.putObject(m_data);
}

void GlobalResourceMail::read(ZelMail& mail)
{
    mail.getObject(m_data);
}
