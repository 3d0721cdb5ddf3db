#include "Base/quornet/service/SystemQuorNetService.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "Base/quornet/service/AddressResolverFactory.h"
#include "Base/quornet/service/detail/QuorNetServiceCreator.h"
#include "Base/quornet/service/detail/QuorNetServiceProxy.h"
#include "QuorNet/enet/ENetGlobalApi.h"
#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/console/SystemLog.h"
#include "ZelGeneral/log/ILogGroup.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace zel::quornet::service {

namespace {

const char* const kSystemQuorNetServiceSource = "Base/Base/Source/quornet/service/SystemQuorNetService";
constexpr std::int32_t kQuorNetServiceLogicalProcess = -1018;
constexpr ProcessSetup kQuorNetServiceSetup{TaskPriority::kQuorNetServiceContext, StackSize{16384}, MailboxSize{500}};
constexpr int kQuorNetServiceMaxPeers = 200;

// Never destroyed: the peers and the node manager keep using the proxy on
// their own contexts until the program ends, and the creator's attempts run
// on the context until then.
struct SystemQuorNetServiceState {
    std::shared_ptr<zel::activecxt::ActiveContext> context;
    std::shared_ptr<detail::QuorNetServiceProxy> proxy;
    std::shared_ptr<detail::QuorNetServiceCreator> creator;
    IQuorNetService* service = nullptr;
    std::atomic<bool> initialised{false};
};

SystemQuorNetServiceState& systemQuorNetServiceState()
{
    static SystemQuorNetServiceState* const state = new SystemQuorNetServiceState();
    return *state;
}

} // namespace

void SystemQuorNetService::init()
{
    SystemQuorNetServiceState& state = systemQuorNetServiceState();
    if (state.initialised.load()) {
        throw zel::exception::IllegalStateException(kSystemQuorNetServiceSource, __LINE__,
                                                    std::string("Already initialized"));
    }
    zel::enet::ENetGlobalApi::instance()->initialize();
    // Looked up first: a module the resolvers do not know fails init before
    // anything is made, and a later init may try again.
    const EndPointIp4 localEndPoint = getLocalEndPoint();
    const std::vector<EndPointIp4> acceptedPeers = getAcceptedPeers();
    const ProcessIdent ident(ProcessMap::instance()->getLocalProcessId(kQuorNetServiceLogicalProcess));
    state.context = std::make_shared<zel::activecxt::ActiveContext>("QuorNetService context", ident,
                                                                    kQuorNetServiceSetup, getSystemLog(), true);
    state.context->start();
    state.proxy = std::make_shared<detail::QuorNetServiceProxy>();
    state.creator = std::make_shared<detail::QuorNetServiceCreator>(state.context->getTimerService(), state.proxy.get(),
                                                                    localEndPoint, kQuorNetServiceMaxPeers,
                                                                    TaskPriority::kENetWorkerThread, acceptedPeers);
    state.service = state.proxy.get();
    state.initialised.store(true);
}

IQuorNetService* SystemQuorNetService::getService()
{
    SystemQuorNetServiceState& state = systemQuorNetServiceState();
    if (!state.initialised.load()) {
        throw zel::exception::IllegalStateException(kSystemQuorNetServiceSource, __LINE__,
                                                    std::string("Not initialized"));
    }
    return state.service;
}

} // namespace zel::quornet::service
