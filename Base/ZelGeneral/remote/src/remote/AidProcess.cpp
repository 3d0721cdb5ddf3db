#include "ZelGeneral/remote/AidProcess.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/LockingPolicy.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/ProcessLookup.h"
#include "ZelGeneral/remote/ProxyAidMail.h"
#include "ZelGeneral/remote/ProxyObject.h"
#include "ZelGeneral/remote/RemoteObject.h"

template <class Object>
AidProcess<Object>::AidProcess(std::int32_t logicalNumber, const char* name, const char* source,
                               std::int32_t reportLine)
    : ZelProcess(localProcessId(logicalNumber), kSetup, name, nullptr, false),
      m_source(source),
      m_reportLine(reportLine),
      m_lock(name)
{
}

template <class Object>
void AidProcess<Object>::registerObject(Object* object)
{
    PolicyLock lock(m_lock);
    m_objects.addTail(object);
}

template <class Object>
void AidProcess<Object>::unregisterObject(Object* object)
{
    PolicyLock lock(m_lock);
    typename ZelList<Object*>::Position position = nullptr;
    if (m_objects.find(object, position)) {
        m_objects.removeAt(position);
    }
}

template <class Object>
void AidProcess<Object>::run()
{
    ZelMail mail;
    for (;;) {
        receive(mail);
        route(mail);
    }
}

template <class Object>
void AidProcess<Object>::route(ZelMail& mail)
{
    if (mail.getMsgId() != ProxyAidMail::kMessageId) {
        DebugInfo::reportAssert(m_source, m_reportLine);
        return;
    }
    ProxyAidMail header;
    header.fromMail(mail);
    PolicyLock lock(m_lock);
    for (Object* object : m_objects) {
        if (object->getObjectId() == header.getObjectId()) {
            deliver(*object, mail);
            return;
        }
    }
}

template class AidProcess<ProxyObject>;
template class AidProcess<RemoteObject>;
