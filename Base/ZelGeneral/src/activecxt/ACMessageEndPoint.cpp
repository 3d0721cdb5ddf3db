#include "ZelGeneral/activecxt/ACMessageEndPoint.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/activecxt/MessageEvents.h"
#include "ZelGeneral/event/EventMetaData.h"
#include "ZelGeneral/event/IEventDispatcher.h"

namespace zel {
namespace activecxt {
namespace detail {

using namespace zel::messaging;

ACMessageEndPoint::ACMessageEndPoint(zel::events::IEventDispatcher* dispatcher) : m_dispatcher(dispatcher)
{
    zel::assert::assertNotNull(dispatcher, "dispatcher", __FILE__, __LINE__);
}

void ACMessageEndPoint::deliver(const std::shared_ptr<IMessage>& message, const std::shared_ptr<MessageInfo>& info,
                                const std::shared_ptr<IMessageEndPoint>& sender)
{
    zel::assert::assertNotNull(message.get(), "message", __FILE__, __LINE__);
    zel::assert::assertNotNull(info.get(), "info", __FILE__, __LINE__);
    const boost::intrusive_ptr<zel::events::Event> event(new MessageCarrierEvent(sender, message, info));
    event->getMetaData().set<zel::events::QosEntry>(zel::events::QosKey, message->getQos());
    m_dispatcher->dispatch(event);
}

void ACMessageEndPoint::messageNotHandled(const std::shared_ptr<MessageInfo>& info,
                                          const std::shared_ptr<IMessageEndPoint>& receiver)
{
    m_dispatcher->dispatch(boost::intrusive_ptr<zel::events::Event>(new MessageNotHandledEvent(info, receiver)));
}

} // namespace detail
} // namespace activecxt
} // namespace zel
