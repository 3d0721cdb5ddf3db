// MapDispatcher: the table behind every event handler. It maps event
// classes to handler functions and finds the handler of an event: the one
// of its exact class, else the one of its nearest registered ancestor
// (SingleInheritanceLookup), which is then entered under the exact class so
// that later events of that class are found by one map look-up. Classes
// with no handler are remembered as such.
//
//     MapDispatcher dispatcher;
//     dispatcher.addHandler<EvBase>(&baseHandler);
//     dispatcher.dispatch(derivedEvent);   // runs baseHandler, true
//
// Not locked: a dispatcher belongs to one handler and its thread.
#ifndef ZELGENERAL_EVENT_DETAIL_MAPDISPATCHER_H
#define ZELGENERAL_EVENT_DETAIL_MAPDISPATCHER_H

#include <map>
#include <typeinfo>
#include <vector>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/TypeInfo.h"
#include "ZelGeneral/event/SingleInheritanceLookup.h"
#include "ZelGeneral/event/detail/HandlerFunction.h"

namespace zel::events {

class MapDispatcher {
public:
    using HandlerFunctionPtr = boost::shared_ptr<detail::AbstractHandlerFunction>;

    MapDispatcher() = default;
    MapDispatcher(const MapDispatcher&) = delete;
    MapDispatcher& operator=(const MapDispatcher&) = delete;

    // Enters type -> handler unless the type has one (the first stays; the
    // result tells whether it was entered), forgets that the type had no
    // handler, and with addToLookup lists the type for ancestor look-up. A
    // type newly listed makes the dispatcher forget every earlier
    // resolution (the entries made for classes by ancestor look-up and the
    // classes found without a handler), so that the nearest ancestor wins
    // whatever the order of registration. A null handler throws
    // zel::assert::AssertNotNullFailure ("h").
    bool insertHandler(const zel::util::TypeInfo& type, const HandlerFunctionPtr& handler, bool addToLookup);

    // The same for the handler of class T, listed for ancestor look-up.
    template <class T>
    bool addHandler(Handler<T>* handler)
    {
        zel::assert::assertNotNull(handler, "h", "MapDispatcher", 140);
        return insertHandler(typeid(T), boost::make_shared<detail::HandlerFunction<T>>(handler), true);
    }

    // Whether dispatch would run a handler (it resolves and remembers as
    // dispatch does, without running one).
    bool canDispatch(const Event& event);
    // Runs the handler of the event; true when one ran. An event class that
    // does not implement the single-inheritance chain throws
    // SingleInheritanceException the first time and then counts as one
    // without a handler.
    bool dispatch(const Event& event);

private:
    detail::AbstractHandlerFunction* find(const Event& event);
    bool isListed(const zel::util::TypeInfo& type) const;
    void forgetResolutions();
    bool isKnownUnhandled(const zel::util::TypeInfo& type) const;
    void rememberUnhandled(const zel::util::TypeInfo& type);
    void forgetUnhandled(const zel::util::TypeInfo& type);

    SingleInheritanceLookup::TypeList m_lookupTypes;
    // The listed types and the classes resolved to one of them.
    std::map<zel::util::TypeInfo, HandlerFunctionPtr> m_handlers;
    // Sorted.
    std::vector<zel::util::TypeInfo> m_unhandled;
    // The class found last and its handler, for a run of events of one
    // class: compared by the address of the type record, before the map.
    const std::type_info* m_lastType = nullptr;
    detail::AbstractHandlerFunction* m_lastHandler = nullptr;
};

} // namespace zel::events

#endif
