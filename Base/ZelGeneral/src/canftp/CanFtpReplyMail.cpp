#include "ZelGeneral/canftp/CanFtpReplyMail.h"

#include "ZelGeneral/mail/ZelMail.h"

void CanFtpReplyMail::write(ZelMail& mail) const
{
    mail.putLong(m_result);
}

void CanFtpReplyMail::read(ZelMail& mail)
{
    m_result = mail.getLong();
}
