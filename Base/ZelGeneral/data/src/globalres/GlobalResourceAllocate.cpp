#include "ZelGeneral/globalres/GlobalResourceAllocate.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/globalres/GlobalResourceMail.h"
#include "ZelGeneral/globalres/GlobalResourceManager.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

const char kGlobalResourceAllocateSource[] = "GlobalResourceAllocate";

} // namespace

std::atomic<GlobalResourceAllocate*> GlobalResourceAllocate::s_instance{nullptr};

ProcessIdent GlobalResourceAllocate::managerIdent()
{
    return ProcessIdent(GlobalResourceManager::kProcessId, 0, 0);
}

GlobalResourceAllocate* GlobalResourceAllocate::getInstance()
{
    return s_instance.load();
}

GlobalResourceAllocate::GlobalResourceAllocate(std::int32_t processId, const ProcessIdent& manager,
                                               std::uint32_t answerTimeoutMs)
    : ZelProcess(processId, kSetup, "GLOBAL_RES_ALLOC", nullptr, false),
      m_manager(manager),
      m_answerTimeoutMs(answerTimeoutMs),
      m_mutex("GlobalResourceAllocate"),
      m_resources(kMaxResources)
{
    GlobalResourceAllocate* expected = nullptr;
    if (!s_instance.compare_exchange_strong(expected, this)) {
        DebugInfo::reportAssert(kGlobalResourceAllocateSource, __LINE__);
    }
}

GlobalResourceAllocate::Resource* GlobalResourceAllocate::resource(std::int32_t resourceId)
{
    MutexLock guard(m_mutex);
    Resource* found = m_resources.findValue(resourceId);
    if (found != nullptr) {
        return found;
    }
    if (m_resources.getCount() >= kMaxResources) {
        DebugInfo::reportAssertValue(kGlobalResourceAllocateSource, __LINE__, resourceId);
        return nullptr;
    }
    Resource created;
    created.mutex = new ZelMutex("GlobalResourceAllocate,MtxMap");
    OSH_createNamedSemaphore(&created.granted, 0, "GlobalResourceAllocate,ReqRdyM");
    OSH_createNamedSemaphore(&created.released, 0, "GlobalResourceAllocate,RelRdyM");
    m_resources.insert(resourceId, created);
    return m_resources.findValue(resourceId);
}

void GlobalResourceAllocate::lock(std::int32_t resourceId)
{
    Resource* objects = resource(resourceId);
    if (objects == nullptr) {
        return;
    }
    objects->mutex->lock();
    send(m_manager, GlobalResourceMail(GlobalResourceData::kRequest, resourceId));
    while (!OSH_waitSemaphoreTimeout(objects->granted, m_answerTimeoutMs)) {
        DebugInfo::reportAssertValue(kGlobalResourceAllocateSource, __LINE__, resourceId);
    }
}

void GlobalResourceAllocate::unlock(std::int32_t resourceId)
{
    Resource* objects = resource(resourceId);
    if (objects == nullptr) {
        return;
    }
    send(m_manager, GlobalResourceMail(GlobalResourceData::kRelease, resourceId));
    if (!OSH_waitSemaphoreTimeout(objects->released, m_answerTimeoutMs)) {
        DebugInfo::reportAssertValue(kGlobalResourceAllocateSource, __LINE__, resourceId);
    }
    objects->mutex->unlock();
}

void GlobalResourceAllocate::run()
{
    ZelMail mail;
    for (;;) {
        receive(mail);
        handle(mail);
    }
}

void GlobalResourceAllocate::handle(ZelMail& mail)
{
    GlobalResourceData data;
    std::int32_t refused = 0;
    if (!GlobalResourceMail::readDataOf(mail, GlobalResourceData::kGranted, GlobalResourceData::kReleaseDone, data,
                                        refused)) {
        DebugInfo::reportAssertValue(kGlobalResourceAllocateSource, __LINE__, refused);
        return;
    }
    Resource* objects = resource(data.getResourceId());
    if (objects == nullptr) {
        return;
    }
    OSH_signalSemaphore(data.getCommand() == GlobalResourceData::kGranted ? objects->granted : objects->released);
}
