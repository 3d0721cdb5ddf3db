// The republish filters of the event registry: a filter is offered every
// event published on the node, stamped with its publication number, and
// keeps those worth replaying to a subscriber that comes late (for instance
// the latest availability event of every node). When a subscription is
// made, every filter inserts what it kept; the registry's republisher
// delivers it in stamp order, each stamped event once.
//
//     class LatestNodeFilter : public IRepublishFilter {
//         void record(const TimeStampedEvent& e) override { ... keep e by node ... }
//         void replay(ITimeStampedEventInserter& out) override { for (...) out.insert(kept); }
//     };
//     SystemEventRegistry::instance()->addRepublishFilter(new LatestNodeFilter());
//
// Filters run on the republisher's own thread only.
#ifndef ZELGENERAL_EVENT_IREPUBLISHFILTER_H
#define ZELGENERAL_EVENT_IREPUBLISHFILTER_H

#include <cstdint>

#include <boost/intrusive_ptr.hpp>

#include "ZelGeneral/event/Event.h"

namespace zel::events {

// A published event and its publication number: the count of events
// published before it on this node (0 for the first), not a clock time.
struct TimeStampedEvent {
    boost::intrusive_ptr<Event> event;
    std::int64_t stamp;
};

class ITimeStampedEventInserter {
public:
    virtual void insert(const TimeStampedEvent& event) = 0;

protected:
    ~ITimeStampedEventInserter() = default;
};

class IRepublishFilter {
public:
    virtual void record(const TimeStampedEvent& event) = 0;
    virtual void replay(ITimeStampedEventInserter& inserter) = 0;
    virtual ~IRepublishFilter() = default;
};

} // namespace zel::events

#endif
