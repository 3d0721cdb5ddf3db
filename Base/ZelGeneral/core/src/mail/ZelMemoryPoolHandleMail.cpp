#include "ZelGeneral/mail/ZelMemoryPoolHandleMail.h"

#include "ZelGeneral/mail/ZelMail.h"

namespace zel {
namespace mail {

void ZelMemoryPoolHandleMail::write(ZelMail& mail) const { mail.putObject(m_handle); }

void ZelMemoryPoolHandleMail::read(ZelMail& mail) { mail.getObject(m_handle); }

} // namespace mail
} // namespace zel
