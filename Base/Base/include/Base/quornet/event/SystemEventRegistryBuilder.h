// zel::events::SystemEventRegistryBuilder: the factory of the program's
// event registry, installed by the start-up as the factory of
// SystemEventRegistry. Properties, all required:
//
//   "RegistryProcessId"      ProcessIdent   of "EventRegistryContext"
//   "RepublishingProcessId"  ProcessIdent   of "EventRepublishContext"
//   "MainHwModules"          HwModuleList   the machine's main modules
//
// create (once per process, on the first look-up through the registry
// proxy) makes the two contexts (priorities 50 and 35), the dispatcher proxy
// factory on the registry context with the system node manager, the
// dispatcher request call, the remote event manager over the system peer
// manager (purge every 5000 ms), the republisher, the EventRegistry and the
// remote event dispatcher provider, then starts both contexts. A missing
// or mistyped property throws the property exceptions before anything is
// made; a second create fails where the proxy factory is initialised again
// ("Already initialized").
//
// zel::events::detail::SystemEventRegistryImpl: that registry. Every
// operation goes unchanged to the EventRegistry; it keeps the two contexts
// alive and releases the registry before them.
#ifndef BASE_QUORNET_EVENT_SYSTEMEVENTREGISTRYBUILDER_H
#define BASE_QUORNET_EVENT_SYSTEMEVENTREGISTRYBUILDER_H

#include <boost/shared_ptr.hpp>

#include "ZelGeneral/event/IEventRegistry.h"
#include "ZelGeneral/event/IEventRegistryFactory.h"
#include "ZelGeneral/event/detail/ForwardingEventRegistry.h"
#include "ZelGeneral/util/Properties.h"

namespace zel {
namespace activecxt {
class ActiveContext;
}
namespace events {

class SystemEventRegistryBuilder : public IEventRegistryFactory, public zel::util::Properties {
public:
    IEventRegistry* create() override;
};

namespace detail {

class SystemEventRegistryImpl : public ForwardingEventRegistry {
public:
    SystemEventRegistryImpl(const boost::shared_ptr<zel::activecxt::ActiveContext>& registryContext,
                            const boost::shared_ptr<zel::activecxt::ActiveContext>& republishContext,
                            const boost::shared_ptr<IEventRegistry>& registry);
    ~SystemEventRegistryImpl() override;
    SystemEventRegistryImpl(const SystemEventRegistryImpl&) = delete;
    SystemEventRegistryImpl& operator=(const SystemEventRegistryImpl&) = delete;

private:
    IEventRegistry& target() override { return *m_registry; }

    boost::shared_ptr<zel::activecxt::ActiveContext> m_registryContext;
    boost::shared_ptr<zel::activecxt::ActiveContext> m_republishContext;
    boost::shared_ptr<IEventRegistry> m_registry;
};

} // namespace detail
} // namespace events
} // namespace zel

#endif
