// zel::activecxt::detail::ACEventServiceProxy: the face of an active
// context's event service. The context's users and services hold it as
// their IEventService and the run loop as its IACEventProcessor; every
// operation is forwarded to the service implementation, which is not owned.
//
// The proxy can travel: written into an archive (through a pointer to
// IEventDispatcher, export key "{02d717be-1395-41ec-9964-afa189d01ecf}")
// it carries, in place of its service, a LocalEventDispatcherProxy that
// the proxy factory makes for the service on the first write (and that the
// proxy keeps, so that it is one object in every archive), so that whoever
// reads it back,
// on this node or another, can dispatch events to the context. A proxy read
// back supports dispatch only; every other operation throws
// NotSupportedOperationException "VoEventServiceProxy only supports the
// functions defined in IEventDispatcher". Written again, it carries the
// dispatcher it was read with. An archive that carries no dispatcher for it
// is refused (SerializationException).
//
// getNetworkName answers the local dispatcher proxy that names the service
// to the network (node and interface id), so that two proxies, the one of
// the context and a copy read back, can be told apart or recognised as the
// same service: the proxy made on the first write, or the one a proxy was
// read with. It is null for a proxy never written, and for one read with a
// dispatcher of another kind.
//
// When the proxy ends it withdraws its service and itself from the proxy
// factory, so that events still addressed to them are dropped.
#ifndef ZELGENERAL_ACTIVECXT_ACEVENTSERVICEPROXY_H
#define ZELGENERAL_ACTIVECXT_ACEVENTSERVICEPROXY_H

#include <atomic>
#include <mutex>

#include <boost/serialization/access.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/split_member.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelBasic/serialization/IInputArchive.h"
#include "ZelBasic/serialization/IOutputArchive.h"
#include "ZelGeneral/activecxt/IACEventProcessor.h"
#include "ZelGeneral/activecxt/IEventService.h"

namespace zel {
namespace events::detail {
class IEventDispatcherProxyFactory;
class LocalEventDispatcherProxy;
} // namespace events::detail
namespace activecxt::detail {

class ACEventServiceImpl;

class ACEventServiceProxy : public IACEventProcessor, public zel::events::IEventService {
public:
    // Neither is owned; a null one throws AssertNotNullFailure
    // ("pEventService", "pEventDispatcherProxyFactory").
    ACEventServiceProxy(ACEventServiceImpl* pEventService,
                        zel::events::detail::IEventDispatcherProxyFactory* pEventDispatcherProxyFactory);
    ~ACEventServiceProxy() override;
    ACEventServiceProxy(const ACEventServiceProxy&) = delete;
    ACEventServiceProxy& operator=(const ACEventServiceProxy&) = delete;

    void processEvents() override;
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) override;
    void dispatchPair(const boost::intrusive_ptr<zel::events::Event>& first,
                      const boost::intrusive_ptr<zel::events::Event>& second) override;
    zel::thread::IThread* getThread() const override;
    bool isOwnThread() const override;
    void dispatchAndWait(const boost::intrusive_ptr<zel::events::Event>& event) override;
    void addEventHandler(zel::events::IEventHandler* h) override;
    void removeEventHandler(zel::events::IEventHandler* h) noexcept override;
    // With the service's registry, naming this proxy as the receiver.
    void subscribe(const boost::shared_ptr<zel::events::IEventSubscription>& subscription) override;
    void subscribe(zel::events::IEventSubscription* subscription) override;
    void unsubscribe(const boost::shared_ptr<zel::events::IEventSubscription>& subscription) noexcept override;
    void unsubscribe(zel::events::IEventSubscription* subscription) noexcept override;
    void publish(const boost::intrusive_ptr<zel::events::Event>& event) override;
    // The service's registry.
    zel::events::IEventRegistry* getEventRegistry() const override;

    // Any thread.
    const zel::events::detail::LocalEventDispatcherProxy* getNetworkName() const { return m_networkName.load(); }

    void save(zel::serialization::IOutputArchive& ar, const unsigned int version) const;
    void load(zel::serialization::IInputArchive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

private:
    friend class boost::serialization::access;

    // For reading from an archive.
    ACEventServiceProxy();

    // The service; NotSupportedOperationException (with the caller's line)
    // for a proxy read back.
    ACEventServiceImpl& service(int line) const;

    boost::shared_ptr<zel::events::IEventDispatcher> m_remoteDispatcher;
    ACEventServiceImpl* m_service;
    zel::events::detail::IEventDispatcherProxyFactory* m_proxyFactory;
    mutable std::once_flag m_localProxyMade;
    mutable boost::shared_ptr<zel::events::IEventDispatcher> m_localProxy;
    // The local proxy or the dispatcher read, as a local dispatcher proxy;
    // set once, when either is.
    mutable std::atomic<const zel::events::detail::LocalEventDispatcherProxy*> m_networkName{nullptr};
};

} // namespace activecxt::detail
} // namespace zel

BOOST_CLASS_EXPORT_KEY2(zel::activecxt::detail::ACEventServiceProxy, "{02d717be-1395-41ec-9964-afa189d01ecf}")

#endif
