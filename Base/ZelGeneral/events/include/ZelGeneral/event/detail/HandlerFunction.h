// The type-erased handler functions of MapDispatcher: AbstractHandlerFunction
// invokes a handler with an Event; HandlerFunction<T> casts the event to T
// with its Caster (StaticCaster: a static downcast, for events already known
// to be a T) and calls a Handler<T>.
#ifndef ZELGENERAL_EVENT_DETAIL_HANDLERFUNCTION_H
#define ZELGENERAL_EVENT_DETAIL_HANDLERFUNCTION_H

#include "ZelGeneral/event/Handler.h"

namespace zel::events {

class Event;

struct StaticCaster {
    template <class T>
    static const T& cast(const Event& event)
    {
        return static_cast<const T&>(event);
    }
};

namespace detail {

class AbstractHandlerFunction {
public:
    virtual ~AbstractHandlerFunction() = default;
    virtual void invoke(const Event& event) = 0;
};

template <class T, class Caster = StaticCaster>
class HandlerFunction : public AbstractHandlerFunction {
public:
    explicit HandlerFunction(Handler<T>* handler) : m_handler(handler) {}

    void invoke(const Event& event) override { m_handler->handle(Caster::template cast<T>(event)); }

private:
    Handler<T>* m_handler;
};

} // namespace detail
} // namespace zel::events

#endif
