#include "Base/Mail/FileBoxMail.h"

#include "ZelGeneral/mail/ZelMail.h"

void FileBoxMail::write(ZelMail& mail) const
{
    mail.putLong(m_fileBoxNumber);
    mail.putLong(m_secondValue);
    m_file.writeToMail(mail);
}

void FileBoxMail::read(ZelMail& mail)
{
    m_fileBoxNumber = mail.getLong();
    m_secondValue = mail.getLong();
    m_file.readFromMail(mail);
}
