#include "ZelGeneral/event/EventDispatcherRegistry.h"

#include <mutex>

#include "ZelBasic/BaseException.h"
#include "ZelBasic/Singleton.h"

namespace zel::events::detail {

EventDispatcherRegistry* EventDispatcherRegistry::instance()
{
    return Singleton<EventDispatcherRegistry>::getInstance();
}

EventDispatcherRegistry::EventDispatcherRegistry() : m_lock("EventDispatcherRegistry") {}

EventDispatcherRegistry::~EventDispatcherRegistry() = default;

void EventDispatcherRegistry::registerDispatcher(IEventDispatcher* dispatcher, const ProcessIdent& process)
{
    std::lock_guard<zel::thread::CriticalSection> guard(m_lock);
    m_dispatchers[process] = dispatcher;
}

IEventDispatcher* EventDispatcherRegistry::getDispatcher(const ProcessIdent& process) const
{
    std::lock_guard<zel::thread::CriticalSection> guard(m_lock);
    const auto found = m_dispatchers.find(process);
    if (found == m_dispatchers.end()) {
        throw zel::exception::BaseException(__FILE__, __LINE__, "EventDispacher not regsitered");
    }
    return found->second;
}

void EventDispatcherRegistry::unregisterDispatcher(IEventDispatcher* dispatcher, const ProcessIdent& process)
{
    std::lock_guard<zel::thread::CriticalSection> guard(m_lock);
    const auto found = m_dispatchers.find(process);
    if (found != m_dispatchers.end() && found->second == dispatcher) {
        m_dispatchers.erase(found);
    }
}

} // namespace zel::events::detail
