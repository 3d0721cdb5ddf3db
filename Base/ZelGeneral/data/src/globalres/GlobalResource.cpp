#include "ZelGeneral/globalres/GlobalResource.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/IllegalStateException.h"
#include "ZelGeneral/globalres/GlobalResourceAllocate.h"

void GlobalResource::lock()
{
    GlobalResourceAllocate* allocate = GlobalResourceAllocate::getInstance();
    if (allocate == nullptr) {
        throw zel::exception::IllegalStateException(__FILE__, __LINE__, "No global resource allocation process");
    }
    allocate->lock(m_resourceId);
}

bool GlobalResource::lock(std::uint32_t /*timeoutMs*/)
{
    DebugInfo::reportAssert(__FILE__, __LINE__);
    return false;
}

void GlobalResource::unlock()
{
    GlobalResourceAllocate* allocate = GlobalResourceAllocate::getInstance();
    if (allocate == nullptr) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return;
    }
    allocate->unlock(m_resourceId);
}
