// helvikbase::fbd::EventDispatcherProxy: the process-wide dispatcher
// through which the IoT2 channel groups and the FBD download observers hand
// their events to the "FBD" active context. The groups and observers are
// built with it before that context exists; the start-up sets the context's
// event service as the real dispatcher once, before any task runs, and from
// then on every event goes there unchanged.
//
// dispatch before the real dispatcher is set throws
// zel::assert::AssertNotNullFailure ("m_pTheRealEventDispatcher") in the
// dispatching thread; a second setTheRealEventDispatcher throws
// zel::assert::AssertNullFailure (same name) and keeps the first one.
//
// No lock: the real dispatcher is written once on the start-up thread and
// only read afterwards.
#ifndef HELVIKBASE_FBD_EVENTDISPATCHERPROXY_H
#define HELVIKBASE_FBD_EVENTDISPATCHERPROXY_H

#include <boost/intrusive_ptr.hpp>

#include "ZelGeneral/event/IEventDispatcher.h"

namespace helvikbase::fbd {

class EventDispatcherProxy : public zel::events::IEventDispatcher {
public:
    // The one instance of the program, built before the program's entry
    // runs and kept to its end.
    static EventDispatcherProxy& instance();

    EventDispatcherProxy() : m_pTheRealEventDispatcher(nullptr) {}
    EventDispatcherProxy(const EventDispatcherProxy&) = delete;
    EventDispatcherProxy& operator=(const EventDispatcherProxy&) = delete;
    ~EventDispatcherProxy() override;

    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) override;
    // Not owned.
    void setTheRealEventDispatcher(zel::events::IEventDispatcher* dispatcher);
    bool hasTheRealEventDispatcher() const { return m_pTheRealEventDispatcher != nullptr; }

private:
    zel::events::IEventDispatcher* m_pTheRealEventDispatcher;
};

} // namespace helvikbase::fbd

#endif
