/*
 * Brings the simulator up in stages that must run in order. initHelvik prepares the OS shell, the
 * module information, the main CAN net and a mailbox; startSimulation waits on that mailbox for
 * the configurations and builds the nets from them; startServices starts the logs, the FBD
 * context, the keyboard and the windows; startTestProcess then works on the finished nets and
 * enables the input. The mailbox and the FBD context pass from one step to another through
 * startupState().
 */
#include "HelvikBase/SimulatorStartup.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "Base/aid/BaseAidProcess.h"
#include "Base/config/BaseConfigurationSet.h"
#include "Base/iomodules/IoModuleTypes.h"
#include "Base/keys/IKeyMap.h"
#include "Base/oppanel/IOpPanelBuilder.h"
#include "Base/oppanel/OpPanelMapT2.h"
#include "Gfx/Gfx.h"
#include "Gui/ConsoleCommandEdit.h"
#include "Gui/MenuHandler.h"
#include "HelvikBase/ConsoleCmd.h"
#include "HelvikBase/ConsoleLines.h"
#include "HelvikBase/ControlVariables.h"
#include "HelvikBase/ExcludeModules.h"
#include "HelvikBase/GuiTable.h"
#include "HelvikBase/HelvikModuleInfo.h"
#include "HelvikBase/HelvikStartup.h"
#include "HelvikBase/KeyHandleSim.h"
#include "HelvikBase/MuDatabaseItems.h"
#include "HelvikBase/Net.h"
#include "HelvikBase/Nets.h"
#include "HelvikBase/SimulatorBaseItems.h"
#include "HelvikBase/SimulatorBaseServices.h"
#include "HelvikBase/SimulatorConfigurations.h"
#include "HelvikBase/SimulatorMailEvents.h"
#include "HelvikBase/SimulatorWindow.h"
#include "HelvikBase/SyncSupervision.h"
#include "HelvikBase/SystemConfigurationUnits.h"
#include "HelvikBase/TestProcess.h"
#include "HelvikBase/fbd/EventDispatcherProxy.h"
#include "HelvikBase/fbd/FbdActors.h"
#include "HelvikBase/fbd/FbdSdoObjects.h"
#include "HelvikBase/oppanel/OpSim.h"
#include "HelvikBase/oppanel/OpSimPanelBuilder.h"
#include "Hw/OshApplicationFolders.h"
#include "Hw/PrintList.h"
#include "Hw/ZelMutex.h"
#include "Hw/file_shell.h"
#include "Hw/os_shell_mailbox.h"
#include "Hw/os_shell_system.h"
#include "Hw/os_shell_tasks.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/ModuleNumbers.h"
#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanMailbox.h"
#include "ZelGeneral/can/CanOpenCodes.h"
#include "ZelGeneral/can/ICan.h"
#include "ZelGeneral/can/OpPanelMap.h"
#include "ZelGeneral/console/ConsoleCommander.h"
#include "ZelGeneral/console/SystemLog.h"
#include "ZelGeneral/database/Configuration.h"
#include "ZelGeneral/event/MailEventFactory.h"
#include "ZelGeneral/file/ZelFileFactory.h"
#include "ZelGeneral/hw/ILed.h"
#include "ZelGeneral/log/ILogGroup.h"
#include "ZelGeneral/log/SingletonLogDatapointServer.h"
#include "ZelGeneral/log/SingletonLogService.h"
#include "ZelGeneral/mail/ProcessIdent.h"

namespace {

// The desktop places of the two windows (640 x 480 each).
constexpr int kSimulatorWindowLeft = 0;
// The left window covers 0 to 640, so 660 leaves a gap of 20 between the two.
constexpr int kPanelWindowLeft = 660;
constexpr int kSimulatorWindowTop = 30;

// Frames that arrive before waitForConfiguration starts reading have to queue here.
constexpr MailboxSize kStartupMails{200};
// The limit for one frame and not for the whole configuration, as every frame received starts the
// wait anew.
constexpr std::uint32_t kConfigurationWaitMs = 30000;
// This id and the three after it are also listed in kSimulatorProcessIds, which gives them their
// process map entries.
constexpr std::int32_t kLogServiceProcess = 10036;
constexpr std::int32_t kLogTimingProcess = 10037;
constexpr std::int32_t kLogSyncProcess = 10038;
constexpr std::int32_t kFbdProcess = 10035;
constexpr TaskPriority kFbdPriority = TaskPriority::kFbdContext;
// This item and the next are created by SimulatorBaseItems, so the ids must match its rows.
constexpr std::int32_t kSystemLogGroupItem = -100141;
constexpr std::int32_t kSystemLogWriteItem = -100142;
constexpr std::uint32_t kServicesSettleMs = 500;
// How often a wait of the start-up looks for a termination signal.
constexpr std::uint32_t kSignalLookMs = 100;
constexpr std::uint8_t kExtendedNode = 127;
constexpr std::int32_t kPanelMapType = 0;

// The mailbox is made by initHelvik and read by waitForConfiguration. The context is made by
// startFbdContext and started near the end of startServices. Each pointer is null until then, so
// the later step must not run first.
struct SimulatorStartupState {
    OSH_Mailbox mailbox = nullptr;
    zel::activecxt::ActiveContext* fbdContext = nullptr;
};

SimulatorStartupState& startupState()
{
    static SimulatorStartupState state;
    return state;
}

// Dereferences the global module information, which must therefore exist before the first call.
const zel::IModuleInfo& simulatorModuleInfo() { return *getModuleInfo(); }

// The frames the start-up mailbox takes: error control of net 0, broadcast.
CanMailHeader startupConfigurationFrames()
{
    return CanMailHeader(0, canopen::kHeartbeatFunction, true, CanMailHeader::kNoModule);
}

// Only the mode differs from net to net. It is kCanDefaultBitRate for the main net and for booms
// without a start-up object.
DDCanConfiguration netParameters(std::uint8_t mode) { return DDCanConfiguration{{mode, 9, 4, 3}}; }

// Marks every module of the list absent on the net (boom = net - 1).
void markAbsent(ISimulatorUnits& units, const ZelList<std::int32_t>& modules, std::int32_t net)
{
    for (std::int32_t module : modules) {
        // Net 0, the central one, becomes boom -1 here, and net 2 becomes boom 1.
        units.setModulePresent(module, net - 1, false);
    }
}

// Decides which modules this program leaves out. The IO simulator drops the panel modules and the
// other modules that the start-up object names. The panel simulator does the reverse and drops
// every configured module that is neither a panel module of the net nor a main module.
void applyPanelModes(HelvikStartup& startup, SystemConfiguration& system, ISimulatorUnits& units)
{
    for (std::int32_t net = 0; net < HelvikStartup::kNets; ++net) {
        if (!startup.isOpSimMode()) {
            markAbsent(units, startup.getPanelModules(net), net);
            markAbsent(units, startup.getOtherModules(net), net);
            continue;
        }
        ZelList<std::int32_t> configured;
        if (net == 0) {
            system.getCentralModuleNumbers(configured);
        } else {
            system.getBoomModuleNumbers(net - 1, configured);
        }
        ZelList<std::int32_t> controlUnits;
        system.getAllMainModuleNumbers(controlUnits);
        ZelList<std::int32_t> absent;
        // With 1, 5 and 20 configured, 1 a main module and 20 a panel module of this net, just 5
        // ends up in the absent list.
        for (std::int32_t module : configured) {
            ZelList<std::int32_t>::Position position = nullptr;
            if (!startup.getPanelModules(net).find(module, position) && !controlUnits.find(module, position)) {
                absent.addTail(module);
            }
        }
        markAbsent(units, absent, net);
    }
}

// The unit lists of one net, kept for its construction: one for each module
// type, in the order of IoModuleTypes.h.
struct SimulatorNetLists {
    // The vector gets its full size at once and must not grow later, because NetUnits holds
    // pointers to its elements.
    std::vector<ZelList<HwUnitNo>> lists = std::vector<ZelList<HwUnitNo>>(allIoModuleTypes().count);
};

// The units of a net (the central one or a boom's): each module type's
// list filled by get(type code, list), in the order of IoModuleTypes.h; a
// type of the central net only (centralNetOnly) on the central net alone.
template <class Get>
NetUnits fillNetUnits(SimulatorNetLists& lists, bool central, Get get)
{
    // The result points into the caller's lists, so these must live as long as it is used.
    NetUnits units;
    std::size_t at = 0;
    for (const IoModuleType* type : allIoModuleTypes()) {
        // The index moves on for skipped types too, so a list's place always equals its type's
        // place in the order.
        ZelList<HwUnitNo>& list = lists.lists[at++];
        const NetUnits::List field = NetUnits::listOf(type->typeCode);
        // A null field means that NetUnits has no list for this type. On a boom net a type of the
        // central net only is skipped as well, and its list stays empty.
        if (field != nullptr && (central || !type->centralNetOnly())) {
            get(type->typeCode, list);
            units.*field = &list;
        }
    }
    return units;
}

// Nets and netMap() must hold the same net at the same slot, so both are set together. The FBD
// objects follow once the net can be found there, and they still read the unit lists.
void enterNet(std::uint16_t slot, Net* net, const NetUnits& units)
{
    Nets::instance()->setNet(slot, net);
    netMap()[slot] = net;
    helvikbase::fbd::setUpNetFbdSdoObjects(slot, units, helvikbase::fbd::EventDispatcherProxy::instance());
}

void createCentralNet(ISimulatorUnits& units)
{
    // Must stay in scope to the end of the function, since the Net constructor and enterNet both
    // reach the lists through netUnits.
    SimulatorNetLists lists;
    const NetUnits netUnits = fillNetUnits(
        lists, true, [&units](IoModuleTypeCode type, ZelList<HwUnitNo>& list) { units.getCentralUnits(type, list); });
    // The CAN side of slot 0 was set up by initHelvik, so there is no canInit here as there is for
    // the other nets.
    enterNet(0, new Net(&helvikbase::fbd::EventDispatcherProxy::instance(), 0, netUnits), netUnits);
}

void createBoomNet(HelvikStartup* startup, ISimulatorUnits& units, HwUnitNo boom)
{
    // Slot 0 belongs to the central net, so boom 0 takes slot 1 and boom 2 takes slot 3.
    const std::uint16_t slot = static_cast<std::uint16_t>(boom + 1);
    const ZelString name = simulatorModuleInfo().getNetName(static_cast<std::int32_t>(boom));
    const std::uint8_t mode = startup != nullptr ? startup->getBoomNetMode(boom) : kCanDefaultBitRate;
    // The CAN net of the slot is set up before the Net object for it is made. Without a start-up
    // object the boom gets the plain form at the default bit rate.
    if (startup != nullptr && startup->usesExtendedBoomNet(static_cast<std::int32_t>(boom))) {
        canInitExtended(name.c_str(), slot, "", netParameters(mode), kExtendedNode);
    } else {
        canInit(name.c_str(), slot, "", netParameters(mode));
    }
    SimulatorNetLists lists;
    const NetUnits netUnits =
        fillNetUnits(lists, false, [&units, boom](IoModuleTypeCode type, ZelList<HwUnitNo>& list) {
            units.getBoomUnits(type, boom, list);
        });
    enterNet(slot, new Net(&helvikbase::fbd::EventDispatcherProxy::instance(), slot, netUnits), netUnits);
}

// Display nets have no unit lists and no FBD objects, so they are entered in the two net tables
// directly and not through enterNet.
void createDisplayNets(HelvikStartup& startup, SystemConfiguration& system)
{
    for (std::int32_t display = 0; display < HelvikStartup::kDisplays; ++display) {
        if (!system.isDisplayConfigured(display)) {
            continue;
        }
        // Display 1 takes the slot after kFirstDisplayNet and the name of the module after
        // kFirstDisplayModule.
        const std::uint16_t slot = static_cast<std::uint16_t>(Nets::kFirstDisplayNet + display);
        const ZelString name = simulatorModuleInfo().getNetName(controlunit::kFirstDisplayModule + display);
        const DDCanConfiguration parameters = netParameters(startup.getDisplayNetMode(display));
        // The extended form wins if both are asked for. A configured display for which the
        // start-up object wants neither gets no net, and its slot is left alone.
        if (startup.createsExtendedDisplayNet(display)) {
            canInitExtended(name.c_str(), slot, "", parameters, kExtendedNode);
        } else if (startup.createsDisplayNet(display)) {
            canInit(name.c_str(), slot, "", parameters);
        } else {
            continue;
        }
        Net* net = new Net(slot);
        Nets::instance()->setNet(slot, net);
        netMap()[slot] = net;
    }
}

void startLogServices()
{
    // The idents are set ahead of the instance() call below, so the server has them from that use
    // on.
    zel::log::SingletonLogDatapointServer::setProcessIdents(ProcessIdent(kLogTimingProcess),
                                                           ProcessIdent(kLogSyncProcess));
    zel::log::SingletonLogService::setProcessIdent(ProcessIdent(kLogServiceProcess));
    zel::log::SingletonLogDatapointServer::instance();
    setSystemLogItems(kSystemLogGroupItem, kSystemLogWriteItem);
}

void startFbdContext()
{
    // The context is only created here. startServices starts it after the actors are set up and
    // the control variables restored.
    auto* context = new zel::activecxt::ActiveContext("FBD", ProcessIdent(kFbdProcess), kFbdPriority, getSystemLog(),
                                                      false);
    // The nets were built with the proxy before this context existed. Giving the proxy the real
    // dispatcher now connects them to it without rebuilding them.
    helvikbase::fbd::EventDispatcherProxy::instance().setTheRealEventDispatcher(context->getEventService());
    helvikbase::fbd::setUpFbdActors(*context->getEventService(), *context->getTimerService());
    startupState().fbdContext = context;
}

} // namespace

// The name goes to both OSH_initDisks and OSH_init, which keeps the two programs apart.
const char* simulatorDiskName(bool opSim) { return opSim ? "OpSim" : "Helvik"; }

// Only null selects the default title; an empty text is taken as given.
const char* simulatorTitle(bool opSim, const char* title)
{
    if (title != nullptr) {
        return title;
    }
    return opSim ? "OP Panel Simulator" : "IO Simulator";
}

void initHelvik(const char* canText, bool opSim, const char* title, bool supervision)
{
    SimulatorStartupState& state = startupState();
    SyncSupervision::setSupervisionEnabled(supervision);
    // The OS shell and the framework's locks first: the items and the
    // module information are made under the singleton lock.
    const char* name = simulatorDiskName(opSim);
    OSH_initDisks(name, true);
    OSH_init(name, true);
    FSH_setApplicationDiskWriteProtected(false);
    ConsoleCommander::setEnabled(true);
    // The console output now (its print list, and the print hooks to the
    // console), so that the console's task is among those the first
    // OSH_start resumes: a start-up that prints nothing before waiting for
    // its configuration still shows its lines.
    startConsoleOutput(0);
    // The console menu's view shows the program's lines from here on.
    ConsoleLines::registerLocal();
    installProcessMutexes();
    SimulatorBaseItems::instance();
    // The panel simulator is unit 1 and the IO simulator unit 0. Being static, it is fixed by the
    // first call and lives as long as the module information made from it.
    static UnitNumber unit(opSim ? 1 : 0);
    // Never destroyed: the tasks ask it to the end of the program.
    static HelvikModuleInfo* const moduleInfo = new HelvikModuleInfo(unit);
    const DDCanConfiguration parameters = netParameters(kCanDefaultBitRate);
    // The main net's text is canText if given, else the window title, so the net and the window
    // carry the same name by default.
    if (canText != nullptr) {
        canInit(moduleInfo->getMainNetName().c_str(), 0, canText, parameters);
    } else {
        canInit(moduleInfo->getMainNetName().c_str(), 0, simulatorTitle(opSim, title), parameters);
    }
    startBaseConsoleCommands();
    addSimulatorProcessEntries();
    // The mailbox must exist before it is registered as a receiver below. Its message size is that
    // of the slot into which waitForConfiguration receives.
    OSH_createMailbox(&state.mailbox, MessageSize{CanMailbox::kSlotSize}, kStartupMails, MailboxName{"HelvikMbx"});
    canRegisterReceiver(state.mailbox, startupConfigurationFrames());
}

// The versions and nets are made from the loaded configurations, so the wait comes first. If it
// times out it does not return, and nothing is built from an incomplete set.
void startSimulation(HelvikStartup* startup)
{
    waitForConfiguration(kConfigurationWaitMs);
    installConfiguredVersions(simulatorConfigurations());
    createNets(startup);
    createOpPanelMap();
    createMuItems();
}

void waitForConfiguration(std::uint32_t timeoutMs)
{
    // Makes sure that the configuration set exists before the first frame is handled; once it is
    // built, the call changes nothing.
    simulatorConfigurations();
    OSH_start();
    for (;;) {
        unsigned char slot[CanMailbox::kSlotSize];
        bool received = false;
        // The wait is cut into slices so that a termination signal is noticed between them. A
        // time-out of 250 ms gives slices of 100, 100 and 50 ms. With a time-out of 0 nothing is
        // received and the time-out branch follows at once.
        for (std::uint32_t waited = 0; !received && waited < timeoutMs; waited += kSignalLookMs) {
            endOnPendingTerminationSignal();
            received = OSH_receiveMailTimeout(startupState().mailbox, slot, std::min(kSignalLookMs, timeoutMs - waited));
        }
        if (!received) {
            ZelList<std::int32_t> unloaded;
            Configuration::listUnloaded(unloaded);
            for (std::int32_t id : unloaded) {
                printText("Configuration with CfgId = %d is unloaded", static_cast<int>(id));
            }
            printText("TIMEOUT: No configuration loaded");
            // This call does not return, so the code below never reads a slot that was not filled.
            // The messages stay on view until a signal ends the program.
            endOnTerminationSignal();
        }
        CanMail mail;
        // The false makes serialize read the mail out of the slot. The first data byte is the
        // configuration id, as the message below prints it.
        mail.serialize(slot, CanMailbox::kSlotSize, false);
        Configuration::receiveConfiguration(mail.data);
        printText("Configuration loaded with CfgId = %d ", static_cast<int>(mail.data[0]));
        if (Configuration::areConfigurationsLoaded()) {
            // Nothing reads the start-up mailbox from here on: the frames
            // that come later are no longer handed to it.
            canUnregisterReceiver(startupConfigurationFrames());
            return;
        }
    }
}

void createNets(HelvikStartup* startup)
{
    SystemConfiguration& system = *simulatorConfigurations().system;
    // Static because install receives its address and the units are asked for long after this
    // function has returned.
    static SystemConfigurationUnits units(system);
    SimulatorUnits::install(&units);
    if (startup != nullptr) {
        if (startup->isOpSimMode()) {
            // The holder is given the factory's address, so the factory must outlast this function
            // too.
            static OpSimPanelBuilderFactory panelBuilders;
            OpPanelBuilderFactoryHolder::instance()->setFactory(&panelBuilders);
        }
        applyPanelModes(*startup, system, units);
    }
    ZelFileFactory files;
    // Exclusions are applied after the panel modes and before any net is built, because the nets
    // take their unit lists from units as it stands at that moment.
    zel::ExcludeModules exclude(files, "Exclude.txt", simulatorModuleInfo(), units);
    exclude.apply();
    Configuration::setCfgId(1);

    createCentralNet(units);
    ZelList<HwUnitNo> booms;
    // Inactive booms get no net. The slot follows the boom's number and not its place in the list,
    // so with booms 0 and 2 active slot 2 is left out.
    units.getActiveBoomUnits(booms);
    for (HwUnitNo boom : booms) {
        createBoomNet(startup, units, boom);
    }
    if (startup != nullptr) {
        createDisplayNets(*startup, system);
    }
}

void createOpPanelMap()
{
    // An existing map is kept, so a repeated call does nothing.
    if (OpPanelMap::exists()) {
        return;
    }
    static std::unique_ptr<OpPanelMap> map = buildOpPanelMap(kPanelMapType, *simulatorConfigurations().system);
    // The map may have been initialised while it was built, and is then not initialised again.
    if (!OpPanelMap::instance().isInitialised()) {
        OpPanelMap::instance().initialise();
    }
}

void startServices(bool opSim, int, const char* title, IKeyMapBase* keyMap)
{
    startLogServices();
    // The creators are registered before the FBD context is made, so they are known by the time it
    // runs.
    registerSimulatorMailEvents(*zel::mail::SingletonMailEventFactory::instance());
    startFbdContext();
    static ConsoleCmd consoleCommands(&netMap());
    (void)consoleCommands;
    // Returns only when the database is up, with or without a key map, so all that follows may
    // rely on it.
    startKeyboardProcesses(keyMap);
    // Carries out the console page's commands and writes their result.
    (new BaseAidProcess(ConsoleCommandEdit::kLocalCommander, ConsoleCommandEdit::kOwnResultItem))->resume();
    // The two windows side by side: the simulator's on the left, the
    // panel simulator's right of it with a gap for the window frames.
    gfxSetWindowPlace(opSim ? kPanelWindowLeft : kSimulatorWindowLeft, kSimulatorWindowTop);
    // The window place set above must come first, as this call creates the window.
    createSimulatorWindow(simulatorTitle(opSim, title));
    if (opSim) {
        // The panel simulator comes up on operator panel 0.
        KeyHandleSim(kSimulatorGuiProcessId).sendMenuTreeMail(GuiTable::kFirstPanelStack);
        OpSim::instance()->startPanels();
    }
    // Needs the database that startKeyboardProcesses waited for, and comes before the FBD context
    // starts so that its actors begin with the restored values.
    ControlVariables::instance()->restoreFromDatabase();
    startupState().fbdContext->start();
    // Starts the tasks made since the last OSH_start and gives them half a second before the
    // caller goes on.
    OSH_start();
    OSH_sleep(kServicesSettleMs);
}

// Runs last, since the test process takes the nets that createNets entered. Keys and pointer input
// are enabled only after its task has been started.
void startTestProcess()
{
    new TestProcess(*Nets::instance());
    OSH_start();
    ILed::setRunning();
    IKeyMap::setKeyEnable(true);
    setPointerInputEnabled(true);
    gfxSetMouseMoveReporting(true);
}

bool supervisionEnabled() { return SyncSupervision::supervisionEnabled(); }

namespace {

[[noreturn]] void endSimulatorBySignal(int signal)
{
    // The program ends with code 0 whatever the signal was, so this line is what tells its number.
    std::printf("Program ended by signal %d\n", signal);
    // The end flushes the NV-RAM proxy's last writes and disconnects the
    // CAN nets.
    OSH_endProgram(0);
}

} // namespace

// Blocks until a signal arrives and then ends the program, so it never returns to its caller.
void endOnTerminationSignal()
{
    endSimulatorBySignal(OSH_waitTerminationSignal());
}

void endOnPendingTerminationSignal()
{
    // A result of 0 means that no signal is pending, and the function returns without waiting.
    if (const int signal = OSH_takeTerminationSignal()) {
        endSimulatorBySignal(signal);
    }
}
