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
    // What the drill context hands the manager, in the order of its
    // construction. The pointers are not owned.
    struct Inputs {
        rb::IConfiguration* pConf = nullptr;
        IDrillDataSupplier* drillDataSupplier = nullptr;
        IDrillCommandBroker* drillCommandBroker = nullptr;
        ICrossheadPos* crossheadPos = nullptr;
        rb::motorcontrol::IMotorResources* motorResources = nullptr;
        rb::drillControl::IDrillDirection* drillDirection = nullptr;
        rb::IEventReport* eventReport = nullptr;
        zel::datapoint::IDatapointServer* datapointServer = nullptr;
        zel::events::IEventService* eventService = nullptr;
        zel::time::ITimerService* timerService = nullptr;
        zel::mail::IMailService* mailService = nullptr;
        ruDedu::tools::IDebugLogger* debugLogger = nullptr;
        // The status symbol's field on the status bar and where it is sent.
        std::int32_t statusBarPosition = 0;
        ProcessIdent firstTarget;
        ProcessIdent secondTarget;
        std::int32_t symbolId = 0;
        bool sendToSecondTarget = false;
        const SystemConfiguration* systemConfiguration = nullptr;
    };

    // A null configuration throws AssertNotNullFailure
    // ("AutoShutDownManager::pConf"); nothing is owned.
    explicit AutoShutDownManager(const Inputs& inputs);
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
