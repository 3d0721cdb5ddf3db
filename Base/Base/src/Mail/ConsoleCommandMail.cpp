#include "Base/Mail/ConsoleCommandMail.h"

#include "ZelGeneral/mail/ZelMail.h"

void ConsoleCommandMail::write(ZelMail& mail) const
{
    mail.putObject(m_command);
}

void ConsoleCommandMail::read(ZelMail& mail)
{
    mail.getObject(m_command);
}
