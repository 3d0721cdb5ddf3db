#include "ZelGeneral/remote/ProxyAidMail.h"

#include "ZelBasic/ZelObject.h"
#include "ZelGeneral/mail/ZelMail.h"

void ProxyAidMail::write(ZelMail& mail) const
{
    mail.putLong(m_objectId);
    if (m_object != nullptr) {
        mail.putObject(*m_object);
    }
}

void ProxyAidMail::read(ZelMail& mail)
{
    m_objectId = mail.getLong();
    if (m_object != nullptr) {
        mail.getObject(*m_object);
    }
}
