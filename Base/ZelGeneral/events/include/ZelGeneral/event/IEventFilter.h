// IEventFilter: decides whether an event passes.
#ifndef ZELGENERAL_EVENT_IEVENTFILTER_H
#define ZELGENERAL_EVENT_IEVENTFILTER_H

namespace zel::events {

class Event;

class IEventFilter {
public:
    virtual ~IEventFilter() = default;
    virtual bool accepts(const Event& event) = 0;
};

} // namespace zel::events

#endif
