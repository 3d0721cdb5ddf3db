// zel::events::detail::TimeStampedEventQueue: the stamped events that the
// republish filters hand over for one replay, in stamp order, each stamp
// once: inserting a stamp already there changes nothing, so an event kept
// by several filters is replayed once.
#ifndef ZELGENERAL_EVENT_DETAIL_TIMESTAMPEDEVENTQUEUE_H
#define ZELGENERAL_EVENT_DETAIL_TIMESTAMPEDEVENTQUEUE_H

#include <set>

#include "ZelGeneral/event/IRepublishFilter.h"

namespace zel::events::detail {

class TimeStampedEventQueue : public ITimeStampedEventInserter {
public:
    void insert(const TimeStampedEvent& event) override { m_events.insert(event); }

    bool empty() const { return m_events.empty(); }
    // The entry with the smallest stamp; the queue must not be empty.
    const TimeStampedEvent& front() const { return *m_events.begin(); }
    void popFront() { m_events.erase(m_events.begin()); }
    void clear() { m_events.clear(); }

private:
    struct ByStamp {
        bool operator()(const TimeStampedEvent& a, const TimeStampedEvent& b) const { return a.stamp < b.stamp; }
    };

    std::set<TimeStampedEvent, ByStamp> m_events;
};

} // namespace zel::events::detail

#endif
