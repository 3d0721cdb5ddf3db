/*
 * Creates the water components, connects them to the machine's datapoints and hands out the
 * manager that is built on top of them. Construction starts with the pieces that others point to
 * and ends with the manager; destruction goes the same way back. The objects belong to
 * WaterSystemParts, so the returned manager is valid only as long as those parts are.
 */
#include "Water/WaterSystemAssembly.h"

#include "DrillControl/OwnUnitItems.h"
#include "KMInterface/KMItemIds.h"
#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelGeneral/sync/SyncProcess.h"

namespace kalder::water {

namespace {

// Handed to WaterMuchChute as its LED key.
constexpr std::int32_t kMuckChuteWaterKeyLed = 75;

} // namespace

WaterSystemParts::WaterSystemParts() = default;

// The exact reverse of the creation order in createWaterManager(). The components keep plain
// pointers to one another, for example the pump data to bailing and the muck chute, so a user has
// to go before what it uses. Resetting by hand keeps this order independent of the order of the
// members in the class.
WaterSystemParts::~WaterSystemParts()
{
    manager.reset();
    pumpData.reset();
    pumpFsm.reset();
    dumpValve.reset();
    muckChute.reset();
    bailing.reset();
    regulated.reset();
    manual.reset();
}

// With parts given, the caller owns the components and decides when they go. The return value is a
// plain pointer into parts and must not be deleted.
WaterManager* createWaterManager(zel::datapoint::IDatapointServer* datapointServer,
                                 zel::events::IEventService* eventService, zel::time::ITimerService* timerService,
                                 ILoadValve* loadValve, rb::IEventReport* eventReport,
                                 IMovingMechanicsCommonDataSupplier* movingMechanics, WaterSystemParts* parts,
                                 rb::gearbox::IKeyLed* keyLed)
{
    if (parts == nullptr) {
        // Kept for the life of the program.
        parts = new WaterSystemParts();
    }
    rb::drillControl::OwnUnitItems items(*datapointServer);
    // The manual and the regulated kind get the same valve output, DBI_OUT_R_BAILING_WATER.
    // WaterBailing, built on both, selects the one in use.
    parts->manual = std::make_unique<WaterBailingManual>(
        loadValve, &items.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED), &items.boolPoint(DBI_KM_COMMON_FORCED_OUTPUT),
        &items.longPoint(DBI_OUT_R_BAILING_WATER), &items.longPoint(DBI_BAILING_VALVE_OPEN_CLOSE_CURRENT),
        &items.floatPoint(DBI_INP_V_BAILING_WATER_FLOW));
    // The cycle time is read once, here, and becomes the regulator's fixed sample time.
    parts->regulated = std::make_unique<WaterBailingRegulated>(
        loadValve, &items.longPoint(DBI_OUT_R_BAILING_WATER), &items.longPoint(DBI_WATER_WANTED_BAILING_FLOW),
        &items.floatPoint(DBI_INP_V_BAILING_WATER_FLOW), &items.longPoint(DBI_BAILING_CUR_MIN_OPEN),
        &items.longPoint(DBI_BAILING_CUR_MAX_OPEN), &items.longPoint(DBI_BAILING_CUR_MIN_CLOSE),
        &items.longPoint(DBI_BAILING_CUR_MAX_CLOSE), &items.floatPoint(DBI_BAILING_REG_P),
        &items.floatPoint(DBI_BAILING_REG_I), &items.floatPoint(DBI_BAILING_REG_D),
        &items.floatPoint(DBI_BAILING_REG_DEADBAND_PERCENT), &items.floatPoint(DBI_BAILING_REG_DEADBAND_LITERS),
        static_cast<double>(SyncProcess::getCycleTime(0)), &items.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED),
        &items.boolPoint(DBI_KM_COMMON_FORCED_OUTPUT));
    // The second function item goes to bailing and to the pump data below. The flow keys act on
    // bailing while it is pressed and on the pump current while it is not.
    parts->bailing = std::make_unique<WaterBailing>(
        eventService, timerService, parts->manual.get(), parts->regulated.get(),
        &items.boolPoint(DBI_WATER_BAILING_AUTO_REGULATE), &items.boolPoint(DBI_RB_SECOND_FUNCTION_PRESSED),
        &items.floatPoint(DBI_BAILING_CUR_OPEN_CLOSE_TIME), keyLed);
    parts->muckChute = std::make_unique<WaterMuchChute>(
        loadValve, eventService, &items.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED),
        &items.boolPoint(DBI_KM_COMMON_FORCED_OUTPUT), &items.boolPoint(DBI_DRILLING_ACTIVE),
        &items.boolPoint(DBI_OUT_R_MUCK_SHUTE_CLEANING), &items.boolPoint(DBI_WATER_AUTO_MUCK_CHUTE),
        &items.boolPoint(DBI_INP_R_MUCK_SHUTE_CLOSED), &items.boolPoint(DBI_KM_DRILL_DIRECTION_UPWARDS),
        kMuckChuteWaterKeyLed, keyLed);
    // Takes DBI_DRI_FORCED_OUTPUT, whereas bailing and the muck chute take
    // DBI_KM_COMMON_FORCED_OUTPUT, so forcing one group leaves the other working.
    parts->dumpValve = std::make_unique<WaterDumpValveOilCooling>(
        loadValve, eventService, &items.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED),
        &items.boolPoint(DBI_DRI_FORCED_OUTPUT), &items.boolPoint(DBI_OUT_R_HEAT_EXCHANGER_WATER_COOLING),
        &items.floatPoint(DBI_INP_V_THRUST_OIL_TEMP), &items.floatPoint(DBI_INP_V_DRIVE_OIL_TEMP),
        &items.floatPoint(DBI_WATER_START_COOLING_TEMP), &items.floatPoint(DBI_WATER_STOP_COOLING_TEMP));
    // Machine and data need each other: the data takes the machine's pointer in its constructor,
    // and the machine gets the data afterwards through build().
    parts->pumpFsm = std::make_unique<WaterPumpFsm>();
    // Bailing and the muck chute are passed in because the pump asks them whether they are active
    // before it starts.
    parts->pumpData = std::make_unique<WaterPumpFsmData>(
        parts->pumpFsm.get(), eventService, timerService, eventReport, &items.longPoint(DBI_WATER_PUMP_STATE_ID),
        movingMechanics, loadValve, parts->bailing.get(), parts->muckChute.get(),
        &items.longPoint(DBI_OUT_R_WATER_PUMP_PRES_CURR), &items.boolPoint(DBI_INP_V_WATER_FLOW),
        &items.boolPoint(DBI_INP_V_SERVICE_WATER_FLOW_ON), &items.floatPoint(DBI_INP_V_WATER_PRESSURE_BEFORE_PUMP),
        &items.floatPoint(DBI_INP_V_WATER_PRESSURE_AFTER_PUMP), &items.longPoint(DBI_WATER_PUMP_CURRENT),
        &items.floatPoint(DBI_WATER_MIN_PRESSURE), &items.floatPoint(DBI_WATER_MAX_PRESSURE),
        &items.longPoint(DBI_WATER_PUMP_TIMEOUT), &items.boolPoint(DBI_RB_SECOND_FUNCTION_PRESSED),
        &items.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED), keyLed);
    // Has to come before the machine is used, since its states and transitions are created only
    // here.
    parts->pumpFsm->build(parts->pumpData.get());
    // Created last because it takes pointers to the pump data and the three components.
    parts->manager = std::make_unique<WaterManager>(
        eventService, parts->pumpData.get(), parts->bailing.get(), parts->dumpValve.get(), parts->muckChute.get(),
        &items.boolPoint(DBI_EMERGENCY_STOP_ACTIVATED), &items.boolPoint(DBI_KM_COMMON_FORCED_OUTPUT),
        &items.boolPoint(DBI_WATER_ACTIVATE_CLEANING_MODE), eventReport);
    return parts->manager.get();
}

} // namespace kalder::water
