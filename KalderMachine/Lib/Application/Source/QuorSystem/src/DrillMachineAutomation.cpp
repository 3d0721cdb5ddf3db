// The drill machine assembly's automatic shutdown and, with USE_AUTO_DRILLING,
// its automatic drilling with the start and quit trigger.
#include "KMQuorSystem/DrillMachineAssembly.h"

#include "KMConfiguration/KMConf.h"
#include "KMInterface/KMItemIds.h"
#include "RBInterface/RigDataPointIds.h"
#include "Auto/DrillDataSupplier.h"

namespace {

constexpr std::int32_t kStatusBarDisplay = -4;
constexpr std::int32_t kNetworkComputer = -53;
constexpr std::int32_t kAutoShutDownStatusKind = 10;
constexpr std::int32_t kAutoShutDownSymbol = 16;
// The ramp time of the automatic drilling's quick stop, seconds.
constexpr double kAutoDrillingQuickStopRampTime = 1.0;

} // namespace

void DrillMachineAssembly::buildAutoShutDown()
{
    m_peripherals.autoShutDownLogger.reset(
        new ruDedu::tools::DebugLogger(longPoint(DBI_AUTO_SHUTDOWN_DEBUG_PRINT_DESTINATION)));
    m_peripherals.autoShutDown.reset(new AutoShutDownManager(
        m_pConf, m_drilling.drillFsm->getDrillDataSupplier(), m_input.drillCommandBroker.get(),
        m_wrenching.crossheadPos.get(), m_base.motorResources.get(), m_input.drillDirection.get(), m_pEventReport,
        m_pDatapoints, m_pEvents, m_pTimers, m_pMails, m_peripherals.autoShutDownLogger.get(),
        m_signals.statusBarIndex->getIndex(kAutoShutDownStatusKind), ProcessIdent(kStatusBarDisplay),
        ProcessIdent(kNetworkComputer), kAutoShutDownSymbol, m_cciConfigured));
}

void DrillMachineAssembly::buildAutoDrilling()
{
    m_automation.bailing.reset(new DummyBailingAutomationHandler());
    m_automation.autoDrillingGearbox.reset(new AutoDrillingGearbox(*m_rotationDrive.gearbox->getGearControl()));
    m_automation.autoDrilling.reset(new AutoDrillingFsmManager(
        m_pConf, m_drilling.drillFsm->getDrillDataSupplier(), m_automation.autoDrillingGearbox.get(),
        m_wrenching.crossheadPos.get(), m_drilling.drillFsmBuilder.getDrillFeedControl(),
        m_rotationDrive.rpmAndTorque->getRpmAndTorqueCalculator(), m_base.motorResources.get(),
        m_input.drillDirection.get(), m_functions.autoPermission.get(), m_automation.bailing.get(), m_pEventReport,
        m_pDatapoints, m_pEvents, m_pTimers, m_drilling.penetrationRate.get(),
        m_drilling.drillFsmBuilder.getBitForceControlParam(), m_input.drillCommandBroker.get(),
        m_drilling.holeLength.get(), nullptr, m_drilling.traversePositions, m_supervision.diagnostics.get(),
        kAutoDrillingQuickStopRampTime));
    m_automation.autoDrillingTrigger.reset(new rb::autoDrilling::TemporaryAutoDrillingTrigger(
        m_functions.autoPermission.get(), m_pEvents, m_pEventReport, boolPoint(DBI_TRIG_AUTO_DRILLING_SEQUENCE),
        boolPoint(DBI_TRIG_QUIT_AUTO_SEQUENCE)));
}
