/*
 * Reports a mail of a type that cannot be handled by throwing an exception built around that mail;
 * describe reads the message ID back from m_mail to name it.
 */
#include "ZelGeneral/mail/NotSupportedMailTypeException.h"

namespace zel::mail {

NotSupportedMailTypeException::NotSupportedMailTypeException(const char* file, std::int32_t line, const ZelMail& mail)
    : zel::exception::BaseException(file, line, "Mail type not supported."), m_mail(mail)
{
}

NotSupportedMailTypeException::~NotSupportedMailTypeException() = default;

// Appends after whatever the base class has put in out.
void NotSupportedMailTypeException::describe(std::string& out) const
{
    BaseException::describe(out);
    out.append("Mail with message ID ");
    out.append(std::to_string(m_mail.getMsgId()));
    out.append(" not supported.");
}

void ExceptionalFactoryErrorPolicy::onUnknownMail(const ZelMail& mail)
{
    throw NotSupportedMailTypeException("ExceptionalFactoryErrorPolicy", __LINE__, mail);
}

} // namespace zel::mail
