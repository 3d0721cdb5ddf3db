#include "Base/quornet/node/SystemQuorNodeManager.h"

#include <atomic>
#include <memory>

#include <boost/make_shared.hpp>

#include "Base/quornet/detail/SystemManagerSettings.h"
#include "Base/quornet/node/DummyQuorNodeManager.h"
#include "Base/quornet/peer/SystemPeerManager.h"
#include "Base/quornet/service/AddressResolverFactory.h"
#include "QuorNet/quornet/node/detail/InternalQuorNodeBuilder.h"
#include "QuorNet/quornet/node/detail/QuorNodeManager.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/event/SystemEventRegistry.h"
#include "ZelGeneral/process/ProcessIdent.h"
#include "ZelGeneral/quornet/node/LocalQuorNode.h"
#include "ZelGeneral/quornet/node/detail/QuorNodeProxy.h"

namespace zel {
namespace quornet {
namespace node {

namespace {

constexpr std::int32_t kNodeContextStackSize = 16384;
constexpr std::int32_t kNodeContextMailboxSize = 500;

// Never destroyed: the nodes run on the context to the end of the program.
struct SystemQuorNodeManagerState {
    zel::quornet::detail::SystemManagerSettings settings{"Base/Base/Source/quornet/node/SystemQuorNodeManager"};
    std::unique_ptr<zel::activecxt::ActiveContext> context;
    std::unique_ptr<IQuorNodeManager> manager;
    std::atomic<IQuorNodeManager*> made{nullptr};
};

SystemQuorNodeManagerState& systemQuorNodeManagerState()
{
    static SystemQuorNodeManagerState* const state = new SystemQuorNodeManagerState();
    return *state;
}

void makeRealNodeManager(SystemQuorNodeManagerState& state)
{
    const zel::quornet::detail::SystemManagerSettings& settings = state.settings;
    state.context = std::make_unique<zel::activecxt::ActiveContext>(
        "SystemQuorNodeManager context", ProcessIdent(settings.processId()), settings.threadPrio(),
        kNodeContextStackSize, kNodeContextMailboxSize, settings.eventLogGroup(), true);
    auto builder = boost::make_shared<detail::InternalQuorNodeBuilder>();
    builder->set("EventRegistry", zel::events::SystemEventRegistry::instance());
    builder->set("EventService", state.context->getEventService());
    const zel::quornet::service::IAddressResolver* resolver = &zel::quornet::service::getSystemAddressResolver();
    state.manager = std::make_unique<detail::QuorNodeManager>(state.context->getEventService(),
                                                              zel::quornet::peer::SystemPeerManager::instance(),
                                                              resolver, builder, getLocalNode());
    detail::QuorNodeProxy::setSystemNodeManager(state.manager.get());
    state.context->start();
}

} // namespace

void SystemQuorNodeManager::init(int threadPrio, const std::int32_t& processId, zel::datapoint::IGroup* pEventLogGroup)
{
    systemQuorNodeManagerState().settings.init(threadPrio, processId, pEventLogGroup);
}

bool SystemQuorNodeManager::initDummy()
{
    systemQuorNodeManagerState().settings.initDummy();
    return true;
}

IQuorNodeManager* SystemQuorNodeManager::instance()
{
    SystemQuorNodeManagerState& state = systemQuorNodeManagerState();
    if (IQuorNodeManager* made = state.made.load()) {
        return made;
    }
    state.settings.check();
    lockSingletonMutex();
    try {
        if (state.made.load() == nullptr) {
            if (state.settings.useDummy()) {
                state.manager = std::make_unique<DummyQuorNodeManager>();
            } else {
                makeRealNodeManager(state);
            }
            state.made.store(state.manager.get());
        }
    } catch (...) {
        unlockSingletonMutex();
        throw;
    }
    unlockSingletonMutex();
    return state.made.load();
}

} // namespace node
} // namespace quornet
} // namespace zel
