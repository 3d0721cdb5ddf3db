// The drill context's automatic shutdown.
#include "KMQuorSystem/DrillContext.h"

#include "KMConfiguration/KMConf.h"
#include "KMInterface/KMItemIds.h"
#include "RBInterface/RigDataPointIds.h"
#include "Auto/DrillDataSupplier.h"

namespace {

constexpr std::int32_t kStatusBarDisplay = -4;
constexpr std::int32_t kNetworkComputer = -53;
constexpr std::int32_t kAutoShutDownStatusKind = 10;
constexpr std::int32_t kAutoShutDownSymbol = 16;

} // namespace

void DrillContext::buildAutoShutDown()
{
    m_autoShutDownLogger.reset(new ruDedu::tools::DebugLogger(longPoint(DBI_AUTO_SHUTDOWN_DEBUG_PRINT_DESTINATION)));
    m_autoShutDown.reset(new AutoShutDownManager(
        m_pConf, m_drillFsm->getDrillDataSupplier(), m_drillCommandBroker.get(), m_crossheadPos.get(),
        m_motorResources.get(), m_drillDirection.get(), m_pEventReport, m_pDatapoints, m_pEvents, m_pTimers, m_pMails,
        m_autoShutDownLogger.get(), m_statusBarIndex->getIndex(kAutoShutDownStatusKind),
        ProcessIdent(kStatusBarDisplay), ProcessIdent(kNetworkComputer), kAutoShutDownSymbol, m_cciConfigured));
}
