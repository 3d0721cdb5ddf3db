#include "ZelGeneral/canftp/CanFtpServerMail.h"

#include "ZelGeneral/mail/ZelMail.h"

CanFtpServerMail::CanFtpServerMail()
    : Message(kMessageId),
      m_command(0),
      m_clientModule(0),
      m_ownerProcess(kDefaultOwner),
      m_firstParameter(-1),
      m_secondParameter(-1),
      m_optionA(0),
      m_optionB(0),
      m_file()
{
}

void CanFtpServerMail::write(ZelMail& mail) const
{
    mail.putLong(m_command);
    mail.putLong(m_clientModule);
    mail.putLong(m_ownerProcess);
    mail.putLong(m_firstParameter);
    mail.putLong(m_secondParameter);
    mail.putByte(m_optionA);
    mail.putByte(m_optionB);
    m_file.writeToMail(mail);
}

void CanFtpServerMail::read(ZelMail& mail)
{
    m_command = mail.getLong();
    m_clientModule = mail.getLong();
    m_ownerProcess = mail.getLong();
    m_firstParameter = mail.getLong();
    m_secondParameter = mail.getLong();
    m_optionA = mail.getByte();
    m_optionB = mail.getByte();
    m_file.readFromMail(mail);
}
