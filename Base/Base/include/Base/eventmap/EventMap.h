// EventMap: the event map, a fixed-capacity ZelMap from event id to
// EventMapItem (a sorted index over items in insertion order) and the text
// of the last failed look-up.
//
// The program's map is a singleton created on first use with the capacity
// set before by setEventMapCapacity (the application sets 700):
//
//     setEventMapCapacity(700);
//     buildBaseEventCatalog();
//     zel::eventreport::EventMap::instance()->lookup(-99951, item);
#ifndef BASE_EVENTMAP_EVENTMAP_H
#define BASE_EVENTMAP_EVENTMAP_H

#include <cstdint>

#include "Base/eventmap/IEventMap.h"
#include "ZelBasic/ZelMap.h"

template <class T>
class Singleton;

namespace zel::eventreport {

class EventMap : public IEventMap {
public:
    // The program's map, created on first use under the singleton mutex
    // with the capacity setting.
    static EventMap* instance();

    explicit EventMap(std::int32_t capacity);
    EventMap(const EventMap&) = delete;
    EventMap& operator=(const EventMap&) = delete;
    virtual ~EventMap();

    bool getAllItems(ZelList<EventMapItem>& items) const override;
    std::int32_t getCapacity() const override;
    std::int32_t getCount() const override;
    bool findByName(const ZelString& name, EventMapItem& item) const override;
    EventMapItem getItem(std::int32_t id) override;
    void lookup(std::int32_t id, EventMapItem& item) override;
    void addItem(const EventMapItem& item) override;

    // The text of the last failed lookup ("Unknown event id: %d").
    const ZelString& getText() const { return m_text; }

private:
    EventMap();
    friend class ::Singleton<EventMap>;

    ZelString m_text;
    ZelMap<std::int32_t, EventMapItem> m_items;
};

// The capacity the program's map gets when it is created; set once at
// start-up before the first use. Setting it after the map exists is a
// failed check and changes nothing.
void setEventMapCapacity(std::int32_t capacity);
std::int32_t getEventMapCapacity();

} // namespace zel::eventreport

#endif
