/*
 * Packs a link message into mail and unpacks it; both sides must keep the same three-field order.
 */
#include "Pos/LinkMail.h"

#include "ZelGeneral/mail/ZelMail.h"

void LinkMail::write(ZelMail& mail) const
{
    mail.putByte(flag);
    mail.putLong(linkNumber);
    mail.putDouble(value);
}

void LinkMail::read(ZelMail& mail)
{
    flag = static_cast<std::uint8_t>(mail.getByte());
    linkNumber = static_cast<std::int16_t>(mail.getLong());
    value = mail.getDouble();
}
