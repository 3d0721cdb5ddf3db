/*
 * Carries a connected flag, held as 1 or 0, and a module number as two longs; read takes them in
 * the order write puts them.
 */
#include "ZelGeneral/database/DbStatusMail.h"

#include "ZelGeneral/mail/ZelMail.h"

DbStatusMail::DbStatusMail() : DbStatusMail(false, -1) {}

DbStatusMail::DbStatusMail(bool connected, std::int32_t moduleNumber)
    : Message(kMessageId), m_connected(connected ? 1 : 0), m_moduleNumber(moduleNumber)
{
}

void DbStatusMail::write(ZelMail& mail) const
{
    mail.putLong(m_connected);
    mail.putLong(m_moduleNumber);
}

void DbStatusMail::read(ZelMail& mail)
{
    m_connected = mail.getLong();
    m_moduleNumber = mail.getLong();
}
