/*
 * Builds the drilling machine with its data object, event dispatch and bit wear monitor, owns them
 * all, and runs them from execute. The parts hold plain pointers to one another, so the order of
 * creation and destruction matters.
 */
#include "AutoDrilling/AutoDrillingFsmManager.h"

#include "DrillControl/OwnUnitItems.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelBasic/AssertionFailure.h"

AutoDrillingFsmManager::AutoDrillingFsmManager(const Inputs& inputs)
    : m_pConf(inputs.conf),
      m_pDatapointServer(inputs.datapointServer)
{
    zel::assert::assertNotNull(m_pConf, "AutoDrillingFsmManager::m_pConf", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pDatapointServer, "AutoDrillingFsmManager::m_pDatapointServer", __FILE__,
                               __LINE__);
    zel::assert::assertNotNull(inputs.data.timerService, "AutoDrillingFsmManager::timerService", __FILE__, __LINE__);
    m_pFsm = std::make_unique<rb::autoDrilling::AutoDrillingFsm>();
    // Created before the data object, which checks its timer for null.
    m_pPolledTimer = std::make_unique<ruDedu::tools::PolledTimer>(inputs.data.timerService->getTimeStampProvider());
    // The inputs are const, so a copy takes the manager's own timer; a polledTimer set by the
    // caller is replaced.
    rb::autoDrilling::AutoDrillingFsmData::Inputs data = inputs.data;
    data.polledTimer = m_pPolledTimer.get();
    m_pFsmData = std::make_unique<rb::autoDrilling::AutoDrillingFsmData>(
        m_pFsm.get(), data, rb::autoDrilling::bindAutoDrillingFsmItems(*m_pDatapointServer), inputs.quickStopRampTime);
    m_pAutoDrillingData =
        std::make_unique<rb::autoDrilling::AutoDrillingData>(m_pFsmData.get(), inputs.data.eventService);
    // The machine is built only now because it needs the finished data object, which in turn
    // needed the machine's address.
    m_pFsm->build(m_pFsmData.get());
    rb::drillControl::OwnUnitItems items(*m_pDatapointServer);
    m_pBitWornOut = std::make_unique<rb::autoDrilling::AutoDrillingBitWornOut>(
        inputs.data.eventService, inputs.penetrationRateCalculation,
        &items.longPoint(DBI_AUTO_DRILL_BIT_WORNOUT_PENETRATION_RATE_MEAN_TIME),
        &items.floatPoint(DBI_AUTO_DRILL_BIT_WORNOUT_MIN_PENETRATION_RATE_PILOT),
        &items.boolPoint(DBI_DRI_LOCKED_DRILLING_ON));
}

// The reception goes before the data object it dispatches to, and the data
// object before the machine it dispatches to.
AutoDrillingFsmManager::~AutoDrillingFsmManager()
{
    // m_pFsm and m_pPolledTimer are left to member destruction, which follows this body, because
    // the data object points to both.
    m_pBitWornOut.reset();
    m_pAutoDrillingData.reset();
    m_pFsmData.reset();
}

void AutoDrillingFsmManager::execute()
{
    m_pAutoDrillingData->execute();
    m_pBitWornOut->execute();
}
