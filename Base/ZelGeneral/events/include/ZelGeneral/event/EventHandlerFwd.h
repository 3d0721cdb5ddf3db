// The event and its handler, declared for the headers that take them by
// pointer or reference only.
#ifndef ZELGENERAL_EVENT_EVENTHANDLERFWD_H
#define ZELGENERAL_EVENT_EVENTHANDLERFWD_H

namespace zel::events {
class Event;
class IEventHandler;
} // namespace zel::events

#endif
