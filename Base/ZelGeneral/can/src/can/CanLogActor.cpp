#include "ZelGeneral/can/CanLogActor.h"

#include <boost/mpl/vector.hpp>

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/NullEventSubscriptionFilter.h"
#include "ZelGeneral/event/Qos.h"
#include "ZelGeneral/event/SystemDomainProvider.h"
#include "ZelGeneral/event/SystemEventSubscriptionFactory.h"
#include "ZelGeneral/process/MailServer.h"

namespace zel::can {

CanLogActor::CanLogActor(zel::events::IEventService& eventService, const ProcessIdent& canLogProcess,
                         IMailServer& mailServer)
    : m_canLogProcess(canLogProcess), m_mailServer(mailServer)
{
    eventService.addEventHandler(this);
    eventService.subscribe(
        zel::events::SystemEventSubscriptionFactory::instance()->createSubscription<boost::mpl::vector<CanLogDumpEvent>>(
            zel::events::localDomain(), zel::events::nullFilter(), zel::events::defaultQos()));
}

void CanLogActor::handle(const CanLogDumpEvent&)
{
    if (!m_mailServer.trySend(m_canLogProcess, m_order.toMail(m_mail))) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
}

} // namespace zel::can
