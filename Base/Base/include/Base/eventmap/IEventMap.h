// IEventMap: the process-wide table of event descriptions, keyed by event
// id. Filled by the event catalogs on the start-up thread, read afterwards
// by the report path, the event logs and the displays without a lock.
#ifndef BASE_EVENTMAP_IEVENTMAP_H
#define BASE_EVENTMAP_IEVENTMAP_H

#include <cstdint>

#include "Base/eventmap/EventMapItem.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"

namespace zel::eventreport {

class IEventMap {
public:
    // Empties the list and appends a copy of every item in insertion order;
    // false, list untouched, when the capacity is below 1 and the map empty.
    virtual bool getAllItems(ZelList<EventMapItem>& items) const = 0;
    virtual std::int32_t getCapacity() const = 0;
    virtual std::int32_t getCount() const = 0;
    // The first item in insertion order whose name equals the text exactly.
    virtual bool findByName(const ZelString& name, EventMapItem& item) const = 0;
    // A copy of the item of an id; a missing id is first inserted with a
    // default item (the insert rules of addItem). Writes: start-up only.
    virtual EventMapItem getItem(std::int32_t id) = 0;
    // Copies the item of an id into the out item; a missing id leaves it as
    // it was, puts "Unknown event id: %d" into the map's text and is a
    // failed check with the id.
    virtual void lookup(std::int32_t id, EventMapItem& item) = 0;
    // Stores the item under its id, replacing one with the same id. A full
    // or zero-capacity map refuses a new id with a failed check.
    virtual void addItem(const EventMapItem& item) = 0;

protected:
    ~IEventMap() = default;
};

} // namespace zel::eventreport

#endif
