// The drill machine assembly's automatic shutdown and, with USE_AUTO_DRILLING,
// its automatic drilling with the start and quit trigger.
#include "KMQuorSystem/DrillMachineAssembly.h"

#include "Auto/DrillDataSupplier.h"
#include "KMConfiguration/KMConf.h"
#include "KMInterface/KMItemIds.h"
#include "KMQuorSystem/machine/AutoDrillingParts.h"
#include "KMQuorSystem/machine/DrillInputParts.h"
#include "KMQuorSystem/machine/DrillingParts.h"
#include "KMQuorSystem/machine/FunctionParts.h"
#include "KMQuorSystem/machine/MachineBaseParts.h"
#include "KMQuorSystem/machine/PeripheralParts.h"
#include "KMQuorSystem/machine/RotationDriveParts.h"
#include "KMQuorSystem/machine/SignalParts.h"
#include "KMQuorSystem/machine/SupervisionParts.h"
#include "KMQuorSystem/machine/WrenchParts.h"
#include "RBInterface/RigDataPointIds.h"

namespace {

constexpr std::int32_t kStatusBarDisplay = -4;
constexpr std::int32_t kNetworkComputer = -53;
// The kind is a key for statusBarIndex, which turns it into a position on the bar. It is not the
// position itself.
constexpr std::int32_t kAutoShutDownStatusKind = 10;
constexpr std::int32_t kAutoShutDownSymbol = 16;
// The ramp time of the automatic drilling's quick stop, seconds.
constexpr double kAutoDrillingQuickStopRampTime = 1.0;

} // namespace

// Gathers parts from nearly the whole machine, so it runs after the drill input, the wrenches and
// the drilling have been built. The drill state machine is dereferenced here; the other parts are
// passed as raw pointers and stay owned by their groups.
void DrillMachineAssembly::buildAutoShutDown()
{
    m_peripherals.autoShutDownLogger.reset(
        new ruDedu::tools::DebugLogger(longPoint(DBI_AUTO_SHUTDOWN_DEBUG_PRINT_DESTINATION)));
    // The fields are assigned by name, so the compiler does not report one that is left out. A new
    // field in Inputs needs its own line here.
    AutoShutDownManager::Inputs shutDown;
    shutDown.pConf = m_pConf;
    shutDown.drillDataSupplier = m_drilling.drillFsm->getDrillDataSupplier();
    shutDown.drillCommandBroker = m_input.drillCommandBroker.get();
    shutDown.crossheadPos = m_wrenching.crossheadPos.get();
    shutDown.motorResources = m_base.motorResources.get();
    shutDown.drillDirection = m_input.drillDirection.get();
    shutDown.eventReport = m_pEventReport;
    shutDown.datapointServer = m_pDatapoints;
    shutDown.eventService = m_pEvents;
    shutDown.timerService = m_pTimers;
    shutDown.mailService = m_pMails;
    shutDown.debugLogger = m_peripherals.autoShutDownLogger.get();
    // The index was made by buildMotorStatusBar() in the constructor, so it can already be asked
    // here.
    shutDown.statusBarPosition = m_signals.statusBarIndex->getIndex(kAutoShutDownStatusKind);
    shutDown.firstTarget = ProcessIdent(kStatusBarDisplay);
    shutDown.secondTarget = ProcessIdent(kNetworkComputer);
    shutDown.symbolId = kAutoShutDownSymbol;
    // The second target is filled in above in either case; this flag goes with it and carries
    // whether the CCI is configured.
    shutDown.sendToSecondTarget = m_cciConfigured;
    m_peripherals.autoShutDown.reset(new AutoShutDownManager(shutDown));
}

// Called only when the configuration uses automatic drilling, as the last step of buildMachine().
// It goes through the gearbox, the drill state machine and the torque calculation without checks,
// so these have to exist.
void DrillMachineAssembly::buildAutoDrilling()
{
    // The state machine's inputs have a place for a bailing handler, and the dummy fills it.
    m_automation.bailing.reset(new DummyBailingAutomationHandler());
    m_automation.autoDrillingGearbox.reset(new AutoDrillingGearbox(*m_rotationDrive.gearbox->getGearControl()));
    AutoDrillingFsmManager::Inputs drilling;
    drilling.conf = m_pConf;
    drilling.datapointServer = m_pDatapoints;
    drilling.penetrationRateCalculation = m_drilling.penetrationRate.get();
    // Has to be a reference. With a copy, the assignments below would go to the copy and
    // drilling.data would reach the manager unfilled.
    rb::autoDrilling::AutoDrillingFsmData::Inputs& data = drilling.data;
    data.eventService = m_pEvents;
    data.timerService = m_pTimers;
    data.drillDataSupplier = m_drilling.drillFsm->getDrillDataSupplier();
    data.eventReport = m_pEventReport;
    data.gearbox = m_automation.autoDrillingGearbox.get();
    data.crossheadPos = m_wrenching.crossheadPos.get();
    // The feed control and, below, the bit force parameters are fetched from the builder itself.
    // That is why the builder is a member that outlives its build() call in buildDrilling().
    data.drillFeedControl = m_drilling.drillFsmBuilder.getDrillFeedControl();
    data.rpmAndTorqueCalculator = m_rotationDrive.rpmAndTorque->getRpmAndTorqueCalculator();
    data.motorResources = m_base.motorResources.get();
    data.drillDirection = m_input.drillDirection.get();
    data.autoPermissionHandler = m_functions.autoPermission.get();
    data.bailingAutomationHandler = m_automation.bailing.get();
    data.bitForceControlParam = m_drilling.drillFsmBuilder.getBitForceControlParam();
    data.drillCommandBroker = m_input.drillCommandBroker.get();
    data.holeLengthMeasurement = m_drilling.holeLength.get();
    // A plain pointer, without get(), because m_parts owns the traverse positions.
    data.traversePositions = m_drilling.traversePositions;
    data.diagnostics = m_supervision.diagnostics.get();
    // Has the same value as the rotation motor's quick stop ramp time but is a separate constant,
    // so changing one leaves the other as it is.
    drilling.quickStopRampTime = kAutoDrillingQuickStopRampTime;
    m_automation.autoDrilling.reset(new AutoDrillingFsmManager(drilling));
    m_automation.autoDrillingTrigger.reset(new rb::autoDrilling::TemporaryAutoDrillingTrigger(
        m_functions.autoPermission.get(), m_pEvents, m_pEventReport, boolPoint(DBI_TRIG_AUTO_DRILLING_SEQUENCE),
        boolPoint(DBI_TRIG_QUIT_AUTO_SEQUENCE)));
}
