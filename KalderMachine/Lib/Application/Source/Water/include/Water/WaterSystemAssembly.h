// createWaterManager: builds the water system over the drill context's
// services and the program's items, in this order: the manual and the
// regulated bailing kind, the bailing, the muck-chute water, the oil-cooling
// dump valve, the water pump machine and its data, the machine's states
// (built over the data), and last the water manager, which it returns.
// Each object subscribes its items as it is built.
//
//     WaterManager* water = kalder::water::createWaterManager(
//         server, events, timers, loadValve, eventReport, drillingSupplier);
//     water->execute();   // every cycle of the drill context
//
// The objects live as long as the program unless a WaterSystemParts is
// given: it then owns them all and destroying it ends the water system.
// The key LEDs are the base system's unless given.
#ifndef WATER_WATERSYSTEMASSEMBLY_H
#define WATER_WATERSYSTEMASSEMBLY_H

#include <memory>

#include "Gearbox/IKeyLed.h"
#include "Misc/ILoadValve.h"
#include "Misc/IMovingMechanicsCommonDataSupplier.h"
#include "QuorSystem/IEventReport.h"
#include "Water/WaterBailing.h"
#include "Water/WaterBailingManual.h"
#include "Water/WaterBailingRegulated.h"
#include "Water/WaterDumpValveOilCooling.h"
#include "Water/WaterManager.h"
#include "Water/WaterMuchChute.h"
#include "Water/WaterPumpFsm.h"
#include "Water/WaterPumpFsmData.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"

namespace kalder::water {

// The objects of one water system; destroyed in reverse order of building.
struct WaterSystemParts {
    std::unique_ptr<WaterBailingManual> manual;
    std::unique_ptr<WaterBailingRegulated> regulated;
    std::unique_ptr<WaterBailing> bailing;
    std::unique_ptr<WaterMuchChute> muckChute;
    std::unique_ptr<WaterDumpValveOilCooling> dumpValve;
    std::unique_ptr<WaterPumpFsm> pumpFsm;
    std::unique_ptr<WaterPumpFsmData> pumpData;
    std::unique_ptr<WaterManager> manager;

    WaterSystemParts();
    ~WaterSystemParts();
    WaterSystemParts(const WaterSystemParts&) = delete;
    WaterSystemParts& operator=(const WaterSystemParts&) = delete;
};

WaterManager* createWaterManager(zel::datapoint::IDatapointServer* datapointServer,
                                 zel::events::IEventService* eventService, zel::time::ITimerService* timerService,
                                 ILoadValve* loadValve, rb::IEventReport* eventReport,
                                 IMovingMechanicsCommonDataSupplier* movingMechanics,
                                 WaterSystemParts* parts = nullptr, rb::gearbox::IKeyLed* keyLed = nullptr);

} // namespace kalder::water

#endif
