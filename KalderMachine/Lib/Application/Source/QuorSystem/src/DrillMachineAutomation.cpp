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
    m_autoShutDownLogger.reset(new ruDedu::tools::DebugLogger(longPoint(DBI_AUTO_SHUTDOWN_DEBUG_PRINT_DESTINATION)));
    m_autoShutDown.reset(new AutoShutDownManager(
        m_pConf, m_drillFsm->getDrillDataSupplier(), m_drillCommandBroker.get(), m_crossheadPos.get(),
        m_motorResources.get(), m_drillDirection.get(), m_pEventReport, m_pDatapoints, m_pEvents, m_pTimers, m_pMails,
        m_autoShutDownLogger.get(), m_statusBarIndex->getIndex(kAutoShutDownStatusKind),
        ProcessIdent(kStatusBarDisplay), ProcessIdent(kNetworkComputer), kAutoShutDownSymbol, m_cciConfigured));
}

void DrillMachineAssembly::buildAutoDrilling()
{
    m_bailing.reset(new DummyBailingAutomationHandler());
    m_autoDrillingGearbox.reset(new AutoDrillingGearbox(*m_gearbox->getGearControl()));
    m_autoDrilling.reset(new AutoDrillingFsmManager(
        m_pConf, m_drillFsm->getDrillDataSupplier(), m_autoDrillingGearbox.get(), m_crossheadPos.get(),
        m_drillFsmBuilder.getDrillFeedControl(), m_rpmAndTorque->getRpmAndTorqueCalculator(), m_motorResources.get(),
        m_drillDirection.get(), m_autoPermission.get(), m_bailing.get(), m_pEventReport, m_pDatapoints, m_pEvents,
        m_pTimers, m_penetrationRate.get(), m_drillFsmBuilder.getBitForceControlParam(), m_drillCommandBroker.get(),
        m_holeLength.get(), nullptr, m_pTraversePositions, m_diagnostics.get(), kAutoDrillingQuickStopRampTime));
    m_autoDrillingTrigger.reset(new rb::autoDrilling::TemporaryAutoDrillingTrigger(
        m_autoPermission.get(), m_pEvents, m_pEventReport, boolPoint(DBI_TRIG_AUTO_DRILLING_SEQUENCE),
        boolPoint(DBI_TRIG_QUIT_AUTO_SEQUENCE)));
}
