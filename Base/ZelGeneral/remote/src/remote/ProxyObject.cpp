#include "ZelGeneral/remote/ProxyObject.h"

#include "ZelBasic/LockingPolicy.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/remote/ProxyAidProcess.h"

ProxyObject::ProxyObject(std::int32_t objectId, ZelObject* request, ZelObject* reply)
    : ObjectBase(objectId, request, reply),
      m_replyEvent("ProxyObject"),
      m_process(ProxyAidProcess::instance()),
      m_replyLock("ProxyObject")
{
    m_process->registerObject(this);
}

ProxyObject::~ProxyObject()
{
    withdraw();
}

void ProxyObject::withdraw()
{
    m_process->unregisterObject(this);
}

void ProxyObject::onReply(const ZelMail& mail)
{
    {
        PolicyLock lock(m_replyLock);
        ZelMail received(mail);
        m_replyMail.fromMail(received);
        replyReceived();
    }
    m_replyEvent.set();
}

void ProxyObject::replyReceived() {}

bool ProxyObject::request(const ProcessIdent& remoteAidProcess, std::uint32_t milliseconds)
{
    m_replyEvent.reset();
    if (!m_process->sendTimeout(remoteAidProcess, m_requestMail, milliseconds)) {
        return false;
    }
    return m_replyEvent.waitTimeout(milliseconds);
}
