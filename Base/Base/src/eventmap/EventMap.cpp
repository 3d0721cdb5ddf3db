/*
 * Keeps the event descriptions by id in a map of fixed capacity, shared through one instance. The
 * capacity has to be set before that instance exists, because the constructor reads it once. Items
 * can be found by id or name, or listed in insertion order.
 */
#include "Base/eventmap/EventMap.h"

#include <atomic>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"

namespace zel::eventreport {

namespace {

std::atomic<std::int32_t> g_capacity{0};

// The item in a slot; slots are handed out in insertion order.
const EventMapItem& inSlot(const ZelMap<std::int32_t, EventMapItem>& items, long slot)
{
    // The cast reaches the vector beneath the map, so the index is a position from 0 to count - 1
    // and not an event id.
    return static_cast<const ZelVector<EventMapItem>&>(items)[slot];
}

} // namespace

void setEventMapCapacity(std::int32_t capacity)
{
    // A later change could not reach the existing map, so it is reported and the old value stays.
    if (Singleton<EventMap>::peekInstance() != nullptr) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, capacity);
        return;
    }
    g_capacity.store(capacity);
}

std::int32_t getEventMapCapacity() { return g_capacity.load(); }

EventMap* EventMap::instance() { return Singleton<EventMap>::getInstance(); }

EventMap::EventMap() : EventMap(g_capacity.load()) {}

EventMap::EventMap(std::int32_t capacity) : m_text(), m_items(capacity > 0 ? capacity : 0) {}

EventMap::~EventMap() = default;

bool EventMap::getAllItems(ZelList<EventMapItem>& items) const
{
    // A map without capacity gives false and leaves the list alone; one that is merely empty gives
    // true and an empty list.
    if (m_items.getCapacity() < 1 && m_items.getCount() == 0) {
        return false;
    }
    items.clear();
    for (long slot = 0; slot < m_items.getCount(); ++slot) {
        items.addTail(inSlot(m_items, slot));
    }
    return true;
}

std::int32_t EventMap::getCapacity() const { return static_cast<std::int32_t>(m_items.getCapacity()); }

std::int32_t EventMap::getCount() const { return static_cast<std::int32_t>(m_items.getCount()); }

bool EventMap::findByName(const ZelString& name, EventMapItem& item) const
{
    // With duplicate names the item inserted first wins.
    for (long slot = 0; slot < m_items.getCount(); ++slot) {
        if (inSlot(m_items, slot).name == name) {
            item = inSlot(m_items, slot);
            return true;
        }
    }
    return false;
}

EventMapItem EventMap::getItem(std::int32_t id)
{
    // Asking for an unknown id adds an item that has only its id set, so this call can raise the
    // count. If the map did not take it, the dummy value is returned.
    if (!m_items.contains(id)) {
        EventMapItem fresh;
        fresh.id = id;
        m_items.insert(id, fresh);
    }
    EventMapItem copy;
    if (!m_items.find(id, copy)) {
        copy = m_items.getDummyValue();
    }
    return copy;
}

void EventMap::lookup(std::int32_t id, EventMapItem& item)
{
    // Unlike getItem, an unknown id is reported here and not added.
    if (m_items.find(id, item)) {
        return;
    }
    m_text.format("Unknown event id: %d", static_cast<int>(id));
    DebugInfo::reportAssertValue(__FILE__, __LINE__, id);
}

void EventMap::addItem(const EventMapItem& item) { m_items.insert(item.id, item); }

} // namespace zel::eventreport
