#include "ZelGeneral/xml/XMLCheckSumProxy.h"

#include "ZelBasic/LockingPolicy.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/process/ProcessLookup.h"
#include "ZelGeneral/remote/RemoteAidProcess.h"

XMLCheckSumProxy* XMLCheckSumProxy::instance()
{
    return Singleton<XMLCheckSumProxy>::getInstance();
}

XMLCheckSumProxy::XMLCheckSumProxy() : ProxyObject(kObjectId, &m_request, &m_reply), m_mutex("XMLCheckSumProxy")
{
}

XMLCheckSumProxy::~XMLCheckSumProxy()
{
    withdraw();
}

bool XMLCheckSumProxy::verify(std::int32_t moduleNumber, const ZelString& elementName, bool decimal,
                              const ZelFileInfo& file, std::uint32_t milliseconds, std::int32_t& result)
{
    MutexLock users(m_mutex);
    m_request = XMLCheckSumRequest(XMLCheckSumRequest::kCheckFile, elementName, decimal, file);
    if (!request(processIdentOnModule(RemoteAidProcess::kLogicalNumber, moduleNumber), milliseconds)) {
        return false;
    }
    PolicyLock reply(replyLock());
    result = m_reply.getResult();
    return true;
}
