/*
 * Adds the base application's own services and processes to the start-up stages of BaseInit, which
 * calls the hooks here. dbStart calls onDbStart and onDbStarted, mainStart calls onMainStart and,
 * at its end, createBaseProcesses, and run calls onExitRun as its last step. Processes passed to
 * resumeInRun are held until BaseInit::run resumes them after the system start. Several of them
 * exist on module 0 alone.
 */
#include "Base/startup/BaseAppInit.h"

#include "Base/autolog/AutoLogProcess.h"
#include "Base/autolog/AutoLogServiceFactory.h"
#include "Base/aid/BaseAidProcess.h"
#include "Base/aid/BaseAidEventLogService.h"
#include "Base/aid/PerfMeasAppProcess.h"
#include "Base/alloc/OpControlProcess.h"
#include "Base/canlog/CANLogProcess.h"
#include "Base/canlog/CanLogFactory.h"
#include "Base/config/BaseConfigurationSet.h"
#include "Base/dftteventreport/DFTTEventLogProcessFactory.h"
#include "Base/dftteventreport/modulemonitor/MonitoredUnits.h"
#include "Base/eventreport/EventLogProcess.h"
#include "Base/eventreport/EventLogProcessFactory.h"
#include "Base/keys/BAS_DispStartData.h"
#include "Base/keys/IKeyMap.h"
#include "Base/keys/DecoderKeyProcess.h"
#include "Base/loadsave/LoadSaveGuiProcess.h"
#include "Base/network/NetworkControlProcess.h"
#include "Hw/NvRam.h"
#include "IoFbd/service/GlobalFunctionBlockDiagramService.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/PrintHooks.h"
#include "ZelGeneral/console/ConsoleCommander.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/database/NvVarTable.h"
#include "ZelGeneral/database/StartupSettings.h"
#include "ZelGeneral/hw/RemovableMediaNotification.h"
#include "ZelGeneral/process/MailServer.h"

namespace {

constexpr std::int32_t kAppInitDataBlockVariable = -5;
constexpr std::int32_t kAppInitDataBlockBytes = 1000;
constexpr std::int32_t kAppInitFbdProcess = -119;
constexpr std::int32_t kAppInitStartupStatusText = -143;
constexpr std::int32_t kAppInitStartupFinished = -142;
constexpr std::int32_t kAppInitStartupDoneText = -32;
constexpr std::uint32_t kAppInitSynchronizePauseMs = 1000;

std::int32_t appInitModuleNumber() { return ModuleInfoProvider::instance()->getModuleInfo()->getModuleNumber(); }

} // namespace

BaseAppInit::BaseAppInit(int argc, char** argv, zel::hw::IOsShell* shell) : BaseAppInit(0, nullptr, argc, argv, shell)
{
}

BaseAppInit::BaseAppInit(std::int32_t moduleType, const IModuleIdentitySource* identity, int argc, char** argv,
                         zel::hw::IOsShell* shell)
    : BaseInit(moduleType, identity, argc, argv, shell)
{
    setCanNet1Enabled(true);
}

void BaseAppInit::onDbStart() {}

// Runs once the database is up. The non-volatile variables are entered here because dbStart calls
// NvVariables::instance() right after this hook.
void BaseAppInit::onDbStarted()
{
    NvVarTable::instance()->append({kAppInitDataBlockVariable, kAppInitDataBlockBytes, 1});
    zel::eventreport::EventLogProcessFactory::instance()->registerNvVariables();
    // Interface 1 takes the module's default address; interface 2 follows
    // its database items.
    new rir::network::NetworkControlProcess(false, true);
    // The function-block-diagram service runs as the own module's process
    // "FunctionBlockDiagramProcess_A".
    zel::iofbd::GlobalFunctionBlockDiagramService::setProcessIdent(ProcessIdent(kAppInitFbdProcess));
    zel::iofbd::GlobalFunctionBlockDiagramService::instance();
}

// Comes first in mainStart, before the database process and the data proxy are created. The event
// log process is created on module 0 only.
void BaseAppInit::onMainStart()
{
    if (appInitModuleNumber() == 0) {
        resumeInRun(zel::eventreport::EventLogProcessFactory::instance()->createEventLogProcess());
    }
    RemovableMediaNotification::instance();
}

// Accepts null for the display data: the key processes are then left out and the rest is created
// as usual.
void BaseAppInit::createBaseProcesses(BAS_DispStartData* displayStartData)
{
    resumeInRun(new BaseAidProcess());
    StartupSettings& settings = *StartupSettings::instance();
    createCanLog();
    if (appInitModuleNumber() == 0 && settings.isDfttLogEnabled()) {
        using namespace zel::dftteventreport;
        // Static, because the log processes made from it go on after this method has returned.
        static modulemonitor::SystemConfigurationUnits units(*getConfigurations()->system);
        DFTTEventLogProcessFactory& dftt = *DFTTEventLogProcessFactory::instance();
        dftt.createDFTTEventLogProcess(units);
        resumeInRun(dftt.getProcess());
        resumeInRun(dftt.getMonitorProcess());
    }
    resumeInRun(new PerfMeasAppProcess());
    // Both key decoders need a key map. Display number 0 gets them too, but not the load and save
    // process.
    if (displayStartData != nullptr && displayStartData->getKeyMap() != nullptr) {
        SystemConfiguration& system = *getConfigurations()->system;
        resumeInRun(new DecoderKeyProcess(DecoderKeyProcess::kProcessId, *displayStartData->getKeyMap(), system));
        resumeInRun(
            new AppDecoderKeyProcess(AppDecoderKeyProcess::kProcessId, *displayStartData->getKeyMap(), system));
        if (displayStartData->getDisplayNumber() != 0) {
            resumeInRun(new LoadSaveGuiProcess(system));
        }
    }
    if (appInitModuleNumber() == 0) {
        resumeInRun(new OpControlProcess(OpControlProcess::kProcessId, getConfigurations()->system.get()));
    }
    // The display start data of this system carries no mail-data extractor.
    if (settings.isNetworkEnabled() && settings.useQuorNetOnMachine()) {
        zel::autolog::AutoLogServiceFactory::instance()->create(nullptr);
    } else {
        new zel::autolog::AutoLogProcess(nullptr);
    }
}

// Creates the CAN log only if NV-RAM is reserved and the setting allows it. The event service
// comes from the context of the aid event log, and a factory that fails to create leaves nothing
// to resume.
void BaseAppInit::createCanLog()
{
    NvRam::instance();
    if (NvRam::getReservedSize() == 0 || !StartupSettings::instance()->isCanLogEnabled()) {
        return;
    }
    zel::can::CanLogFactory& factory = *zel::can::CanLogFactory::instance();
    zel::activecxt::ActiveContext& aid = *BaseAidEventLogService::instance()->getContext();
    if (factory.create(*aid.getEventService(), *MailServer::instance())) {
        resumeInRun(factory.getProcess());
    }
}

// Tells the display side on module 0 that the start-up is over, after the held processes have been
// resumed. With a synchronized start it waits another second first.
void BaseAppInit::onExitRun()
{
    if (appInitModuleNumber() == 0) {
        if (StartupSettings::instance()->synchronizeStartup()) {
            shell().OSH_sleep(kAppInitSynchronizePauseMs);
        }
        DataBaseAccess database;
        // The text is written before the finished flag, so whoever reacts to the flag already
        // finds it.
        database.setLong(DataBaseIdent(kAppInitStartupStatusText, DataBaseIdent::kOwnUnit, 0),
                         kAppInitStartupDoneText);
        database.setBool(DataBaseIdent(kAppInitStartupFinished, DataBaseIdent::kOwnUnit, 0), true);
    }
    // Executed on every module, not just on module 0.
    ConsoleCommander::executeLine("storage DI_1", false);
    printHook("%s\n", "Storage module DI_1");
}
