// zel::events::SystemEventRegistry: how every part of the program reaches
// the event registry of its node.
//
//     SystemEventRegistry::initialize(builder);        // once, at start-up
//     SystemEventRegistry::instance()->subscribe(...);  // anywhere, any time
//
// instance is a proxy (detail/SystemEventRegistryProxy.h) that exists from
// the first call, also before initialize: until the real registry exists
// it keeps subscriptions, cancellations and republish filters. The real
// registry is made by the installed factory on first real use - the first
// look-up through the proxy, or getRegistry - and then lives until the
// process ends; what the proxy kept is replayed into it.
#ifndef ZELGENERAL_EVENT_SYSTEMEVENTREGISTRY_H
#define ZELGENERAL_EVENT_SYSTEMEVENTREGISTRY_H

#include <boost/shared_ptr.hpp>

namespace zel::events {

class IEventRegistry;
class IEventRegistryFactory;

class SystemEventRegistry {
public:
    // Installs the factory of the real registry. A second call throws
    // IllegalStateException "Already initialized" and keeps the first
    // factory; a null factory throws AssertNotNullFailure ("spFactory") and
    // leaves it uninitialized.
    static void initialize(const boost::shared_ptr<IEventRegistryFactory>& spFactory);

    // The process-wide proxy; never null.
    static IEventRegistry* instance();

    // The real registry, made on the first call. Before initialize it
    // throws IllegalStateException "Not initialized" and the next call
    // tries again; so does a call whose factory throws (the exception
    // reaches the caller) or whose hand-over to the proxy fails (the
    // operations not yet handed over are handed over by the next call).
    static IEventRegistry* getRegistry();

    SystemEventRegistry() = delete;
};

} // namespace zel::events

#endif
