#include "ZelGeneral/exception/OutputTimeoutMail.h"

#include "ZelGeneral/mail/ZelMail.h"

namespace zel {
namespace exception {

void OutputTimeoutMail::write(ZelMail& mail) const
{
    mail.putLong(m_ident.getItemId());
    mail.putLong(m_ident.getQualifier());
    mail.putLong(m_ident.getIndex());
}

void OutputTimeoutMail::read(ZelMail& mail)
{
    m_ident.setItemId(mail.getLong());
    m_ident.setQualifier(mail.getLong());
    m_ident.setIndex(mail.getLong());
}

} // namespace exception
} // namespace zel
