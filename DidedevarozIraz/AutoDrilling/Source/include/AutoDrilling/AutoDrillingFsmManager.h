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
    // What the drill context hands the manager. Nothing is owned by the
    // manager.
    struct Inputs {
        rb::IConfiguration* conf = nullptr;
        zel::datapoint::IDatapointServer* datapointServer = nullptr;
        // For the bit-wear detection.
        rb::drillControl::IPenetrationRateCalculation* penetrationRateCalculation = nullptr;
        // The data object's collaborators but its polled timer, which is the
        // manager's own; the event and timer services serve the manager too.
        rb::autoDrilling::AutoDrillingFsmData::Inputs data;
        double quickStopRampTime = 0.0;
    };

    // A null configuration, datapoint server or timer service throws
    // AssertNotNullFailure ("AutoDrillingFsmManager::m_pConf",
    // "...::m_pDatapointServer", "...::timerService"); the data object checks
    // the others. The automatic traverse may be null.
    explicit AutoDrillingFsmManager(const Inputs& inputs);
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
