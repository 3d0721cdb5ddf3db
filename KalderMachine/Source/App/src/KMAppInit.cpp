/*
 * Fills in the steps of the base start-up for this machine: limits and versions first, then the
 * event, process and item tables, key handling and the application's processes. The options in
 * m_pConf decide which optional parts are made. Processes are created with new and not deleted
 * here, while the helpers they point to are function-local statics, so these outlive the function
 * that makes them. createAppProcesses keeps the signal logger in m_signalLogger, and onEndBySignal
 * flushes it when a signal ends the program.
 */
#include "KMApp/KMAppInit.h"

#include <chrono>
#include <memory>

#include "Base/Mail/CmdButtonMail.h"
#include "Base/config/BaseConfigurationSet.h"
#include "Base/config/SoftwareVersions.h"
#include "Base/config/SystemConfiguration.h"
#include "Base/config/VersionConfiguration.h"
#include "Base/dataproxy/DataProxyProcess.h"
#include "Base/eventmap/EventMap.h"
#include "Base/eventreport/EventReporting.h"
#include "Base/globalization/StringTable.h"
#include "Base/keys/BAS_DispStartData.h"
#include "EvrHandler/EventTcpServer.h"
#include "EvrHandler/EvrHandlerProcess.h"
#include "EvrHandler/EvrServerSettings.h"
#include "EvrHandler/IEvrMachineIdentity.h"
#include "EvrHandler/OtaTcpServer.h"
#include "Hw/DDCanNet.h"
#include "Hw/DDNVRam.h"
#include "Hw/NvRam.h"
#include "Hw/os_shell_time.h"
#include "IREDESLogs/MWDDataCollectionProcess.h"
#include "IoFsm/IoInit.h"
#include "KMApp/KMAppFiles.h"
#include "KMApp/KMEventMap.h"
#include "KMApp/KMProcessMap.h"
#include "KMConfiguration/KMConf.h"
#include "KMInterface/KMIoTableQuor4.h"
#include "KMInterface/KMItemTable.h"
#include "KMInterface/KMMachineInfo.h"
#include "KMInterface/KMNvVariables.h"
#include "KMInterface/KeyMap.h"
#include "KMPositioning/MoveProcessKalder.h"
#include "KMQuorSystem/DrillContext.h"
#include "KMQuorSystem/LeverProcess.h"
#include "KMQuorSystem/Process1.h"
#include "Misc/AuxValveKalderMachine.h"
#include "Operator/KeyHandleApp.h"
#include "PeripheralDevices/LengthSensorOrderMail.h"
#include "QuorSystem/EventReportAdapter.h"
#include "QuorSystem/LogProcess.h"
#include "QuorSystem/MaintenanceLogProcess.h"
#include "QuorSystem/RBPersistentData.h"
#include "RBInterface/RigDataPointCatalog.h"
#include "RBInterface/RigEventCatalog.h"
#include "RigCommon/RigCommonDbItems.h"
#include "RigCommon/RigCommonEventItems.h"
#include "RigCommon/RigCommonProcessNames.h"
#include "SignalLogger/LogOnSyncProcess.h"
#include "SignalLogger/SignalLoggerServerProcess.h"
#include "Tools/DebugLogger.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/can/CanNetTable.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseTable.h"
#include "ZelGeneral/database/InitDoneFlag.h"
#include "ZelGeneral/event/MailEventFactory.h"
#include "ZelGeneral/event/ZelMailEvent.h"
#include "ZelGeneral/mail/ProcessIdent.h"

namespace {

// This and the platform below are both 4 but independent: one goes to setVersionFormat, the other
// to setPlatformKind.
constexpr std::int32_t kKMVersionFormat = 4;
constexpr std::int32_t kKMPcPlatform = 4;
constexpr std::int32_t kKMNetMasterModule = 10;
constexpr std::int32_t kKMPanelTypeT2 = 0;
constexpr std::int32_t kKMHydDriveMotorText = 100866;
constexpr std::int32_t kKMPositioningItemCount = 5;
constexpr std::int32_t kKMMwdProcess = 52;
constexpr std::int32_t kKMVardenProcess = 57;
constexpr std::int32_t kKMOtaPort = 4490;
constexpr std::int32_t kKMEventPort = 4491;
constexpr std::int32_t kKMIoTargetIntervalMs = 80;
constexpr std::int32_t kKMIoPcIntervalMs = 200;
constexpr std::int32_t kKMMailEventWord = 2;
constexpr std::int32_t kKMConfigurationWarning = 6;
constexpr std::int32_t kKMSignalLoggerTimer = 80;
constexpr std::int32_t kKMEndFlushWaitMs = 1000;

} // namespace

// The configuration is the shared instance and is not owned here. The settings in the body are
// made on construction, so they stand before main calls execute.
KMAppInit::KMAppInit(int argc, char** argv) : BaseAppInit(argc, argv), m_pConf(kalder::KMConf::instance())
{
    DataProxyProcess::setTimeoutPerProxy(kDataProxyTimeoutMs);
    DDNVRam_setBlockSize(0, kNvRamSize);
    // Display module 10, the net master that the simulator plays, runs no
    // data proxy process: the ring goes without it.
    dataProxyModules().addTail(kKMNetMasterModule);
}

// Both settings passed in are ignored: the two nets get the same fixed parameters, whatever the
// caller supplies.
void KMAppInit::initCan(const DDCanConfiguration*, const DDCanConfiguration*)
{
    setVersionFormat(kKMVersionFormat);
    SoftwareVersions::setPlatformKind(kKMPcPlatform);
    const DDCanConfiguration parameters{{3, 9, 4, 3}};
    canInit(true, true, nullptr, parameters.bytes[0], parameters.bytes[0]);
}

void KMAppInit::initVersions()
{
    reportMissingAppFiles();
    setApplicationVersion(ZelString("4.2.5"));
    // True for module number 10 alone. The command line check lets that number through, since its
    // lowest three bits give 2; module 2 itself is no net master.
    setNetMaster(ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumber() == kKMNetMasterModule);
    NvRam::setMaxItems(kNvItemCapacity);
    // Upper limit for the event map, which the shared, rig and machine events of createTables have
    // to fit into together; raise it when adding events beyond 700.
    zel::eventreport::setEventMapCapacity(kEventMapCapacity);
}

void KMAppInit::onConfigurationLoaded() { setPanelType(kKMPanelTypeT2); }

// The catalogue objects here are made for what their constructors do: most are never used again
// and end with the function, so an apparently unused variable must not be removed.
void KMAppInit::createTables()
{
    const KMConf1& options = m_pConf->options();
    RigCommonEventItems positioningEvents;
    RigEventCatalog rigEvents(false, true, false, false, options.isAutoThreadingUsed(), false, false,
                              kKMHydDriveMotorText);
    // The map keeps one entry per id and a later registration replaces an earlier one, so the
    // machine's row wins where an id also occurs in the catalogues above.
    buildKMEventMap();
    RigCommonProcessNames positioningProcesses;
    buildKMProcessMap();
    KMNvVariables nvVariables;
    RigCommonDbItems positioningItems(false, kKMPositioningItemCount);
    RigDataPointCatalog rigItems(options.isAutoThreadingUsed(), options.isAutoDrillingUsed(), true, false, false,
                                 false, false, options.isOilLeakDetectionUsed(), false, false);
    KMItemTable machineItems(*m_pConf);
    const zel::IModuleInfo* module = ModuleInfoProvider::instance()->getModuleInfo();
    // The I/O variant depends on the module index, so two modules of one machine can get different
    // tables from the same configuration.
    KMIoTableQuor4 ioTable(m_pConf->getIoVariantMask(module->getModuleIndex()), m_pConf->getMachineType());
    zel::eventreport::EventReporting* reporting = zel::eventreport::EventReporting::instance();
    // The listener for process 52 is addressed on this module's own index, the one for process 57
    // below on index 0, whichever module this is.
    if (options.isMwdUsed()) {
        reporting->registerReportListener(ProcessIdent(kKMMwdProcess, 0, module->getModuleIndex()));
    }
    if (options.isVardenUsed()) {
        reporting->registerReportListener(ProcessIdent(kKMVardenProcess, 0, 0));
    }
    // The engine events exist only for diesel engine type 2; with another type their ids are not
    // registered here.
    if (options.getDieselEngineType() == 2) {
        RigCommonEngineEventItems engineEvents;
    }
    reporting->registerReportListener(ProcessIdent(evr::EvrHandlerProcess::kProcessId, 0, module->getModuleIndex()));
}

// The handler reads the items and the event map when it is made: after the
// database has started.
void KMAppInit::createEventRecorderServers()
{
    const evr::EvrServerSettings settings = evr::EvrServerSettings::fromProgramOptions();
    BaseConfigurationSet& configurations = *getConfigurations();
    // These three are static because the handler is given the identity, which is built from the
    // versions, which in turn are built from the database access. Their order is the order of
    // these dependencies, and the values of the first call stay.
    static DataBaseAccess database;
    static SoftwareVersions versions(configurations.systemVersion(), database);
    static evr::ConfigurationEvrIdentity identity(*configurations.system, *configurations.serialNumber, versions);
    // The two servers and the handler know each other by process id, not by pointer, so the
    // servers can be made before the handler exists.
    resumeInRun(
        new evr::OtaTcpServer(kKMOtaPort, settings, evr::OtaTcpServer::kProcessId, evr::EvrHandlerProcess::kProcessId));
    resumeInRun(new evr::EventTcpServer(kKMEventPort, settings, evr::EventTcpServer::kProcessId,
                                        evr::EvrHandlerProcess::kProcessId));
    resumeInRun(new evr::EvrHandlerProcess(evr::EvrHandlerProcess::kMachineCodeBase, evr::EvrHandlerProcess::kProcessId,
                               evr::EventTcpServer::kProcessId, evr::OtaTcpServer::kProcessId, nullptr, identity,
                               *DataBaseTable::instance(),
                               *zel::eventreport::EventMap::instance(), zel::globalization::StringTable::instance()));
}

void KMAppInit::createKeyHandling()
{
    // The key handler addresses the drill context by process id and so needs no drill context
    // object at this point.
    static KeyHandleApp keyHandle(DrillContext::kProcessId);
    // The display start data gets the address of this map, so it must live on after the function
    // returns; the same holds for the handler it refers to.
    static KeyMap keyMap(keyHandle);
    setDisplayStartData(new BAS_DispStartData(0, &keyMap, nullptr, 0, 1, nullptr));
    // The machine's identity in the IREDES headers, with the
    // measure-while-drilling data when that is used.
    const KMMachineInfo machineInfo(m_pConf->getMachineType(), m_pConf->options().isMwdUsed(),
                                    *getConfigurations()->serialNumber, getApplicationVersion());
}

void KMAppInit::createAppProcesses()
{
    createEventRecorderServers();
    const KMConf1& options = m_pConf->options();
    // One valve object is shared by the drill context and the move process below, so both act on
    // the same instance.
    AuxValveKalderMachine* auxValve = AuxValveKalderMachine::instance();
    const bool cciConfigured = getConfigurations()->system->isCciActive();
    const zel::IModuleInfo* module = ModuleInfoProvider::instance()->getModuleInfo();
    // The first argument is true only on module number 0. The last two are the intervals in
    // milliseconds for the target and for the PC, 80 and 200.
    IoInit(module->getModuleNumber() == 0, kIoProcessId, kKMIoTargetIntervalMs, kKMIoPcIntervalMs);
    // Static because the drill context, the maintenance log and the data collection keep working
    // with its address after this function has returned.
    static rb::EventReportAdapter eventReport;
    resumeInRun(new Process1());
    static rb::RBPersistentData operatingTimes;
    resumeInRun(new rb::LogProcess(m_pConf, &operatingTimes, nullptr, true));
    resumeInRun(new rb::MaintenanceLogProcess(&eventReport, true));
    // Registers how a mail with this message id becomes an event; the next call does the same for
    // the button mail. Both are in place before the drill context is made.
    zel::mail::SingletonMailEventFactory::instance()->registerCreator(
        std::make_shared<zel::mail::ZelMailEvent<LengthSensorOrderMail, LengthSensorOrderMail::kMessageId>::Creator>(
            kKMMailEventWord));
    zel::mail::SingletonMailEventFactory::instance()->registerCreator(
        std::make_shared<zel::mail::ZelMailEvent<CmdButtonMail, CmdButtonMail::kMessageId>::Creator>(
            kKMMailEventWord));
    new DrillContext(m_pConf, &eventReport, auxValve, cciConfigured);
    resumeInRun(new MoveProcessKalder(*m_pConf, auxValve));
    resumeInRun(new LeverProcess(*m_pConf, *getConfigurations()->system));
    if (options.isMwdUsed()) {
        // A static inside the branch: it is constructed only when measure-while-drilling is used,
        // and then stays for the process that gets its address.
        static ruDedu::tools::DebugLogger mwdLogger(0);
        using rb::MWDDataCollectionProcess;
        resumeInRun(new MWDDataCollectionProcess(&eventReport, &mwdLogger, MWDDataCollectionProcess::kProcessId,
                                                 MWDDataCollectionProcess::kControllingProcessId,
                                                 MWDDataCollectionProcess::kFirstReceiver,
                                                 MWDDataCollectionProcess::kSecondReceiver, cciConfigured, true));
    }
    // Varden set without a configured CCI is reported as a warning and the start goes on. This
    // asks isCciConfigured, whereas the processes above were given isCciActive, so the two answers
    // must not be swapped.
    if (options.isVardenUsed() && !getConfigurations()->system->isCciConfigured()) {
        eventReport.report(kKMConfigurationWarning, zel::eventreport::EventReporting::reportingIdent());
    }
    // Kept in the member for onEndBySignal; until this line has run the member is null.
    m_signalLogger = siglog::setupSignalLogging(true, false, kKMSignalLoggerTimer);
    resumeInRun(m_signalLogger);
    resumeInRun(new siglog::LogOnSyncProcess(true, TaskPriority::kLogOnSyncProcess));
}

// The NV-RAM is written through at every change and the text logs at every
// line; the outputs and the signal log's buffer are what is left.
void KMAppInit::onEndBySignal()
{
    // The outputs are stopped first because the flush may take up to 1000 ms, and the machine must
    // not keep moving while the log is written.
    stopIoOutputs();
    // A signal can come before createAppProcesses has made the logger; then there is nothing to
    // flush.
    if (m_signalLogger != nullptr) {
        m_signalLogger->flushLog(std::chrono::milliseconds(kKMEndFlushWaitMs));
    }
}

