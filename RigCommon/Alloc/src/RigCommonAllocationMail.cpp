/*
 * Packs the flag and both ids, each id widened to a long, and unpacks them in the same order,
 * keeping each long's low 16 bits.
 */
#include "Alloc/RigCommonAllocationMail.h"

#include "ZelGeneral/mail/ZelMail.h"

void RigCommonAllocationMail::write(ZelMail& mail) const
{
    mail.putBool(m_allocated);
    mail.putLong(m_allocationId);
    mail.putLong(m_secondaryId);
}

void RigCommonAllocationMail::read(ZelMail& mail)
{
    m_allocated = mail.getBool();
    m_allocationId = static_cast<std::int16_t>(static_cast<std::uint32_t>(mail.getLong()) & 0xFFFFu);
    m_secondaryId = static_cast<std::int16_t>(static_cast<std::uint32_t>(mail.getLong()) & 0xFFFFu);
}
