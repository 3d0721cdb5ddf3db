/*
 * Takes the front mail without waiting; an empty box leaves the argument unchanged.
 */
#include "ZelGeneral/thread/MailBox.h"

namespace zel::mail::detail {

bool MailBox::tryReceive(ZelMail& mail)
{
    if (m_mails.empty()) {
        return false;
    }
    mail = m_mails.front();
    m_mails.pop_front();
    return true;
}

} // namespace zel::mail::detail
