#include "ZelGeneral/service/ServiceEndPointFactory.h"

#include <atomic>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/activecxt/IActiveContext.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/Messaging.h"
#include "ZelGeneral/service/detail/ServiceEndPoint.h"

namespace zel {
namespace service {
namespace detail {

namespace {

std::atomic<IServiceEndPointFactory*> g_serviceEndPointFactory{nullptr};

} // namespace

IServiceEndPointFactory* ServiceEndPointFactory::instance()
{
    if (IServiceEndPointFactory* made = g_serviceEndPointFactory.load(std::memory_order_acquire)) {
        return made;
    }
    lockSingletonMutex();
    if (g_serviceEndPointFactory.load(std::memory_order_acquire) == nullptr) {
        g_serviceEndPointFactory.store(new ServiceEndPointFactory(), std::memory_order_release);
    }
    unlockSingletonMutex();
    return g_serviceEndPointFactory.load(std::memory_order_acquire);
}

boost::shared_ptr<IServiceEndPoint> ServiceEndPointFactory::create(zel::activecxt::IActiveContext* pContext)
{
    zel::assert::assertNotNull(pContext, "pContext", __FILE__, __LINE__);
    const std::shared_ptr<zel::messaging::IMessageEndPoint> messageEndPoint =
        pContext->getMessageService()->getEndPoint();
    return boost::shared_ptr<IServiceEndPoint>(new ServiceEndPoint(pContext->getEventService(), messageEndPoint));
}

} // namespace detail
} // namespace service
} // namespace zel
