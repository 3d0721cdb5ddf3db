#include "ZelGeneral/remote/RemoteObject.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/mail/ZelMail.h"

RemoteObject::RemoteObject(std::int32_t objectId) : m_objectId(objectId) {}

RemoteObject::~RemoteObject() = default;

ProxyAidMail RemoteObject::handleRequest(ZelMail& mail)
{
    if (ProxyAidMail::objectIdOf(mail) != m_objectId) {
        DebugInfo::reportAssertValue("RemoteObject", __LINE__, ProxyAidMail::objectIdOf(mail));
        return ProxyAidMail(m_objectId, replyObject());
    }
    ProxyAidMail(m_objectId, requestObject()).fromMail(mail);
    execute();
    return ProxyAidMail(m_objectId, replyObject());
}
