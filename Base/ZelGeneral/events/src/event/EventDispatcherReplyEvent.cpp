#include "ZelGeneral/event/EventDispatcherReplyEvent.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::events::detail::EventDispatcherReplyEvent)

namespace zel::events::detail {

EventDispatcherReplyEvent::EventDispatcherReplyEvent() : Event(kDefaultEventPriority, 0) {}

EventDispatcherReplyEvent::EventDispatcherReplyEvent(const boost::shared_ptr<IEventDispatcher>& dispatcher)
    : Event(kDefaultEventPriority, 0), m_dispatcher(dispatcher)
{
}

EventDispatcherReplyEvent::~EventDispatcherReplyEvent() = default;

} // namespace zel::events::detail
