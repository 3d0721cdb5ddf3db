#include "AutoDrilling/AutoDrillingFsmManager.h"

#include "DrillControl/OwnUnitItems.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelBasic/AssertionFailure.h"

AutoDrillingFsmManager::AutoDrillingFsmManager(
    rb::IConfiguration* conf, IDrillDataSupplier* drillDataSupplier, rb::gearbox::IGearbox* gearbox,
    ICrossheadPos* crossheadPos, rb::drillControl::drillFeedControl::IDrillFeedControlFsm* drillFeedControl,
    rb::drillControl::IRpmAndTorqueCalculator* rpmAndTorqueCalculator,
    rb::motorcontrol::IMotorResources* motorResources, rb::drillControl::IDrillDirection* drillDirection,
    rb::IAutoPermissionHandler* autoPermissionHandler, IBailingAutomationHandler* bailingAutomationHandler,
    rb::IEventReport* eventReport, zel::datapoint::IDatapointServer* datapointServer,
    zel::events::IEventService* eventService, zel::time::ITimerService* timerService,
    rb::drillControl::IPenetrationRateCalculation* penetrationRateCalculation,
    rb::drillControl::drillFeedControl::IBitForceControlParam* bitForceControlParam,
    IDrillCommandBroker* drillCommandBroker, rb::drillControl::IHoleLengthMeasurement* holeLengthMeasurement,
    rb::autoTraverse::IAutoTraverse* autoTraverse, rb::autoTraverse::ITraversePositions* traversePositions,
    IDiagnostics* diagnostics, double quickStopRampTime)
    : m_pConf(conf), m_pDatapointServer(datapointServer)
{
    zel::assert::assertNotNull(m_pConf, "AutoDrillingFsmManager::m_pConf", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pDatapointServer, "AutoDrillingFsmManager::m_pDatapointServer", __FILE__,
                               __LINE__);
    zel::assert::assertNotNull(timerService, "AutoDrillingFsmManager::timerService", __FILE__, __LINE__);
    m_pFsm = std::make_unique<rb::autoDrilling::AutoDrillingFsm>();
    m_pPolledTimer = std::make_unique<ruDedu::tools::PolledTimer>(timerService->getTimeStampProvider());
    m_pFsmData = std::make_unique<rb::autoDrilling::AutoDrillingFsmData>(
        m_pFsm.get(), eventService, timerService, drillDataSupplier, eventReport, gearbox, crossheadPos,
        drillFeedControl, rpmAndTorqueCalculator, motorResources, drillDirection, autoPermissionHandler,
        bailingAutomationHandler, m_pPolledTimer.get(), bitForceControlParam, drillCommandBroker,
        holeLengthMeasurement, autoTraverse, traversePositions, diagnostics, rb::autoDrilling::bindAutoDrillingFsmItems(*m_pDatapointServer),
        quickStopRampTime);
    m_pAutoDrillingData = std::make_unique<rb::autoDrilling::AutoDrillingData>(m_pFsmData.get(), eventService);
    m_pFsm->build(m_pFsmData.get());
    rb::drillControl::OwnUnitItems items(*m_pDatapointServer);
    m_pBitWornOut = std::make_unique<rb::autoDrilling::AutoDrillingBitWornOut>(
        eventService, penetrationRateCalculation,
        &items.longPoint(DBI_AUTO_DRILL_BIT_WORNOUT_PENETRATION_RATE_MEAN_TIME),
        &items.floatPoint(DBI_AUTO_DRILL_BIT_WORNOUT_MIN_PENETRATION_RATE_PILOT),
        &items.boolPoint(DBI_DRI_LOCKED_DRILLING_ON));
}

// The reception goes before the data object it dispatches to, and the data
// object before the machine it dispatches to.
AutoDrillingFsmManager::~AutoDrillingFsmManager()
{
    m_pBitWornOut.reset();
    m_pAutoDrillingData.reset();
    m_pFsmData.reset();
}

void AutoDrillingFsmManager::execute()
{
    m_pAutoDrillingData->execute();
    m_pBitWornOut->execute();
}
