/*
 * Builds service end points from the event service and the message end point of an active context.
 * The factory object itself is shared, made through createOnce and reached by way of an atomic
 * pointer.
 */
#include "ZelGeneral/service/ServiceEndPointFactory.h"

#include <atomic>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/activecxt/IActiveContext.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/Messaging.h"
#include "ZelGeneral/service/detail/ServiceEndPoint.h"

namespace zel::service::detail {

namespace {

// Constant-initialised, so it is null before any dynamic initialiser runs and instance() does not
// depend on the initialisation order of other files.
std::atomic<IServiceEndPointFactory*> g_serviceEndPointFactory{nullptr};

} // namespace

IServiceEndPointFactory* ServiceEndPointFactory::instance()
{
    return createOnce(g_serviceEndPointFactory, [] { return new ServiceEndPointFactory(); });
}

boost::shared_ptr<IServiceEndPoint> ServiceEndPointFactory::create(zel::activecxt::IActiveContext* pContext)
{
    zel::assert::assertNotNull(pContext, "pContext", __FILE__, __LINE__);
    const std::shared_ptr<zel::messaging::IMessageEndPoint> messageEndPoint =
        pContext->getMessageService()->getEndPoint();
    return boost::shared_ptr<IServiceEndPoint>(new ServiceEndPoint(pContext->getEventService(), messageEndPoint));
}

} // namespace zel::service::detail
