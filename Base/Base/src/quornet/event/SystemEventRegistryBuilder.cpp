#include "Base/quornet/event/SystemEventRegistryBuilder.h"

#include <cstdint>
#include <vector>

#include <boost/make_shared.hpp>

#include "Base/quornet/node/SystemQuorNodeManager.h"
#include "Base/quornet/peer/SystemPeerManager.h"
#include "Base/quornet/service/AddressResolverFactory.h"
#include "Hw/OsEventPool.h"
#include "QuorNet/event/detail/QuorNetRemoteEventManagerBuilder.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/console/SystemLog.h"
#include "ZelGeneral/event/EventDispatcherRegistry.h"
#include "ZelGeneral/event/RemoteEventDispatcherProviderProxy.h"
#include "ZelGeneral/event/SystemEventDispatcherProxyFactory.h"
#include "ZelGeneral/eventnet/EventDispatcherCall.h"
#include "ZelGeneral/eventnet/RemoteEventDispatcherProvider.h"
#include "ZelGeneral/eventnet/detail/EventRegistry.h"
#include "ZelGeneral/eventnet/detail/EventRepublisher.h"
#include "ZelGeneral/hw/HwModuleList.h"
#include "ZelGeneral/log/ILogGroup.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace zel::events {

using zel::activecxt::ActiveContext;

IEventRegistry* SystemEventRegistryBuilder::create()
{
    const ProcessIdent registryId = get<ProcessIdent>("RegistryProcessId");
    const ProcessIdent republishId = get<ProcessIdent>("RepublishingProcessId");
    const HwModuleList& modules = get<HwModuleList>("MainHwModules");
    std::vector<std::int32_t> mainModules;
    for (const std::int32_t module : modules) {
        mainModules.push_back(module);
    }

    zel::log::ILogGroup* log = getSystemLog();
    auto registryContext = boost::make_shared<ActiveContext>(
        "EventRegistryContext", registryId,
        ProcessSetup{TaskPriority::kEventRegistryContext, StackSize{65536}, MailboxSize{2000}}, log, true);
    auto republishContext = boost::make_shared<ActiveContext>(
        "EventRepublishContext", republishId,
        ProcessSetup{TaskPriority::kEventRepublishContext, StackSize{16384}, MailboxSize{600}}, log, true);
    IEventService* registryService = registryContext->getEventService();

    detail::SystemEventDispatcherProxyFactory::initialize(registryService,
                                                          zel::quornet::node::SystemQuorNodeManager::instance());
    detail::IEventDispatcherProxyFactory* proxyFactory = detail::SystemEventDispatcherProxyFactory::instance();
    boost::shared_ptr<detail::IEventDispatcherCall> call(new detail::EventDispatcherCall(
        registryService, proxyFactory, Singleton<zel::thread::SingletonOsEventPool>::getInstance()));

    detail::QuorNetRemoteEventManagerBuilder managerBuilder;
    managerBuilder.set("EventService", registryService);
    managerBuilder.set("TimerService", registryContext->getTimerService());
    managerBuilder.set("InternetAddressFactory", zel::quornet::service::getSystemInternetAddressFactory());
    managerBuilder.set("PeerManager", zel::quornet::peer::SystemPeerManager::instance());
    managerBuilder.set("EventPurgeInterval", std::uint32_t{5000});
    const boost::shared_ptr<detail::IRemoteEventManager> manager(managerBuilder.build().release());

    const boost::shared_ptr<detail::IEventRepublisher> republisher(
        new detail::EventRepublisher(registryService, republishContext->getEventService()));
    const auto providerProxy = boost::make_shared<detail::RemoteEventDispatcherProviderProxy>();
    detail::EventDispatcherRegistry* dispatchers = detail::EventDispatcherRegistry::instance();
    const boost::shared_ptr<IEventRegistry> registry(new detail::EventRegistry(
        registryService, republisher, proxyFactory, providerProxy, dispatchers, ProcessMap::instance(), mainModules,
        ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumber(), &zel::quornet::service::getSystemAddressResolver()));
    const boost::shared_ptr<detail::IRemoteEventDispatcherProvider> provider(new detail::RemoteEventDispatcherProvider(
        registry.get(), proxyFactory, registryService, call, manager, dispatchers));
    providerProxy->setTarget(provider);

    auto* impl = new detail::SystemEventRegistryImpl(registryContext, republishContext, registry);
    registryContext->start();
    republishContext->start();
    return impl;
}

namespace detail {

SystemEventRegistryImpl::SystemEventRegistryImpl(const boost::shared_ptr<ActiveContext>& registryContext,
                                                 const boost::shared_ptr<ActiveContext>& republishContext,
                                                 const boost::shared_ptr<IEventRegistry>& registry)
    : m_registryContext(registryContext), m_republishContext(republishContext), m_registry(registry)
{
}

SystemEventRegistryImpl::~SystemEventRegistryImpl()
{
    m_registry.reset();
    m_republishContext.reset();
    m_registryContext.reset();
}

} // namespace detail
} // namespace zel::events
