#include "ZelGeneral/remote/RemoteObject.h"

#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/remote/RemoteAidProcess.h"

RemoteObject::RemoteObject(std::int32_t objectId, ZelObject* request, ZelObject* reply)
    : ObjectBase(objectId, request, reply), m_process(RemoteAidProcess::instance())
{
    m_process->registerObject(this);
}

RemoteObject::~RemoteObject()
{
    withdraw();
}

void RemoteObject::withdraw()
{
    m_process->unregisterObject(this);
}

void RemoteObject::onRequest(const ZelMail& mail)
{
    ZelMail received(mail);
    m_requestMail.fromMail(received);
    execute();
    m_process->send(mail.getSender(), m_replyMail);
}
