/*
 * Passes m_handle through a mail as the only payload, in whatever byte form its serialize gives.
 */
#include "ZelGeneral/mail/ZelMemoryPoolHandleMail.h"

#include "ZelGeneral/mail/ZelMail.h"

namespace zel::mail {

void ZelMemoryPoolHandleMail::write(ZelMail& mail) const { mail.putObject(m_handle); }

void ZelMemoryPoolHandleMail::read(ZelMail& mail) { mail.getObject(m_handle); }

} // namespace zel::mail
