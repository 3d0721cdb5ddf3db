#include "Base/network/NetworkControlMail.h"

#include "ZelGeneral/mail/ZelMail.h"

namespace rir::network {

void NetworkControlMail::write(ZelMail& mail) const
{
    mail.putByte(static_cast<std::uint8_t>(m_command));
}

void NetworkControlMail::read(ZelMail& mail)
{
    m_command = mail.getByte();
}

} // namespace rir::network
