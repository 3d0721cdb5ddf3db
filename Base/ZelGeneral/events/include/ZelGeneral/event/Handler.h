// Handler<T>: the handling of one event class T, implemented by the class
// that derives from a handler template (EventHandler.h, SingleEventHandler.h).
#ifndef ZELGENERAL_EVENT_HANDLER_H
#define ZELGENERAL_EVENT_HANDLER_H

namespace zel::events {

template <class T>
class Handler {
public:
    virtual ~Handler() = default;
    virtual void handle(const T& event) = 0;
};

} // namespace zel::events

#endif
