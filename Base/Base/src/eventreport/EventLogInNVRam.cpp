#include "Base/eventreport/EventLogInNVRam.h"

#include <algorithm>

#include "Base/eventreport/EntryIds.h"
#include "Base/eventreport/OrderedRange.h"

namespace zel::eventreport {

EventLogInNVRam::EventLogInNVRam(std::int32_t capacity) : EventLogInNVRam(*NvVariables::instance(), capacity) {}

EventLogInNVRam::EventLogInNVRam(NvVariables& registry, std::int32_t capacity)
    : CountedEventLog(capacity),
      m_nvStorage(registry, kNvVariableId, m_capacity),
      m_ring(static_cast<std::size_t>(m_capacity), EventLogStorage{}),
      m_head(0),
      m_tail(0)
{
    recover();
}

void EventLogInNVRam::recover()
{
    if (!m_nvStorage.isBound()) {
        return;
    }
    for (std::int32_t i = 0; i < m_capacity; ++i) {
        m_nvStorage.read(m_ring[static_cast<std::size_t>(i)], i);
    }
    std::vector<std::int32_t> ids(m_ring.size(), 0);
    std::int32_t newest = -1;
    EventEntry entry;
    for (std::int32_t i = 0; i < m_capacity; ++i) {
        if (usedAt(i)) {
            m_ring[static_cast<std::size_t>(i)].load(entry);
            ids[static_cast<std::size_t>(i)] = entry.m_entryId;
            if (newest < 0 || entry.m_entryId > ids[static_cast<std::size_t>(newest)]) {
                newest = i;
            }
        }
    }
    if (newest < 0) {
        return;
    }
    // The ring is the one run of used slots whose ids follow each other,
    // from the slot of the largest id (the first of a tie) and on past it
    // where the ids went round to 0.
    auto follows = [&](std::int32_t earlier, std::int32_t later) {
        return usedAt(earlier) && usedAt(later) &&
               ids[static_cast<std::size_t>(later)] == followingEntryId(ids[static_cast<std::size_t>(earlier)]);
    };
    std::int32_t count = 1;
    while (count < m_capacity && follows(newest, wrap(newest + 1))) {
        newest = wrap(newest + 1);
        ++count;
    }
    std::int32_t oldest = newest;
    count = 1;
    while (count < m_capacity && follows(before(oldest), oldest)) {
        oldest = before(oldest);
        ++count;
    }
    m_head = wrap(newest + 1);
    m_tail = oldest;
    m_count = count;
    m_nextEntryId = followingEntryId(ids[static_cast<std::size_t>(newest)]);
    // A used slot outside the run is no entry: it is given up here as in
    // NV-RAM, so that the next start finds this same ring.
    for (std::int32_t i = 0; i < m_capacity; ++i) {
        const std::int32_t fromTail = i >= m_tail ? i - m_tail : i + m_capacity - m_tail;
        if (usedAt(i) && fromTail >= m_count) {
            m_ring[static_cast<std::size_t>(i)].setUsed(false);
            m_nvStorage.write(m_ring[static_cast<std::size_t>(i)], i);
        }
    }
}

void EventLogInNVRam::add(EventEntry entry)
{
    if (m_capacity == 0) {
        return;
    }
    EventLogStorage& slot = m_ring[static_cast<std::size_t>(m_head)];
    slot.setUsed(true);
    entry.m_entryId = takeEntryId();
    slot.store(entry);
    if (m_nvStorage.isBound()) {
        m_nvStorage.write(slot, m_head);
    }
    m_head = wrap(m_head + 1);
    if (m_count < m_capacity) {
        ++m_count;
    } else {
        m_tail = wrap(m_tail + 1);
    }
}

bool EventLogInNVRam::getEntry(EventEntry& entry, std::int32_t index)
{
    if (index < 0 || index >= m_capacity || !m_ring[static_cast<std::size_t>(index)].isUsed()) {
        return false;
    }
    m_ring[static_cast<std::size_t>(index)].load(entry);
    return true;
}

bool EventLogInNVRam::getRange(std::int32_t type, std::int32_t& count, std::int32_t fromId, std::int32_t& start,
                               bool& reverse)
{
    reverse = takeDirection(count);
    std::int32_t fromOldest = 0;
    if (orderedRange(type, m_count, count, fromOldest)) {
        // The ring holds its entries oldest first from the tail on.
        start = wrap(m_tail + fromOldest);
        return true;
    }
    if (type != 3) {
        return false;
    }
    rangeAroundId(std::int64_t{m_nextEntryId} - m_count, m_count, fromId, reverse, count, fromOldest);
    if (count > 0) {
        start = wrap(m_tail + fromOldest);
    }
    return true;
}

void EventLogInNVRam::clear()
{
    for (std::int32_t i = 0; i < m_capacity; ++i) {
        // Only the used flag changes: a slot not in use is left as it is.
        EventLogStorage& slot = m_ring[static_cast<std::size_t>(i)];
        if (slot.isUsed()) {
            slot.setUsed(false);
            if (m_nvStorage.isBound()) {
                m_nvStorage.write(slot, i);
            }
        }
    }
    m_head = 0;
    m_tail = 0;
    m_count = 0;
    m_nextEntryId = 0;
}

} // namespace zel::eventreport
