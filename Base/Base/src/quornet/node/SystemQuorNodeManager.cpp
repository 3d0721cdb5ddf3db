#include "Base/quornet/node/SystemQuorNodeManager.h"

#include <memory>

#include <boost/make_shared.hpp>

#include "Base/quornet/detail/SystemManagerSlot.h"
#include "Base/quornet/node/DummyQuorNodeManager.h"
#include "Base/quornet/peer/SystemPeerManager.h"
#include "Base/quornet/service/AddressResolverFactory.h"
#include "QuorNet/quornet/node/detail/InternalQuorNodeBuilder.h"
#include "QuorNet/quornet/node/detail/QuorNodeManager.h"
#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/event/SystemEventRegistry.h"
#include "ZelGeneral/eventnet/LocalQuorNode.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/quornet/node/detail/QuorNodeProxy.h"

namespace zel::quornet::node {

namespace {

constexpr StackSize kNodeContextStackSize{16384};
constexpr MailboxSize kNodeContextMailboxSize{500};

// Never destroyed: the nodes run on the context to the end of the program.
struct SystemQuorNodeManagerState {
    zel::quornet::detail::SystemManagerSlot<IQuorNodeManager> slot{
        "Base/Base/Source/quornet/node/SystemQuorNodeManager"};
    std::unique_ptr<zel::activecxt::ActiveContext> context;
};

SystemQuorNodeManagerState& systemQuorNodeManagerState()
{
    static SystemQuorNodeManagerState* const state = new SystemQuorNodeManagerState();
    return *state;
}

std::unique_ptr<IQuorNodeManager> makeRealNodeManager(SystemQuorNodeManagerState& state,
                                                      const zel::quornet::detail::SystemManagerSettings& settings)
{
    state.context = std::make_unique<zel::activecxt::ActiveContext>(
        "SystemQuorNodeManager context", ProcessIdent(settings.processId()),
        ProcessSetup{settings.threadPrio(), kNodeContextStackSize, kNodeContextMailboxSize}, settings.eventLogGroup(),
        true);
    auto builder = boost::make_shared<detail::InternalQuorNodeBuilder>();
    builder->set("EventRegistry", zel::events::SystemEventRegistry::instance());
    builder->set("EventService", state.context->getEventService());
    const zel::quornet::service::IAddressResolver* resolver = &zel::quornet::service::getSystemAddressResolver();
    auto manager = std::make_unique<detail::QuorNodeManager>(state.context->getEventService(),
                                                              zel::quornet::peer::SystemPeerManager::instance(),
                                                              resolver, builder, getLocalNode());
    detail::QuorNodeProxy::setSystemNodeManager(manager.get());
    state.context->start();
    return manager;
}

} // namespace

void SystemQuorNodeManager::init(TaskPriority threadPrio, const std::int32_t& processId,
                                 zel::datapoint::IGroup* pEventLogGroup)
{
    systemQuorNodeManagerState().slot.settings().init(threadPrio, processId, pEventLogGroup);
}

bool SystemQuorNodeManager::initDummy()
{
    systemQuorNodeManagerState().slot.settings().initDummy();
    return true;
}

IQuorNodeManager* SystemQuorNodeManager::instance()
{
    SystemQuorNodeManagerState& state = systemQuorNodeManagerState();
    return state.slot.instance<DummyQuorNodeManager>(
        [&state](const zel::quornet::detail::SystemManagerSettings& settings) {
            return makeRealNodeManager(state, settings);
        });
}

} // namespace zel::quornet::node
