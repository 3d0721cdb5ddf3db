// zel::events::detail::EventDispatcherProxyFactory<RemoteProxy, LocalProxy>:
// the factory of dispatcher proxies (IEventDispatcherProxyFactory) of one
// node; the program uses it with RemoteEventDispatcherProxy and
// LocalEventDispatcherProxy through SystemEventDispatcherProxyFactory.
//
// Interface ids are given out from lastId + 1 on (the program starts with
// 0, so the first id is 1) and never reused. setDefaultDispatcher points id
// 0 at a dispatcher, which from then on gets proxies with id 0; an earlier
// id of it still resolves to it, and an earlier default dispatcher keeps
// id 0 for its own proxies. The tables only shrink by withdrawDispatcher.
// Every operation but createRemoteProxy holds the lock
// "EventDispatcherProxyFactory".
#ifndef ZELGENERAL_EVENT_DETAIL_EVENTDISPATCHERPROXYFACTORY_H
#define ZELGENERAL_EVENT_DETAIL_EVENTDISPATCHERPROXYFACTORY_H

#include <cstdint>
#include <map>
#include <mutex>

#include <boost/shared_ptr.hpp>

#include "ZelBasic/CriticalSection.h"
#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/event/detail/IEventDispatcherProxyFactory.h"
#include "ZelGeneral/quornet/service/NetGuid.h"

namespace zel::events::detail {

template <class RemoteProxy, class LocalProxy>
class EventDispatcherProxyFactory : public IEventDispatcherProxyFactory {
public:
    EventDispatcherProxyFactory(const zel::quornet::service::NetGuid& nodeGuid, std::int32_t lastInterfaceId)
        : m_nodeGuid(nodeGuid), m_lastInterfaceId(lastInterfaceId), m_lock("EventDispatcherProxyFactory")
    {
    }

    // The proxy's own checks (LocalProxy) reach the caller; the dispatcher
    // keeps the id it got.
    boost::shared_ptr<IEventDispatcher> createLocalProxy(IEventDispatcher* dispatcher) override
    {
        std::lock_guard<zel::thread::CriticalSection> guard(m_lock);
        auto found = m_ids.find(dispatcher);
        if (found == m_ids.end()) {
            ++m_lastInterfaceId;
            found = m_ids.emplace(dispatcher, m_lastInterfaceId).first;
            m_dispatchers[m_lastInterfaceId] = dispatcher;
        }
        return boost::shared_ptr<IEventDispatcher>(new LocalProxy(m_nodeGuid, found->second, dispatcher));
    }

    boost::shared_ptr<IEventDispatcher> createRemoteProxy(const zel::quornet::service::AddressPtr& address) override
    {
        return boost::shared_ptr<IEventDispatcher>(new RemoteProxy(address));
    }

    IEventDispatcher* getDispatcher(std::int32_t interfaceId) override
    {
        std::lock_guard<zel::thread::CriticalSection> guard(m_lock);
        const auto found = m_dispatchers.find(interfaceId);
        if (found == m_dispatchers.end()) {
            throw zel::exception::NoSuchElementException(
                __FILE__, __LINE__, "The requested interface id was not created by this factory");
        }
        return found->second;
    }

    void setDefaultDispatcher(IEventDispatcher* dispatcher) override
    {
        std::lock_guard<zel::thread::CriticalSection> guard(m_lock);
        m_dispatchers[0] = dispatcher;
        m_ids[dispatcher] = 0;
    }

    void withdrawDispatcher(IEventDispatcher* dispatcher) noexcept override
    {
        std::lock_guard<zel::thread::CriticalSection> guard(m_lock);
        m_ids.erase(dispatcher);
        for (auto entry = m_dispatchers.begin(); entry != m_dispatchers.end();) {
            entry = entry->second == dispatcher ? m_dispatchers.erase(entry) : std::next(entry);
        }
    }

private:
    const zel::quornet::service::NetGuid m_nodeGuid;
    std::int32_t m_lastInterfaceId;
    std::map<IEventDispatcher*, std::int32_t> m_ids;
    std::map<std::int32_t, IEventDispatcher*> m_dispatchers;
    zel::thread::CriticalSection m_lock;
};

} // namespace zel::events::detail

#endif
