#include "ZelGeneral/globalres/GlobalResourceMail.h"

#include "ZelGeneral/mail/ZelMail.h"

long GlobalResourceData::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    const long first = ZelObject::serialize(&m_resourceId, buffer, size, toBuffer);
    return first + ZelObject::serialize(&m_command, buffer + first, size - first, toBuffer);
}

void GlobalResourceMail::write(ZelMail& mail) const
{
    mail.putObject(m_data);
}

void GlobalResourceMail::read(ZelMail& mail)
{
    mail.getObject(m_data);
}
