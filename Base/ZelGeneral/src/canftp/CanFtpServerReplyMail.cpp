#include "ZelGeneral/canftp/CanFtpServerReplyMail.h"

#include "ZelGeneral/mail/ZelMail.h"

void CanFtpServerReplyMail::write(ZelMail& mail) const
{
    mail.putLong(m_result);
}

void CanFtpServerReplyMail::read(ZelMail& mail)
{
    m_result = mail.getLong();
}
