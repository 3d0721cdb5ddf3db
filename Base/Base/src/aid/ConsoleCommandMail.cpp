#include "Base/aid/ConsoleCommandMail.h"

#include "ZelGeneral/mail/ZelMail.h"

void ConsoleCommandMail::write(ZelMail& mail) const { mail.putObject(m_line); }

void ConsoleCommandMail::read(ZelMail& mail) { mail.getObject(m_line); }
