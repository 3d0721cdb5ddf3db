/*
 * Holds one logged event and converts it to and from bytes. The stream form goes through the
 * buffer form, so both share one layout.
 */
#include "Base/eventreport/EventEntry.h"

#include "Base/eventreport/StreamForm.h"

namespace zel::eventreport {

EventEntry::EventEntry() : EventEntry(EventStatus()) {}

EventEntry::EventEntry(const EventStatus& status)
    : m_status(status), m_entryId(0), m_boomNo(0), m_timeStamp(), m_eventId(0), m_state(false)
{
}

EventEntry::~EventEntry() = default;

long EventEntry::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    // The same sequence serves reading and writing, so the order of the fields is the data format.
    // Each step starts where the last one ended and gets only the space that remains.
    long used = ZelObject::serialize(&m_eventId, buffer, size, toBuffer);
    used += ZelObject::serialize(&m_state, buffer + used, size - used, toBuffer);
    used += ZelObject::serialize(&m_boomNo, buffer + used, size - used, toBuffer);
    used += ZelObject::serialize(&m_entryId, buffer + used, size - used, toBuffer);
    used += m_status.serialize(buffer + used, size - used, toBuffer);
    used += m_timeStamp.serialize(buffer + used, size - used, toBuffer);
    return used;
}

long EventEntry::serialize(ZelText& stream, bool store)
{
    return serializeThroughBuffer<kSerializedSize>(*this, stream, store);
}

} // namespace zel::eventreport
