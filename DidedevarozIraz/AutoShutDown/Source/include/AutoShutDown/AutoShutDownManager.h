// AutoShutDownManager: builds the automatic shutdown (status symbol,
// machine, the twelve datapoints of its items and the data object) and
// drives it once per cycle (execute). The machine is in SIdle when the
// constructor returns.
//
// From the configuration: the thrust motor is turned off when the thrust
// motor layout is 0, the lube motor when the rig has a lube motor or pump,
// and the bailing is stopped when it has a bailing pump.
#ifndef AUTOSHUTDOWN_AUTOSHUTDOWNMANAGER_H
#define AUTOSHUTDOWN_AUTOSHUTDOWNMANAGER_H

#include <cstdint>
#include <memory>

#include "AutoShutDown/AutoShutDownData.h"
#include "AutoShutDown/AutoShutDownFsm.h"
#include "AutoShutDown/AutoShutDownStatusSymbol.h"
#include "RBInterface/IConfiguration.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"

class AutoShutDownManager {
public:
    // A null configuration throws AssertNotNullFailure
    // ("AutoShutDownManager::pConf"); nothing is owned.
    AutoShutDownManager(rb::IConfiguration* pConf, IDrillDataSupplier* drillDataSupplier,
                        IDrillCommandBroker* drillCommandBroker, ICrossheadPos* crossheadPos,
                        rb::motorcontrol::IMotorResources* motorResources,
                        rb::drillControl::IDrillDirection* drillDirection, rb::IEventReport* eventReport,
                        zel::datapoint::IDatapointServer* datapointServer, zel::events::IEventService* eventService,
                        zel::time::ITimerService* timerService, zel::mail::IMailService* mailService,
                        ruDedu::tools::IDebugLogger* debugLogger, std::int32_t statusBarPosition,
                        ProcessIdent firstTarget, ProcessIdent secondTarget, std::int32_t symbolId,
                        bool sendToSecondTarget, const SystemConfiguration* systemConfiguration = nullptr);
    ~AutoShutDownManager();
    AutoShutDownManager(const AutoShutDownManager&) = delete;
    AutoShutDownManager& operator=(const AutoShutDownManager&) = delete;

    // Once per cycle: EvExecute to the machine.
    void execute();

    rb::autoShutDown::AutoShutDownFsm& fsm() { return *m_pFsm; }
    rb::autoShutDown::AutoShutDownData& data() { return *m_pAutoShutDownData; }

private:
    std::unique_ptr<rb::autoShutDown::AutoShutDownStatusSymbol> m_pStatusSymbol;
    std::unique_ptr<rb::autoShutDown::AutoShutDownFsm> m_pFsm;
    std::unique_ptr<rb::autoShutDown::AutoShutDownData> m_pAutoShutDownData;
};

#endif
