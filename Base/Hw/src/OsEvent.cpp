#include "Hw/OsEvent.h"

OsEvent::OsEvent(const char* name)
{
    OSH_createEvent(&m_handle, name);
}

OsEvent::~OsEvent()
{
    if (m_handle != nullptr) {
        OSH_deleteEvent(m_handle);
    }
}

void OsEvent::set()
{
    OSH_setEvent(m_handle);
}

void OsEvent::reset()
{
    OSH_resetEvent(m_handle);
}

void OsEvent::pulse()
{
    OSH_pulseEvent(m_handle);
}

void OsEvent::wait()
{
    OSH_waitEvent(m_handle);
}

bool OsEvent::waitTimeout(std::uint32_t milliseconds)
{
    return OSH_waitEventTimeout(m_handle, milliseconds);
}

bool OsEvent::isSet()
{
    return OSH_isEventSet(m_handle);
}
