#include "ZelGeneral/can/ZelDDCanMailWithTime.h"

#include "ZelGeneral/mail/ZelMail.h"

namespace zel::can {

void ZelDDCanMailWithTime::write(ZelMail& mail) const
{
    mail.putWord(m_net);
    mail.putObject(m_frame);
}

void ZelDDCanMailWithTime::read(ZelMail& mail)
{
    m_net = mail.getWord();
    mail.getObject(m_frame);
}

} // namespace zel::can
