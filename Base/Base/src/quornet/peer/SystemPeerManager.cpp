#include "Base/quornet/peer/SystemPeerManager.h"

#include <memory>

#include "Base/quornet/detail/SystemManagerSlot.h"
#include "Base/quornet/peer/DummyPeerManager.h"
#include "Base/quornet/service/SystemQuorNetService.h"
#include "QuorNet/quornet/peer/detail/InternalPeerBuilder.h"
#include "QuorNet/quornet/peer/detail/PeerManager.h"
#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/memory/StopWatchPool.h"
#include "ZelGeneral/quornet/service/NetGuidFactory.h"

namespace zel::quornet::peer {

namespace {

constexpr StackSize kPeerContextStackSize{16384};
constexpr MailboxSize kPeerContextMailboxSize{500};
constexpr std::uint32_t kPeerStopWatchesMax = 1000;
constexpr std::uint32_t kPeerStopWatchesInitial = 100;
constexpr std::uint32_t kPeerConnectIntervalMs = 2000;

// Never destroyed: the peers run on the context to the end of the program.
struct SystemPeerManagerState {
    zel::quornet::detail::SystemManagerSlot<IPeerManager> slot{"Base/Base/Source/quornet/peer/SystemPeerManager"};
    std::unique_ptr<zel::activecxt::ActiveContext> context;
};

SystemPeerManagerState& systemPeerManagerState()
{
    static SystemPeerManagerState* const state = new SystemPeerManagerState();
    return *state;
}

std::unique_ptr<IPeerManager> makeRealPeerManager(SystemPeerManagerState& state,
                                                  const zel::quornet::detail::SystemManagerSettings& settings)
{
    using zel::quornet::service::SystemQuorNetService;
    using zel::quornet::service::detail::IStopWatchFactory;
    using zel::quornet::service::detail::StopWatchPool;

    state.context = std::make_unique<zel::activecxt::ActiveContext>(
        "SystemPeerManager context", ProcessIdent(settings.processId()),
        ProcessSetup{settings.threadPrio(), kPeerContextStackSize, kPeerContextMailboxSize}, settings.eventLogGroup(),
        true);
    auto builder = std::make_shared<detail::InternalPeerBuilder>();
    builder->set("EventService", state.context->getEventService());
    builder->set("TimerService", state.context->getTimerService());
    builder->set("QuorNetService", SystemQuorNetService::getService());
    builder->set("StopWatchFactory", std::shared_ptr<IStopWatchFactory>(
                                         std::make_shared<StopWatchPool>(kPeerStopWatchesMax, kPeerStopWatchesInitial)));
    builder->set("MyGuid", zel::quornet::service::getLocalNodeGuid());
    auto manager = std::make_unique<detail::PeerManager>(SystemQuorNetService::getService(),
                                                          state.context->getEventService(),
                                                          state.context->getTimerService(), builder,
                                                          kPeerConnectIntervalMs);
    state.context->start();
    return manager;
}

} // namespace

void SystemPeerManager::init(TaskPriority threadPrio, const std::int32_t& processId,
                             zel::datapoint::IGroup* pEventLogGroup)
{
    systemPeerManagerState().slot.settings().init(threadPrio, processId, pEventLogGroup);
}

bool SystemPeerManager::initDummy()
{
    systemPeerManagerState().slot.settings().initDummy();
    return true;
}

IPeerManager* SystemPeerManager::instance()
{
    SystemPeerManagerState& state = systemPeerManagerState();
    return state.slot.instance<DummyPeerManager>(
        [&state](const zel::quornet::detail::SystemManagerSettings& settings) {
            return makeRealPeerManager(state, settings);
        });
}

} // namespace zel::quornet::peer
