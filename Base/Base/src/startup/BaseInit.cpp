/*
 * Takes the program through its start-up in the stages configure, dbStart, mainStart and run,
 * which rely on each other in this order: the configurations come first, then the database, then
 * the processes that use it, and last the release into operation. The starter task created in
 * configure works alongside, and the two sides wait for each other through the flags of
 * Configuration: checked, prestarted and started. Derived classes add their parts in the on...
 * hooks. OSH_start follows each batch of new tasks, before a wait that depends on them.
 */
#include "Base/startup/BaseInit.h"

#include <cstdio>
#include <memory>

#include <boost/make_shared.hpp>

#include "Base/ILogHeaderSource.h"
#include "Base/LogCopyProcess.h"
#include "Base/MBoxInfoLogProcess.h"
#include "Base/aid/BaseAidEventLogService.h"
#include "Base/assertlog/AssertLogProcessFactory.h"
#include "Base/config/BaseConfigurationSet.h"
#include "Base/config/ConfigurationLogHeaderSource.h"
#include "Base/config/SoftwareVersions.h"
#include "Base/config/SystemConfiguration.h"
#include "Base/console/BaseConsoleCommander.h"
#include "Base/database/DataBase.h"
#include "Base/dataproxy/DataBaseProxy.h"
#include "Base/dataproxy/DataProxyProcess.h"
#include "Base/dbprocess/DbProcess.h"
#include "Base/devlog/DeveloperLogProcessFactory.h"
#include "Base/eventmap/BaseEventCatalog.h"
#include "Base/eventreport/EventReporting.h"
#include "Base/hw/GlobalHwModuleInfoProvider.h"
#include "Base/items/BaseDbTable.h"
#include "Base/keyled/IKeyLed.h"
#include "Base/keys/BAS_DispStartData.h"
#include "Base/keys/IKeyMap.h"
#include "Base/logfileservice/RemoteExportFileFactory.h"
#include "Base/oppanel/OpPanelMapT2.h"
#include "Base/process/BaseProcessMap.h"
#include "Base/quornet/event/SystemEventRegistryBuilder.h"
#include "Base/quornet/node/SystemQuorNodeManager.h"
#include "Base/quornet/peer/SystemPeerManager.h"
#include "Base/quornet/service/AddressResolverFactory.h"
#include "Base/quornet/service/ServiceRegistryStartup.h"
#include "Base/quornet/service/SystemQuorNetService.h"
#include "Base/remotefile/SystemRemoteFileLoadFactory.h"
#include "Base/sdo/SDORemoteMutexProvider.h"
#include "Base/starter/SystemStarterProcess.h"
#include "Base/startup/IBaseProcessMail.h"
#include "Base/startup/KeyMapConsoleSink.h"
#include "Base/startup/NetworkRepublishFilters.h"
#include "Hw/NvRam.h"
#include "Hw/OsShell.h"
#include "Hw/os_shell_instance.h"
#include "Hw/os_shell_mailbox.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/can/AliveReceiverTask.h"
#include "ZelGeneral/can/CanMailHeader.h"
#include "ZelGeneral/can/CanMailSubscriberProcess.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/EmergencyReceiver.h"
#include "ZelGeneral/can/HeartBeatProducer.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/can/KeyboardProcess.h"
#include "ZelGeneral/can/OpPanelMap.h"
#include "ZelGeneral/canftp/CanFtpClientAccess.h"
#include "ZelGeneral/canopen/CanOpenProxyProcess.h"
#include "ZelGeneral/canopen/CanOpenSDOClientProcess.h"
#include "ZelGeneral/canopen/CanOpenSDOFactory.h"
#include "ZelGeneral/canopen/LocalDbBridgeItems.h"
#include "ZelGeneral/console/SystemLog.h"
#include "ZelGeneral/crashdump/CrashDump.h"
#include "ZelGeneral/crashdump/CrashDumpMarker.h"
#include "ZelGeneral/database/Configuration.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/database/GlobalDataBaseFactory.h"
#include "ZelGeneral/database/NvVariables.h"
#include "ZelGeneral/database/PersistentData.h"
#include "ZelGeneral/database/StartupSettings.h"
#include "ZelGeneral/event/IEventRegistry.h"
#include "ZelGeneral/event/MailEventFactory.h"
#include "ZelGeneral/event/SystemEventRegistry.h"
#include "ZelGeneral/event/ZelMailEvent.h"
#include "ZelGeneral/eventnet/LocalQuorNode.h"
#include "ZelGeneral/globalres/GlobalResourceAllocate.h"
#include "ZelGeneral/globalres/GlobalResourceManager.h"
#include "ZelGeneral/hw/ILed.h"
#include "ZelGeneral/log/ILogGroup.h"
#include "ZelGeneral/log/SingletonLogDatapointServer.h"
#include "ZelGeneral/log/SingletonLogService.h"
#include "ZelGeneral/network/AliveLocalNetReceiverTask.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"
#include "ZelGeneral/process/ZelProcessBase.h"
#include "ZelGeneral/quornet/service/EndPointIp4.h"
#include "ZelGeneral/remotefile/RemoteFileHandlerProvider.h"
#include "ZelGeneral/timer/TimerSchedulerAccess.h"
#include "ZelGeneral/timer/ZelTimerMail.h"
#include "ZelGeneral/xml/XMLCheckSumProxy.h"
#include "ZelGeneral/xml/XMLCheckSumRemote.h"

namespace {

constexpr std::uint32_t kBaseInitPollMs = 100;
// With 100 polls of 100 ms, a wait that lasts is reported every 10 s.
constexpr std::int32_t kBaseInitReportEvery = 100;
// After so many polls of the wait for the configuration without a
// heartbeat of the net master, that is said once.
constexpr std::int32_t kBaseInitMasterSilentPolls = 50;
constexpr std::int32_t kBaseInitPcPlatform = 4;
constexpr std::int32_t kBaseInitPersistentPlatform = 3;
// The start states are kept in Configuration; the starter prints them when it has to wait for the
// I/O.
constexpr std::int32_t kBaseInitStateDbStarted = 2;
constexpr std::int32_t kBaseInitStateDbUp = 3;
constexpr std::int32_t kBaseInitStateProxyStarted = 4;
constexpr std::int32_t kBaseInitStateProxyUp = 6;
constexpr const char* kBaseInitSource = "Base\\Base\\Source\\BaseInit";
constexpr std::int32_t kBaseInitBackgroundLight = -110062;
constexpr long kBaseInitDeveloperLogCapacity = 1000;
constexpr std::int32_t kBaseInitMailEventKind = 2;
constexpr std::uint32_t kBaseInitSynchronizePauseMs = 1500;
constexpr std::int32_t kBaseInitLogTimingProcess = -1006;
constexpr std::int32_t kBaseInitLogSyncProcess = -1007;
constexpr std::int32_t kBaseInitLogServiceProcess = -1009;
constexpr std::int32_t kBaseInitRemoteFileProcess = -1011;

// Whether a heartbeat of the net master (display module 10) came while the
// configuration is awaited; its identifier has no other receiver until the
// configuration is loaded.
class MasterHeartbeatWatch {
public:
    // The mailbox has to exist before the registration, which takes its handle.
    MasterHeartbeatWatch()
        : m_header(0, canopen::kHeartbeatFunction, false, controlunit::kFirstDisplayModule)
    {
        OSH_createNamedMailbox(&m_mailbox, MessageSize{CanMailbox::kSlotSize}, kSlots, MailboxName{"MasterHbMbx"},
                               MailboxName{nullptr});
        canRegisterReceiver(m_mailbox, m_header);
    }
    ~MasterHeartbeatWatch() { canUnregisterReceiver(m_header); }
    // Not copyable, since each copy would unregister the same header in its destructor.
    MasterHeartbeatWatch(const MasterHeartbeatWatch&) = delete;
    MasterHeartbeatWatch& operator=(const MasterHeartbeatWatch&) = delete;

    // Takes what came; whether any heartbeat came so far.
    bool heard()
    {
        unsigned char slot[CanMailbox::kSlotSize];
        // Empties the mailbox without looking at the content, as the header lets in nothing but
        // the master's heartbeat. Once set, the result stays true.
        while (OSH_tryReceiveMail(m_mailbox, slot)) {
            m_heard = true;
        }
        return m_heard;
    }

private:
    static constexpr MailboxSize kSlots{50};
    CanMailHeader m_header;
    OSH_Mailbox m_mailbox = nullptr;
    bool m_heard = false;
};

} // namespace

BaseInit::BaseInit(std::int32_t moduleType, const IModuleIdentitySource* identity, int argc, char** argv,
                   zel::hw::IOsShell* shell)
    : BaseInitBase(moduleType, identity, argc, argv, shell)
{
    // Items stored on the display (1) and the CCI (6) exist once on their
    // own unit: there their idents name no unit of their own.
    DataBaseTable::instance()->addModuleLocalPlace(1);
    DataBaseTable::instance()->addModuleLocalPlace(6);
}

BaseInit::~BaseInit() = default;

// Made at the first call and never deleted, so it stays valid until the program ends, whichever
// task uses it last. run waits for it when an I/O process is registered.
InitDoneFlag& BaseInit::ioInitStatus()
{
    static InitDoneFlag* flag = new InitDoneFlag();
    return *flag;
}

// Polls without a time limit and returns the number of sleeps, 0 if the condition holds at once;
// 25 stands for about 2.5 s. Pending signals are looked at in each round, so that a program stuck
// here can still be ended.
std::int32_t BaseInit::waitUntil(const char* what, const std::function<bool()>& condition)
{
    std::int32_t sleeps = 0;
    while (!condition()) {
        endOnPendingSignal();
        shell().OSH_sleep(kBaseInitPollMs);
        ++sleeps;
        if (sleeps % kBaseInitReportEvery == 0) {
            printHook("Waiting for %s\n", what);
        }
    }
    return sleeps;
}

// Sets up persistent data, configurations and the starter task, and waits until that task has
// marked the configuration as checked. What follows the wait depends on the loaded configuration.
// netMaster decides whether the starter loads the configuration itself or receives it.
void BaseInit::configure(std::int32_t persistentNumber, bool netMaster, std::int32_t persistentSecondNumber)
{
    trace("BaseInit::configure: .......................entry\n");
    const std::int32_t platform = SoftwareVersions::getPlatformKind();
    // The PC keys its persistent data by the application version, the other known platform by the
    // two numbers passed in. An unknown platform is reported and the start goes on.
    if (platform == kBaseInitPcPlatform) {
        PersistentData::init(getApplicationVersion());
    } else if (platform == kBaseInitPersistentPlatform) {
        PersistentData::init(persistentNumber, persistentSecondNumber);
    } else {
        DebugInfo::reportAssertValue(kBaseInitSource, 199, platform);
    }
    // The crash-dump record follows the persistent data in NV-RAM.
    GlobalCrashDumpProvider::instance()->install(NvRam::instance());
    CrashDumpMarker::createFolder();
    // Has to come before the starter, which gets plain pointers into this set; the set must
    // therefore live as long as that task runs.
    m_configurations = buildBaseConfigurations();
    trace("BaseInit::configure: .......................1\n");
    static EmergencyReceiver emergencyReceiver;
    emergencyReceiver.registerModules({0, 1, 2, 3, 10, 11, 12, 7});
    static HeartBeatProducer heartBeatProducer;
    // What is not set here, such as the shell, the CAN access and the settings, is filled in by
    // the starter's constructor.
    SystemStarterProcess::Services services;
    services.controller = m_configurations->controller.get();
    services.system = m_configurations->system.get();
    services.serialNumber = m_configurations->serialNumber.get();
    static SystemStarterProcess* starter = new SystemStarterProcess(netMaster, services);
    (void)starter;
    ILed::create();
    trace("BaseInit::configure: .......................2\n");
    // Starts the tasks created so far. The loop below waits for the starter, so without this call
    // it would not end.
    shell().OSH_start();
    trace("BaseInit::configure: .......................3\n");
    ConfigurationController& controller = *m_configurations->controller;
    std::int32_t waited = 0;
    {
        // Only a slave watches for the master. The block ends the watch, and with it the
        // registration, before AliveReceiverTask is created further down.
        std::unique_ptr<MasterHeartbeatWatch> master(netMaster ? nullptr : new MasterHeartbeatWatch());
        while (!Configuration::isConfigurationChecked()) {
            // The starter sets these flags when the configuration is missing or boom 0 is not
            // active; the checked flag then does not come.
            if (controller.isLoadFailed() || controller.isModuleFailed()) {
                // Its box would fill: nothing takes the heartbeats from here on.
                master.reset();
                runConfigurationOnly();
            }
            endOnPendingSignal();
            shell().OSH_sleep(kBaseInitPollMs);
            if (++waited % kBaseInitReportEvery == 0) {
                printHook("Waiting for %s\n", "the configuration");
            }
            // heard() stands before the count, so the mailbox is emptied in every pass. The test
            // for equality prints the hint once at most, after 50 polls or about 5 s.
            if (master && !master->heard() && waited == kBaseInitMasterSilentPolls) {
                printHook("No net master answers on %s: the configuration comes from it, so the net master (the "
                          "simulator Helvik) must run on this bus (TREVO_NAMESPACE)\n",
                          OSH_busName().c_str());
            }
        }
    }
    trace("BaseInit::configure:onConfigurationLoaded .......................entry\n");
    // The hook finds a checked configuration, but neither the operator panel nor the persistent
    // data of this machine.
    onConfigurationLoaded();
    trace("BaseInit::configure:onConfigurationLoaded .......................exit\n");
    setUpOperatorPanel(*m_configurations->system);
    ZelString serial;
    char identity[80];
    std::snprintf(identity, sizeof identity, "%s:%s", m_configurations->serialNumber->getSerialNumber(serial).c_str(),
                  getModuleInfo()->getModuleName(getModuleInfo()->getModuleNumber()).c_str());
    // The key joins the serial number and the module name, so serial 123 on a module named X gives
    // "123:X". It can be built only now because the serial number belongs to the configurations.
    // Beyond 79 characters it is cut off.
    PersistentData::load(ZelString(identity));
    static AliveReceiverTask aliveReceiver;
    trace("BaseInit::configure:onConfigurationLoaded .......................OSH_start()\n");
    shell().OSH_start();
    // With a synchronized start, the tasks just started get 1.5 s before the set-up goes on.
    if (StartupSettings::instance()->synchronizeStartup()) {
        shell().OSH_sleep(kBaseInitSynchronizePauseMs);
    }
    static BaseConsoleCommander commander;
    BaseDbTable baseItems;
    zel::can_open::addLocalDbBridgeItems(*DataBaseTable::instance(), 0, 0);
    zel::eventreport::buildBaseEventCatalog();
    BaseProcessMap processMap;
    IBaseProcessMail::setUp(*m_configurations->system);
    setUpCanOpenAccess();
    const CanFtpClientAccess canFtpClient;
    XMLCheckSumRemote::instance();
    XMLCheckSumProxy::instance();
    zel::thread::getTimerScheduler();
    trace("BaseInit::configure: .......................exit\n");
}

// Creates the panel map for types 0 and 1 unless one exists already, which is then kept. An
// unknown type is reported, under one line number for the missing map and another for the key
// LEDs.
void BaseInit::setUpOperatorPanel(SystemConfiguration& system)
{
    // Static, so the map outlives this call.
    static std::unique_ptr<OpPanelMap> panelMap;
    const std::int32_t panelType = getPanelType();
    const bool knownType = panelType == 0 || panelType == 1;
    if (!OpPanelMap::exists()) {
        if (knownType) {
            panelMap = buildOpPanelMap(panelType, system);
        } else {
            DebugInfo::reportAssertValue(kBaseInitSource, 250, panelType);
        }
    }
    if (knownType) {
        IKeyLed::setKeyLedType(0);
    } else {
        DebugInfo::reportAssertValue(kBaseInitSource, 260, panelType);
    }
    if (!OpPanelMap::instance().isInitialised()) {
        OpPanelMap::instance().initialise();
    }
}

// From here on SDO accesses take their mutexes from SDORemoteMutexProvider, which tells nets and
// modules apart.
void BaseInit::setUpCanOpenAccess()
{
    zel::can_open::CanOpenProxyProcess::instance();
    zel::can_open::setSdoMutexProvider(zel::can_open::SDORemoteMutexProvider::instance());
}

// Called from dbStart after the database has been handed to the global factory. The client
// dictionary gets its entries before the client starts.
void BaseInit::registerSdoFileObjects()
{
    zel::can_open::CanOpenSDOFactory& sdo = *zel::can_open::CanOpenSDOFactory::instance();
    zel::can_open::addIoFunctionBlockClientEntries(sdo.getClientDictionary());
    sdo.startServer(0);
    sdo.startClient();
    // Held at its creation, the client process starts with the processes
    // that the database start releases next.
    sdo.getClientProcess()->resume();
}

// The way out of configure when the configuration failed: no database and no application processes
// are started, only what onConfigurationOnly adds. The process map is built here because configure
// has not reached that step yet.
void BaseInit::runConfigurationOnly()
{
    BaseProcessMap processMap;
    onConfigurationOnly();
    shell().OSH_start();
    sleepUntilSignal();
}

// Creates the database, waits until it is up and then starts the services built on it. Needs the
// configurations from configure. The start state is set before and after the wait, so a start that
// hangs shows on which side it stands.
void BaseInit::dbStart()
{
    trace("BaseInit::dbStart: .......................entry\n");
    onDbStart();
    // The control unit repeats the heartbeats of its local net on the
    // machine net.
    if (getModuleInfo()->getModuleType() == controlunit::kBoomType) {
        static zel::network::AliveLocalNetReceiverTask aliveRelay;
    }
    DataBase* database = new DataBase(DataBaseTable::instance());
    // Made known to the whole program before the SDO objects are registered and the tasks start.
    GlobalDataBaseFactory::instance()->setDataBase(database);
    registerSdoFileObjects();
    shell().OSH_start();
    Configuration::setStartState(kBaseInitStateDbStarted);
    // Stands behind OSH_start, because the database comes up through the tasks released there.
    waitUntil("the database", [database] { return database->isUp(); });
    Configuration::setStartState(kBaseInitStateDbUp);
    printHook("%s\n", "db isInitReady");
    zel::hw::GlobalHwModuleInfoProvider::instance();
    ZelList<std::int32_t> mainModules;
    m_configurations->system->getActiveMainModuleNumbers(mainModules);
    // The list has to be complete before startEventRegistry and startNetwork, which both read it.
    // Clearing it first avoids duplicates.
    m_mainHwModules.clear();
    for (std::int32_t module : mainModules) {
        m_mainHwModules.addTail(module);
    }
    startLogServices();
    startEventRegistry();
    // Follows startEventRegistry, as it fetches the registry and adds its filters to it.
    startNetwork();
    zel::service::startServiceRegistry();
    BaseAidEventLogService::instance();
    // The hook may still enter non-volatile variables, as BaseAppInit does, before the next line
    // creates NvVariables.
    onDbStarted();
    NvVariables::instance();
    // These three are static because they refer to one another and the header source is installed
    // by pointer; locals would be gone when a log writes its header.
    static DataBaseAccess versionDatabase;
    static SoftwareVersions versions(m_configurations->systemVersion(), versionDatabase);
    versions.loadVersions();
    static ConfigurationLogHeaderSource headerSource(*m_configurations->serialNumber, versions);
    ILogHeaderSource::install(&headerSource);
    // Parameter orders and timer mails received by the active contexts
    // become mail events.
    zel::mail::SingletonMailEventFactory& mailEvents = *zel::mail::SingletonMailEventFactory::instance();
    mailEvents.registerCreator(
        std::make_shared<zel::mail::ZelMailEvent<DbParamOrder, DbParamOrder::kMessageId>::Creator>(
            kBaseInitMailEventKind));
    mailEvents.registerCreator(
        std::make_shared<zel::mail::ZelMailEvent<ZelTimerMail, ZelTimerMail::kMessageId>::Creator>(
            kBaseInitMailEventKind));
    startRemoteFiles();
    zel::log::SingletonLogDatapointServer::instance()->start();
    trace("BaseInit::dbStart: .......................exit\n");
}

// The negative logical numbers are turned into process ids of this module by the process map. The
// idents are set before the data point server is first fetched.
void BaseInit::startLogServices()
{
    ProcessMap* map = ProcessMap::instance();
    zel::log::SingletonLogDatapointServer::setProcessIdents(
        ProcessIdent(map->getLocalProcessId(kBaseInitLogTimingProcess)),
        ProcessIdent(map->getLocalProcessId(kBaseInitLogSyncProcess)));
    zel::log::SingletonLogService::setProcessIdent(ProcessIdent(map->getLocalProcessId(kBaseInitLogServiceProcess)));
    zel::log::SingletonLogDatapointServer::instance();
    getSystemLog();
}

// Hands its parameters to the registry by name through a builder, so a misspelt name would not be
// noticed by the compiler. The module list is already filled by dbStart.
void BaseInit::startEventRegistry()
{
    ProcessMap* map = ProcessMap::instance();
    auto builder = boost::make_shared<zel::events::SystemEventRegistryBuilder>();
    builder->set("MainHwModules", m_mainHwModules);
    builder->set("RegistryProcessId", ProcessIdent(map->getLocalProcessId(BaseProcessMap::kEventRegistryProcess)));
    builder->set("RepublishingProcessId",
                 ProcessIdent(map->getLocalProcessId(BaseProcessMap::kEventRepublishProcess)));
    zel::events::SystemEventRegistry::initialize(builder);
}

// Sets up the peers, the local node and the node manager. With the network switched off, dummy
// managers take their place and the local node is created all the same, so later code finds these
// objects in both cases.
void BaseInit::startNetwork()
{
    using namespace zel::quornet;
    // Node addresses (module numbers) and the transport's end points are
    // compared through the system address resolver.
    service::registerModuleAddressComparisons();
    StartupSettings* settings = StartupSettings::instance();
    zel::events::IEventRegistry* registry = zel::events::SystemEventRegistry::instance();
    const std::uint16_t localPort = service::getLocalEndPoint().getPort();
    if (!settings->isNetworkEnabled()) {
        node::SystemQuorNodeManager::initDummy();
        peer::SystemPeerManager::initDummy();
        node::initializeLocalNode(registry, new service::EndPointIp4(127, 0, 0, 1, localPort));
        return;
    }
    ProcessMap* map = ProcessMap::instance();
    zel::log::ILogGroup* log = getSystemLog();
    service::SystemQuorNetService::init();
    peer::SystemPeerManager::init(TaskPriority::kSystemPeerManager,
                                  map->getLocalProcessId(BaseProcessMap::kPeerManagerContext), log);
    registry->addRepublishFilter(zel::events::newPeerRepublishFilter());
    peer::SystemPeerManager::instance();
    node::initializeLocalNode(registry, new service::EndPointIp4(127, 0, 0, 1, localPort));
    node::SystemQuorNodeManager::init(TaskPriority::kSystemQuorNodeManager,
                                      map->getLocalProcessId(BaseProcessMap::kQuorNodeManagerContext), log);
    registry->addRepublishFilter(zel::events::newNodeRepublishFilter());
    node::IQuorNodeManager* nodes = node::SystemQuorNodeManager::instance();
    if (settings->useQuorNetOnMachine()) {
        const std::int32_t ownModule = ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumber();
        for (std::int32_t module : m_mainHwModules) {
            // Adds only modules with a higher number than the own, so each pair is entered from
            // one side. With modules 0, 1 and 10, module 0 adds 1 and 10, module 1 adds 10 and
            // module 10 adds none.
            if (module > ownModule) {
                nodes->addNode(service::getAddressOfModule(module));
            }
        }
    }
}

// The handler for files of other nodes exists only with the network in use on the machine, whereas
// the load factory is installed in any case. The export factory is static because it is passed on
// by pointer.
void BaseInit::startRemoteFiles()
{
    StartupSettings& settings = *StartupSettings::instance();
    if (settings.isNetworkEnabled() && settings.useQuorNetOnMachine()) {
        zel::remotefile::RemoteFileHandlerProvider::setProcessIdent(
            ProcessIdent(ProcessMap::instance()->getLocalProcessId(kBaseInitRemoteFileProcess)));
        zel::remotefile::RemoteFileHandlerProvider* provider = zel::remotefile::RemoteFileHandlerProvider::instance();
        // The logs export their files to the requesting node through it.
        static zel::logfileservice::RemoteExportFileFactory exportFiles(provider);
        zel::logfileservice::setExportFileFactory(&exportFiles);
    }
    rir::remotefile::installSystemRemoteFileLoadFactory();
}

// Creates the processes that work on the database, so dbStart has to be through. It waits once,
// for the data proxy, before the keyboard, the logs and the application's own processes follow.
void BaseInit::mainStart(BAS_DispStartData* displayStartData)
{
    trace("BaseInit::mainStart: ...........................entry\n");
    onMainStart();
    // The first look-up builds the system event registry, on which the
    // network's managers deliver their events.
    zel::events::SystemEventRegistry::instance()->getLocalDispatcher();
    // One manager on module 0 serves the machine. The allocator is created on each module and
    // reaches the manager through managerIdent.
    if (getModuleInfo()->getModuleNumber() == 0) {
        new GlobalResourceManager();
    }
    new GlobalResourceAllocate(ProcessMap::instance()->getLocalProcessId(GlobalResourceAllocate::kLogicalNumber),
                               GlobalResourceAllocate::managerIdent());
    DataBaseProxy::instance();
    resumeInRun(new DbProcess(m_configurations->serialNumber.get(), &m_configurations->systemVersion()));
    DataProxyProcess* proxyProcess = new DataProxyProcess(m_dataProxyModules, *m_configurations->system);
    trace("BaseInit::mainStart: ...........................1\n");
    // The proxy process has to be running before the wait below, which polls its initialised
    // state.
    shell().OSH_start();
    trace("BaseInit::mainStart: ...........................2\n");
    Configuration::setStartState(kBaseInitStateProxyStarted);
    waitUntil("the data proxy process", [proxyProcess] { return proxyProcess->isInitialized(); });
    Configuration::setStartState(kBaseInitStateProxyUp);
    trace("BaseInit::mainStart: ...........................3\n");
    IKeyLed keyLeds;
    if (displayStartData != nullptr) {
        keyLeds.setKeyMap(displayStartData->getKeyMap());
        static KeyMapConsoleSink sink(*displayStartData->getKeyMap());
        new KeyboardProcess(sink);
        trace("BaseInit::mainStart: ...........................4\n");
        createDeveloperLogs(*displayStartData);
    } else {
        // A start without display data is reported but goes on, without keyboard and developer
        // logs.
        DebugInfo::reportAssert(kBaseInitSource, 424);
    }
    new MBoxInfoLogProcess();
    trace("BaseInit::mainStart: ...........................5\n");
    new CanMailSubscriberProcess();
    trace("BaseInit::mainStart: ...........................6\n");
    createAssertLog();
    trace("BaseInit::mainStart: ...........................7\n");
    new LogCopyProcess();
    trace("BaseInit::mainStart: ...........................8\n");
    DataBaseAccess database;
    const DataBaseIdent backgroundLight(kBaseInitBackgroundLight, DataBaseIdent::kOwnUnit, 0);
    bool ok = false;
    // An item that reads as false is set, so the background light is on after each start. The ok
    // result is not looked at.
    if (!database.getBool(backgroundLight, ok)) {
        database.setBool(backgroundLight, true);
    }
    createBaseProcesses(displayStartData);
    trace("BaseInit::mainStart: ...........................exit\n");
}

// A log runs as a service only if the network is enabled, is used on the machine and the log's own
// setting asks for it; if one of these is missing, the caller creates the process.
bool BaseInit::useLogService(bool logService)
{
    StartupSettings& settings = *StartupSettings::instance();
    return settings.isNetworkEnabled() && settings.useQuorNetOnMachine() && logService;
}

void BaseInit::createDeveloperLogs(const BAS_DispStartData& displayStartData)
{
    ZelVector<long> capacities = displayStartData.getList();
    if (capacities.getSize() == 0) {
        // Without a list of its own, each log gets the default capacity: a count of 3 gives three
        // logs of 1000.
        capacities = ZelVector<long>(displayStartData.getCount(), kBaseInitDeveloperLogCapacity);
    }
    zel::devlog::DeveloperLogProcessFactory& factory = *zel::devlog::DeveloperLogProcessFactory::instance();
    if (useLogService(StartupSettings::instance()->useDeveloperLogService())) {
        factory.createDeveloperLogService(capacities);
    } else {
        factory.createDeveloperLogProcess(capacities);
    }
}

// Makes the same choice as createDeveloperLogs, with the setting of the assert log.
void BaseInit::createAssertLog()
{
    zel::assertlog::AssertLogProcessFactory& factory = *zel::assertlog::AssertLogProcessFactory::instance();
    if (useLogService(StartupSettings::instance()->useAssertLogService())) {
        factory.createAssertLogService();
    } else {
        factory.createAssertLogProcess();
    }
}

// Last stage: reports the own I/O as ready, waits for the starter and then lets the held processes
// go. The prestarted flag and the started flag form a handshake with the starter task, so setting
// the first has to come before waiting for the second.
void BaseInit::run(const ProcessIdent& reportReceiver)
{
    trace("BaseInit::run: .......................entry\n");
    onRun();
    const ProcessIdent ioProcess(kIoProcessId, 0, getModuleInfo()->getModuleIndex());
    // A module without an I/O process has nothing to wait for and counts as prestarted at once.
    if (MailServer::instance()->isRegistered(ioProcess)) {
        const std::int32_t polls = waitUntil("the I/O initialisation", [] { return ioInitStatus().isSet(); });
        printHook("Wait for io init %i\n", polls);
    }
    printHook("%s\n", "System prestarted");
    // On the master this lets waitForIoInit go on to the other booms.
    Configuration::setSystemPrestarted();
    // Has no time limit: a starter that gave up never sets this flag, and the processes below stay
    // held.
    waitUntil("the system start", [] { return Configuration::isSystemStarted(); });
    // The reports reach the GUI processes of the active displays and the CCI
    // alarm process by the program's system configuration.
    zel::eventreport::EventReporting& reporting = *zel::eventreport::EventReporting::instance();
    // Without an installed configuration the reporting starts all the same, just without the
    // receivers taken from it.
    if (const SystemConfiguration* system = SystemConfiguration::installed()) {
        reporting.setSystemConfiguration(system);
    }
    reporting.startEventReporting(reportReceiver);
    trace("BaseInit::run: .......................OSH_start\n");
    shell().OSH_start();
    // Resumed only after the system start and the start of event reporting, so none of them runs
    // ahead of either. The pointers are dropped afterwards.
    for (ZelProcessBase* process : m_resumedInRun) {
        process->resume();
    }
    m_resumedInRun.clear();
    ILed::setRunning();
    // Keys are enabled after the processes above have been resumed, the key decoders among them,
    // so a key press finds its receiver running.
    IKeyMap::setKeyEnable(true);
    trace("BaseInit::run: .......................onExitRun\n");
    onExitRun();
    trace("BaseInit::run: .......................exit\n");
}
