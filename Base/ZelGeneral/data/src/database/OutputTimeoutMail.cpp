/*
 * Sends the id, index and unit of m_ident as three longs and reads them back in that order.
 */
#include "ZelGeneral/database/OutputTimeoutMail.h"

#include "ZelGeneral/mail/ZelMail.h"

namespace zel::exception {

void OutputTimeoutMail::write(ZelMail& mail) const
{
    mail.putLong(m_ident.id);
    mail.putLong(m_ident.index);
    mail.putLong(m_ident.unit);
}

void OutputTimeoutMail::read(ZelMail& mail)
{
    m_ident.id = mail.getLong();
    m_ident.index = mail.getLong();
    m_ident.unit = mail.getLong();
}

} // namespace zel::exception
