// kalder::water::WaterManager: drives the water system once per cycle of the
// drill context (execute): it publishes EvExecute, EvExecuteLevel_2 and
// EvExecuteLevel_3 through the water pump data, which passes them into the
// pump machine, and then steps bailing, the oil-cooling dump valve and the
// muck-chute water.
//
// Once rb::EvSystemUpAndRunning has arrived, DBI_WATER_ACTIVATE_CLEANING_MODE
// switches the cleaning mode: set, it reports EV_WATER_SYSTEM_CLEANING_MODE
// active, switches bailing off and the dump valve and the muck-chute water
// on, and suspends the three components' steps; cleared, it reports the
// event inactive and restores each component to the state it had before
// (a clearing without a cleaning mode before it switches bailing on and the
// other two off). The pump machine keeps its cycle events throughout.
#ifndef WATER_WATERMANAGER_H
#define WATER_WATERMANAGER_H

#include <boost/mpl/vector.hpp>

#include "QuorSystem/IEventReport.h"
#include "QuorSystem/RBSystemEvents.h"
#include "Water/IWaterComponent.h"
#include "Water/WaterPumpFsmData.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

namespace kalder::water {

using WaterManagerEvents = boost::mpl::vector<rb::EvSystemUpAndRunning>;

class WaterManager : public zel::datapoint::IDatapointSubscriber, public zel::events::EventHandler<WaterManagerEvents> {
public:
    // Nothing is owned. A null event service, pump data or component throws
    // AssertNotNullFailure ("WaterManager::pEventService", ...). The cleaning
    // mode is reported through the event report (the program's when none).
    WaterManager(zel::events::IEventService* eventService, WaterPumpFsmData* pumpData, IWaterComponent* bailing,
                 IWaterComponent* dumpValveOilCooling, IWaterComponent* muckChute,
                 zel::datapoint::BoolDatapoint* emergencyStop, zel::datapoint::BoolDatapoint* forcedOutput,
                 zel::datapoint::BoolDatapoint* cleaningMode, rb::IEventReport* eventReport = nullptr);
    ~WaterManager() override;
    WaterManager(const WaterManager&) = delete;
    WaterManager& operator=(const WaterManager&) = delete;

    void execute();

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;
    using EventHandler::handle;
    void handle(const rb::EvSystemUpAndRunning& event) override;

    bool isCleaningMode() const { return m_cleaningMode; }
    bool isSystemUpAndRunning() const { return m_systemUpAndRunning; }

private:
    void startCleaning();
    void endCleaning();

    zel::events::IEventService* pEventService;
    WaterPumpFsmData* m_pWaterPumpFsmData;
    IWaterComponent* m_pWaterComponentBailing;
    IWaterComponent* m_pWaterComponentDumpValveOilCooling;
    IWaterComponent* m_pWaterComponentMuchChute;
    zel::datapoint::BoolDatapoint* m_dpCleaningMode;
    rb::IEventReport* m_pEventReport;
    bool m_emergencyStop;
    bool m_forcedOutput;
    bool m_cleaningMode = false;
    bool m_systemUpAndRunning = false;
    // The components' states from before the cleaning mode.
    bool m_bailingBefore = false;
    bool m_dumpValveBefore = false;
    bool m_muckChuteBefore = false;
    zel::datapoint::FollowedDatapoints m_watch{this};
    zel::events::EventServiceEntry<WaterManagerEvents> m_eventEntry;
};

} // namespace kalder::water

#endif
