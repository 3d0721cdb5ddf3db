#include "Base/quornet/service/ServiceRegistryStartup.h"

#include <memory>

#include <boost/make_shared.hpp>

#include "Base/quornet/service/RemoteServiceRegistryBuilder.h"
#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/Messaging.h"
#include "ZelGeneral/console/SystemLog.h"
#include "ZelGeneral/log/ILogGroup.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneral/service/GlobalServiceRegistry.h"
#include "ZelGeneral/service/ServiceEndPointFactory.h"
#include "ZelGeneral/service/detail/RemoteServiceRegistryManager.h"
#include "ZelGeneral/service/detail/ServiceRegistryClient.h"
#include "ZelGeneral/service/detail/ServiceRegistryCommandHandlerImpl.h"
#include "ZelGeneral/service/detail/ServiceRegistryImpl.h"

namespace zel::service {

namespace {

constexpr std::int32_t kServiceRegistryProcess = -1013;

// What the step makes and nobody else keeps; never destroyed, since the
// context's thread runs to the end of the program.
struct ServiceRegistryHolder {
    std::unique_ptr<zel::activecxt::ActiveContext> context;
    std::unique_ptr<detail::ServiceRegistryCommandHandlerImpl> commandHandler;
    std::unique_ptr<detail::ServiceRegistryClient> client;
};

ServiceRegistryHolder* g_serviceRegistry = nullptr;

} // namespace

void startServiceRegistry()
{
    using namespace detail;
    auto holder = std::make_unique<ServiceRegistryHolder>();
    holder->context = std::make_unique<zel::activecxt::ActiveContext>(
        "ServiceRegistryContext", ProcessIdent(ProcessMap::instance()->getLocalProcessId(kServiceRegistryProcess)),
        ProcessSetup{TaskPriority::kServiceRegistryContext, StackSize{16384}, MailboxSize{300}}, getSystemLog(), true);
    zel::activecxt::ActiveContext* context = holder->context.get();
    const boost::shared_ptr<IServiceEndPoint> endPoint = ServiceEndPointFactory::instance()->create(context);
    zel::events::IEventService* events = context->getEventService();
    zel::messaging::IMessageService* messages = context->getMessageService();
    const auto registry = boost::make_shared<ServiceRegistryImpl>(events);
    const auto builder = boost::make_shared<RemoteServiceRegistryBuilder>();
    builder->setProperty("MessageService", messages);
    const auto manager = boost::make_shared<RemoteServiceRegistryManager>(builder);
    holder->commandHandler =
        std::make_unique<ServiceRegistryCommandHandlerImpl>(messages, events, endPoint, registry, manager);
    context->start();
    holder->client = std::make_unique<ServiceRegistryClient>(messages->getEndPoint(), events);
    GlobalServiceRegistry::setRegistryClient(holder->client.get());
    g_serviceRegistry = holder.release();
}

} // namespace zel::service
