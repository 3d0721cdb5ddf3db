#include "Base/dftteventreport/DFTTEventEntry.h"

#include "Base/eventreport/StreamForm.h"

namespace zel::dftteventreport {

DFTTEventEntry::DFTTEventEntry()
    : m_entryId(0), m_parentModule(0), m_hostUnit(0), m_childModule(0), m_latestTime(), m_firstTime(), m_eventId(0),
      m_logKind(-1), m_state(false), m_counter(0)
{
}

DFTTEventEntry::~DFTTEventEntry() = default;

bool DFTTEventEntry::isSameEvent(const DFTTEventEntry& other) const
{
    return m_logKind == other.m_logKind && m_eventId == other.m_eventId && m_state == other.m_state &&
           m_parentModule == other.m_parentModule && m_hostUnit == other.m_hostUnit &&
           m_childModule == other.m_childModule;
}

bool DFTTEventEntry::operator<(const DFTTEventEntry& other) const
{
    return m_logKind != other.m_logKind ? m_logKind < other.m_logKind : m_entryId < other.m_entryId;
}

long DFTTEventEntry::serialize(unsigned char* buffer, long size, bool toBuffer)
{
    long used = ZelObject::serialize(&m_eventId, buffer, size, toBuffer);
    used += ZelObject::serialize(&m_state, buffer + used, size - used, toBuffer);
    used += ZelObject::serialize(&m_parentModule, buffer + used, size - used, toBuffer);
    used += ZelObject::serialize(&m_hostUnit, buffer + used, size - used, toBuffer);
    used += ZelObject::serialize(&m_childModule, buffer + used, size - used, toBuffer);
    used += ZelObject::serialize(&m_entryId, buffer + used, size - used, toBuffer);
    used += m_firstTime.serialize(buffer + used, size - used, toBuffer);
    used += m_latestTime.serialize(buffer + used, size - used, toBuffer);
    used += ZelObject::serialize(&m_counter, buffer + used, size - used, toBuffer);
    used += ZelObject::serialize(&m_logKind, buffer + used, size - used, toBuffer);
    return used;
}

long DFTTEventEntry::serialize(ZelText& stream, bool store)
{
    return eventreport::serializeThroughBuffer<kSerializedSize>(*this, stream, store);
}

} // namespace zel::dftteventreport
