#include "OsEventAdapter.h"

namespace zel {
namespace thread {

IOsEvent::~IOsEvent() {}

namespace detail {

OsEventAdapter::OsEventAdapter()
{
    OSH_createEvent(&m_event, "OsEventAdapter");
}

OsEventAdapter::~OsEventAdapter()
{
    if (m_event != nullptr) {
        OSH_deleteEvent(m_event);
    }
}

void OsEventAdapter::set()
{
    OSH_setEvent(m_event);
}

void OsEventAdapter::reset()
{
    OSH_resetEvent(m_event);
}

void OsEventAdapter::pulse()
{
    OSH_pulseEvent(m_event);
}

void OsEventAdapter::wait()
{
    OSH_waitEvent(m_event);
}

bool OsEventAdapter::wait(std::uint32_t milliseconds)
{
    return OSH_waitEventTimeout(m_event, milliseconds);
}

bool OsEventAdapter::isSet()
{
    return OSH_isEventSet(m_event);
}

} // namespace detail
} // namespace thread
} // namespace zel
