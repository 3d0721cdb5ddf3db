// AutoDrillingFsmManager: builds and owns the automatic drilling (machine,
// data object over the 47 items, event reception and bit-wear detection)
// and drives it once per cycle (execute). The machine is in
// SAutoInactivated when the constructor returns.
#ifndef AUTODRILLING_AUTODRILLINGFSMMANAGER_H
#define AUTODRILLING_AUTODRILLINGFSMMANAGER_H

#include <memory>

#include "AutoDrilling/AutoDrillingBitWornOut.h"
#include "AutoDrilling/AutoDrillingData.h"
#include "AutoDrilling/AutoDrillingFsm.h"
#include "AutoDrilling/AutoDrillingFsmData.h"
#include "MainDrillFSM/IPenetrationRateCalculation.h"
#include "RBInterface/IConfiguration.h"
#include "Tools/PolledTimer.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"

class AutoDrillingFsmManager {
public:
    // A null configuration or datapoint server throws AssertNotNullFailure
    // ("AutoDrillingFsmManager::m_pConf", "...::m_pDatapointServer"); the
    // data object checks the others. The automatic traverse may be null.
    // Nothing given is owned.
    AutoDrillingFsmManager(rb::IConfiguration* conf, IDrillDataSupplier* drillDataSupplier,
                           rb::gearbox::IGearbox* gearbox, ICrossheadPos* crossheadPos,
                           rb::drillControl::drillFeedControl::IDrillFeedControlFsm* drillFeedControl,
                           rb::drillControl::IRpmAndTorqueCalculator* rpmAndTorqueCalculator,
                           rb::motorcontrol::IMotorResources* motorResources,
                           rb::drillControl::IDrillDirection* drillDirection,
                           rb::IAutoPermissionHandler* autoPermissionHandler,
                           IBailingAutomationHandler* bailingAutomationHandler, rb::IEventReport* eventReport,
                           zel::datapoint::IDatapointServer* datapointServer, zel::events::IEventService* eventService,
                           zel::time::ITimerService* timerService,
                           rb::drillControl::IPenetrationRateCalculation* penetrationRateCalculation,
                           rb::drillControl::drillFeedControl::IBitForceControlParam* bitForceControlParam,
                           IDrillCommandBroker* drillCommandBroker,
                           rb::drillControl::IHoleLengthMeasurement* holeLengthMeasurement,
                           rb::autoTraverse::IAutoTraverse* autoTraverse,
                           rb::autoTraverse::ITraversePositions* traversePositions, IDiagnostics* diagnostics,
                           double quickStopRampTime);
    ~AutoDrillingFsmManager();
    AutoDrillingFsmManager(const AutoDrillingFsmManager&) = delete;
    AutoDrillingFsmManager& operator=(const AutoDrillingFsmManager&) = delete;

    // Once per cycle: EvExecute and EvExecute2 to the machine, then a
    // bit-wear step.
    void execute();

    rb::autoDrilling::AutoDrillingFsm& fsm() { return *m_pFsm; }
    rb::autoDrilling::AutoDrillingFsmData& fsmData() { return *m_pFsmData; }

private:
    rb::IConfiguration* m_pConf;
    zel::datapoint::IDatapointServer* m_pDatapointServer;
    std::unique_ptr<rb::autoDrilling::AutoDrillingFsm> m_pFsm;
    std::unique_ptr<ruDedu::tools::PolledTimer> m_pPolledTimer;
    std::unique_ptr<rb::autoDrilling::AutoDrillingFsmData> m_pFsmData;
    std::unique_ptr<rb::autoDrilling::AutoDrillingData> m_pAutoDrillingData;
    std::unique_ptr<rb::autoDrilling::AutoDrillingBitWornOut> m_pBitWornOut;
};

#endif
