// zel::events::detail::EventDispatcherRegistry: the process-wide table from
// the identity of a local process to the dispatcher of its active context's
// event service, where the event registry and the remote dispatcher
// provider find the dispatcher of a local process.
//
//     EventDispatcherRegistry::instance()->registerDispatcher(service, ident);
//     IEventDispatcher* d = EventDispatcherRegistry::instance()->getDispatcher(ident);
//
// registerDispatcher replaces an earlier dispatcher of the process.
// getDispatcher of a process that is not registered throws BaseException
// "EventDispacher not regsitered". The dispatchers are not owned: a context
// unregisters its dispatcher before it ends (unregisterDispatcher removes
// the entry only while it still names that dispatcher, so a newer
// registration of the process stays). Every access holds the lock
// "EventDispatcherRegistry"; a returned pointer is used without it.
#ifndef ZELGENERAL_EVENT_EVENTDISPATCHERREGISTRY_H
#define ZELGENERAL_EVENT_EVENTDISPATCHERREGISTRY_H

#include <map>

#include "ZelBasic/CriticalSection.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/mail/ProcessIdent.h"

namespace zel::events::detail {

class EventDispatcherRegistry {
public:
    // Made on first use under the singleton mutex; lives until the process
    // ends.
    static EventDispatcherRegistry* instance();

    EventDispatcherRegistry();
    virtual ~EventDispatcherRegistry();
    EventDispatcherRegistry(const EventDispatcherRegistry&) = delete;
    EventDispatcherRegistry& operator=(const EventDispatcherRegistry&) = delete;

    virtual void registerDispatcher(IEventDispatcher* dispatcher, const ProcessIdent& process);
    virtual IEventDispatcher* getDispatcher(const ProcessIdent& process) const;
    virtual void unregisterDispatcher(IEventDispatcher* dispatcher, const ProcessIdent& process);

private:
    std::map<ProcessIdent, IEventDispatcher*> m_dispatchers;
    mutable zel::thread::CriticalSection m_lock;
};

} // namespace zel::events::detail

#endif
