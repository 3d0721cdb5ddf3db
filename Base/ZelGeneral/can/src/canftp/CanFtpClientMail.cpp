#include "ZelGeneral/canftp/CanFtpClientMail.h"

#include "ZelGeneral/mail/ZelMail.h"

CanFtpClientMail::CanFtpClientMail()
    : Message(kMessageId),
      m_command(0),
      m_modules(),
      m_owner(),
      m_parameter(-1),
      m_optionA(0),
      m_optionB(0),
      m_secondFile(),
      m_firstFile()
{
}

void CanFtpClientMail::setModules(const HwModuleList& modules)
{
    static_cast<ZelList<std::int32_t>&>(m_modules) = modules;
}

void CanFtpClientMail::setModule(std::int32_t module)
{
    m_modules.clear();
    m_modules.addTail(module);
}

std::int32_t CanFtpClientMail::getTargetModule() const
{
    const auto* head = m_modules.getHead();
    return head == nullptr ? -1 : head->value;
}

void CanFtpClientMail::write(ZelMail& mail) const
{
    mail.putLong(m_command);
    mail.putObject(m_modules);
    m_owner.writeToMail(mail);
    mail.putLong(m_parameter);
    mail.putByte(m_optionA);
    mail.putByte(m_optionB);
    m_secondFile.writeToMail(mail);
    m_firstFile.writeToMail(mail);
}

void CanFtpClientMail::read(ZelMail& mail)
{
    m_command = mail.getLong();
    mail.getObject(m_modules);
    m_owner.readFromMail(mail);
    m_parameter = mail.getLong();
    m_optionA = mail.getByte();
    m_optionB = mail.getByte();
    m_secondFile.readFromMail(mail);
    m_firstFile.readFromMail(mail);
}
