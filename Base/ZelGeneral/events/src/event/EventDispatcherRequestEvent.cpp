#include "ZelGeneral/event/EventDispatcherRequestEvent.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::events::detail::EventDispatcherRequestEvent)

namespace zel::events::detail {

namespace {
constexpr std::int32_t kRequestUnsetProcess = -3;
}

EventDispatcherRequestEvent::EventDispatcherRequestEvent()
    : Event(kDefaultEventPriority, 0), m_processIdent(kRequestUnsetProcess)
{
}

EventDispatcherRequestEvent::EventDispatcherRequestEvent(const ProcessIdent& processIdent)
    : Event(kDefaultEventPriority, 0), m_processIdent(processIdent)
{
}

EventDispatcherRequestEvent::~EventDispatcherRequestEvent() = default;

} // namespace zel::events::detail
