#include "ZelGeneral/exception/DeadThreadMail.h"

#include "ZelGeneral/mail/ZelMail.h"

namespace zel::exception {

DeadThreadMail::DeadThreadMail() : Message(kMessageId), m_ident(), m_name() {}

DeadThreadMail::DeadThreadMail(std::int32_t moduleIndex, std::int32_t instance, std::int32_t processId,
                               const ZelString& name)
    : Message(kMessageId), m_ident(processId, instance, moduleIndex), m_name(name)
{
}

void DeadThreadMail::write(ZelMail& mail) const
{
    m_ident.writeToMail(mail);
    mail.putObject(m_name);
}

void DeadThreadMail::read(ZelMail& mail)
{
    m_ident.readFromMail(mail);
    mail.getObject(m_name);
}

} // namespace zel::exception
