// logservice_peer: a node whose logs offer their files to the other nodes,
// for the log-file service tests across processes. Started in a folder of
// its own as
//     logservice_peer <module> -port=<base port> -modules=<m>,<m>...
// it runs the database start's log, event registry, network, service
// registry and remote file steps with the network on, builds the service
// forms of the developer log (two logs), the assert log and the auto log,
// and subscribes its client context to the announcements of their file
// services. After "ready <module> <disk folder>" the test drives it over
// standard input, one command a line (<log> is devlog, assertlog or
// autolog):
//     entry <log number> <text>    a developer-log entry: "entry <n>"
//     assert <file> <line>         a failed check: "assert <file>"
//     find <log>                   waits until the log's file service of
//                                  another node is announced: "found <log>
//                                  <node address>" or "found <log> none"
//     export <log> <module> <disk> <folder>
//                                  an ExportLogFilesCmd to that service
//                                  with the destination folder on the
//                                  module's disk (file type disk): "export
//                                  <log> sent", then "exported <log>" when
//                                  its reply came; "export <log> unknown"
//                                  before the service was found
//     exit
// It ends without tearing its contexts down, as the control program does.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>

#include <boost/make_shared.hpp>

#include "Base/assertlog/AssertLogFileService.h"
#include "Base/assertlog/AssertLogProcessFactory.h"
#include "Base/autolog/AutoLogFileService.h"
#include "Base/autolog/AutoLogServiceFactory.h"
#include "Base/devlog/DeveloperLogFileService.h"
#include "Base/devlog/DeveloperLogProcessFactory.h"
#include "Base/logfileservice/ExportLogFilesCmd.h"
#include "Hw/OshApplicationFolders.h"
#include "Hw/os_shell_tasks.h"
#include "NetworkedPeer.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/DeveloperLog.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/can/FrameworkHooks.h"
#include "ZelGeneral/console/SystemLog.h"
#include "ZelGeneral/event/IEventHandler.h"
#include "ZelGeneral/event/detail/SerializableMultiEventSubscription.h"
#include "ZelGeneral/log/ILogGroup.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneral/quornet/node/IQuorNode.h"
#include "ZelGeneral/quornet/service/NetGuidFactory.h"
#include "ZelGeneral/remotefile/ZelRemoteFileInfo.h"
#include "ZelGeneral/service/GlobalServiceRegistry.h"
#include "ZelGeneral/service/IServiceEndPoint.h"

namespace {

using zel::logfileservice::service::detail::ExportLogFilesCmd;
using zel::logfileservice::service::detail::ExportLogFilesReply;

constexpr std::int32_t kClientProcess = 3950;

using peerlines::say;

// An export order, handed to the client on its context's thread, where its
// message service sends.
class ExportOrder : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(ExportOrder, zel::events::Event)
public:
    ExportOrder(const std::string& log, const zel::remotefile::ZelRemoteFileInfo& destination)
        : Event(2, 0), log(log), destination(destination)
    {
    }
    ExportOrder(const ExportOrder& other) = default;

    std::string log;
    zel::remotefile::ZelRemoteFileInfo destination;
};

// The client of the file services: it keeps the end points that other
// nodes announce, sends the export orders and reports their replies.
class Client : public zel::events::IEventHandler, public zel::messaging::IMessageHandler {
public:
    explicit Client(zel::activecxt::ActiveContext& context) : m_context(context) {}

    bool handle(const zel::events::Event& event) override
    {
        if (const auto* order = dynamic_cast<const ExportOrder*>(&event)) {
            send(*order);
            return true;
        }
        const auto* status = dynamic_cast<const zel::service::ServiceStatusEvent*>(&event);
        if (status == nullptr || !status->getServiceEndPoint()) {
            return false;
        }
        const boost::shared_ptr<zel::quornet::node::IQuorNode> node =
            status->getServiceEndPoint()->getMessageEndPoint()->getNode();
        if (!node || node->getGuid() == zel::quornet::service::getLocalNodeGuid()) {
            return true;
        }
        std::lock_guard<std::mutex> lock(m_lock);
        m_services[logOf(*status)] = status->getServiceEndPoint();
        m_addresses[logOf(*status)] = node->getAddress()->toString();
        m_found.notify_all();
        return true;
    }

    // The reply handler of the export orders: the message service hands it
    // the reply of each order. It is no message handler of the context, so
    // a reply that the message service failed to match to its order never
    // reaches it.
    bool handle(zel::messaging::IMessage& message, const zel::messaging::MessageInfo& info,
                const std::shared_ptr<zel::messaging::IMessageEndPoint>& /*sender*/) override
    {
        if (dynamic_cast<ExportLogFilesReply*>(&message) == nullptr) {
            return false;
        }
        const auto request = m_requests.find(info.getReplyToId());
        if (request == m_requests.end()) {
            return false;
        }
        say("exported " + request->second);
        m_requests.erase(request);
        return true;
    }

    // The node address of the log's service; empty when none was announced
    // in time.
    std::string waitForService(const std::string& log)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_found.wait_for(lock, std::chrono::seconds(60), [&] { return m_services.count(log) != 0; });
        return m_services.count(log) != 0 ? m_addresses[log] : std::string();
    }

private:
    static std::string logOf(const zel::service::ServiceStatusEvent& status)
    {
        if (dynamic_cast<const zel::service::ServiceAvailableEvent<zel::devlog::DeveloperLogFileService>*>(&status)) {
            return "devlog";
        }
        if (dynamic_cast<const zel::service::ServiceAvailableEvent<zel::assertlog::AssertLogFileService>*>(&status)) {
            return "assertlog";
        }
        return "autolog";
    }

    void send(const ExportOrder& order)
    {
        boost::shared_ptr<zel::service::IServiceEndPoint> service;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            const auto found = m_services.find(order.log);
            if (found != m_services.end()) {
                service = found->second;
            }
        }
        if (!service) {
            say("export " + order.log + " unknown");
            return;
        }
        const std::shared_ptr<zel::messaging::MessageInfo> sent = m_context.getMessageService()->send(
            std::make_shared<ExportLogFilesCmd>(order.destination), service->getMessageEndPoint(), this);
        m_requests[sent->getMessageId()] = order.log;
        say("export " + order.log + " sent");
    }

    zel::activecxt::ActiveContext& m_context;
    std::mutex m_lock;
    std::condition_variable m_found;
    std::map<std::string, boost::shared_ptr<zel::service::IServiceEndPoint>> m_services;
    std::map<std::string, std::string> m_addresses;
    // Touched on the context's thread only.
    std::map<std::int32_t, std::string> m_requests;
};

void subscribe(zel::activecxt::ActiveContext& context)
{
    auto subscription = boost::make_shared<zel::events::detail::SerializableMultiEventSubscription>();
    subscription->addEventType<zel::service::ServiceAvailableEvent<zel::devlog::DeveloperLogFileService>>();
    subscription->addEventType<zel::service::ServiceAvailableEvent<zel::assertlog::AssertLogFileService>>();
    subscription->addEventType<zel::service::ServiceAvailableEvent<zel::autolog::AutoLogFileService>>();
    zel::service::GlobalServiceRegistry::getRegistryClient()->subscribe(
        subscription,
        boost::shared_ptr<zel::events::IEventDispatcher>(context.getEventService(), [](zel::events::IEventDispatcher*) {}));
}

void runCommand(const std::string& command, std::istringstream& in, zel::activecxt::ActiveContext& context,
                Client& client)
{
    std::string log;
    if (command == "entry") {
        std::int32_t number = 0;
        std::string text;
        in >> number >> text;
        writeDeveloperLogKind0(ZelString(text.c_str()), number);
        say("entry " + std::to_string(number));
    } else if (command == "assert") {
        std::string file;
        int line = 0;
        in >> file >> line;
        DebugInfo::reportAssert(file.c_str(), line);
        say("assert " + file);
    } else if (command == "find") {
        in >> log;
        const std::string address = client.waitForService(log);
        say("found " + log + " " + (address.empty() ? std::string("none") : address));
    } else if (command == "export") {
        std::int32_t module = 0;
        int disk = 0;
        std::string folder;
        in >> log >> module >> disk >> folder;
        const zel::remotefile::ZelRemoteFileInfo destination(module, folder, static_cast<DiskPath>(disk),
                                                             FILE_TYPE_DISK);
        context.getEventService()->dispatch(boost::intrusive_ptr<zel::events::Event>(new ExportOrder(log, destination)));
    } else {
        say("unknown " + command);
    }
}

} // namespace

int main(int argc, char** argv)
{
    installFrameworkHooks();
    peerlines::startNetworkedPeer(argc, argv, "LogServicePeer", true);
    ProcessMap::instance()->add(ProcessMapEntry(
        kClientProcess, ModuleInfoProvider::instance()->getModuleInfo()->getModuleType(), "LogServiceClient"));
    static zel::activecxt::ActiveContext clientContext("LogServicePeer client", ProcessIdent(kClientProcess),
                                                       TaskPriority{20}, getSystemLog(), true);
    static Client client(clientContext);
    clientContext.getEventService()->addEventHandler(&client);
    subscribe(clientContext);
    clientContext.start();

    zel::devlog::DeveloperLogProcessFactory::instance()->createDeveloperLogService(2, 100);
    zel::assertlog::AssertLogProcessFactory::instance()->createAssertLogService();
    zel::autolog::AutoLogServiceFactory::instance()->create(nullptr);
    OSH_start();
    peerlines::serveCommands([&](const std::string& command, std::istringstream& in) {
        runCommand(command, in, clientContext, client);
    });
    std::fflush(stdout);
    std::_Exit(0);
}
