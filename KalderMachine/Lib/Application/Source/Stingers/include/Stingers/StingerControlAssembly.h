// createStingerManager: builds the stinger control over the drill
// context's services and the program's items, in this order: the stinger
// manager machine, the pressure regulator (one for both levels), the top
// pressure output control, the move surveillance, the four base chains
// (PwmStinger, StingerForcedOutput, StingerControl, StingerPressurized),
// the base output control, the base active group with the four base
// stingers and the empty base passive group, the base active
// configuration, the base lever (unit 1, the sign negated), the four top
// chains, the top groups, the top configuration, the top lever (unit 0,
// the sign kept), the input-active check, the partner configurations, the
// rig and the derrick inclinometer alarms, the stinger manager data, and
// last the machine's build. Each object subscribes its items as it is
// built. All four groups use auxiliary valve user 5.
//
//     PwmStingerManager* stingers = kalder::stinger::createStingerManager(
//         server, events, timers, report, auxValve, conditions, supplier, flow, broker,
//         SyncProcess::getCycleTime(0));
//     stingers->execute();   // every cycle of the drill context
//
// executionPeriodMs is the drill context's cycle. The objects live as long
// as the program unless a StingerControlParts is given: it then owns them
// and destroying it ends the stinger control. The key LEDs are the base
// system's and the guards' and inclinometers' clock the OS ticks unless
// given.
#ifndef STINGERS_STINGERCONTROLASSEMBLY_H
#define STINGERS_STINGERCONTROLASSEMBLY_H

#include <cstdint>

#include "Gearbox/IAuxValve.h"
#include "Gearbox/IKeyLed.h"
#include "Hw/ZelStopWatch.h"
#include "MainDrillFSM/IDrillCommandBroker.h"
#include "Misc/IMovingMechanicsCommonDataSupplier.h"
#include "Misc/KeptObjects.h"
#include "QuorSystem/IEventReport.h"
#include "Stingers/IExternalConditionsKM.h"
#include "KMEvents/IFlowSensor.h"
#include "Stingers/PwmStingerManager.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"

namespace kalder::stinger {

// The objects of one stinger control; destroyed in reverse order of
// building.
using StingerControlParts = misc::KeptObjects;

PwmStingerManager* createStingerManager(zel::datapoint::IDatapointServer* datapointServer,
                                        zel::events::IEventService* eventService,
                                        zel::time::ITimerService* timerService, rb::IEventReport* eventReport,
                                        IAuxValve* auxValve, km::diagnostics::IExternalConditionsKM* externalConditions,
                                        IMovingMechanicsCommonDataSupplier* movingMechanics, IFlowSensor* flowSensor,
                                        IDrillCommandBroker* drillCommandBroker, std::int32_t executionPeriodMs,
                                        StingerControlParts* parts = nullptr, rb::gearbox::IKeyLed* keyLed = nullptr,
                                        ZelStopWatch::TickSource ticks = nullptr);

} // namespace kalder::stinger

#endif
