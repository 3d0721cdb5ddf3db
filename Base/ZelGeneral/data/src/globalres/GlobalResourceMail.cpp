#include "ZelGeneral/globalres/GlobalResourceMail.h"

#include "ZelGeneral/mail/ZelMail.h"

long GlobalResourceData::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    const long first = ZelObject::serialize(&m_resourceId, buffer, size, toBuffer);
    return first + ZelObject::serialize(&m_command, buffer + first, size - first, toBuffer);
}

bool GlobalResourceMail::readDataOf(ZelMail& mail, std::int32_t command, std::int32_t otherCommand,
                                    GlobalResourceData& data, std::int32_t& refused)
{
    if (mail.getMsgId() != kMessageId) {
        refused = mail.getMsgId();
        return false;
    }
    GlobalResourceMail message;
    message.fromMail(mail);
    data = message.getData();
    if (data.getCommand() != command && data.getCommand() != otherCommand) {
        refused = data.getCommand();
        return false;
    }
    return true;
}

void GlobalResourceMail::write(ZelMail& mail) const
{
    mail.putObject(m_data);
}

void GlobalResourceMail::read(ZelMail& mail)
{
    mail.getObject(m_data);
}
