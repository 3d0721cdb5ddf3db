#include "Base/aid/TaskInfoMail.h"

#include "ZelGeneral/mail/ZelMail.h"

void TaskInfoMail::write(ZelMail& mail) const { mail.putObject(m_item); }

void TaskInfoMail::read(ZelMail& mail) { mail.getObject(m_item); }
