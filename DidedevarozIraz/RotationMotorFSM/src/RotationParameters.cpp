/*
 * Keeps the rotation settings in memory, keyed by item id, so that getters answer without a
 * database read. One table decides what is subscribed and how a change order is decoded. A changed
 * torque item starts a chain that lowers torques above their bounds and writes the lowered values
 * back, but only once the system is up and no parameter set is loading. Changes of mode or maximum
 * rpm also renew the red line. The state setters write to the database and clear the latched
 * stop-drilling request.
 */
#include "RotationMotorFSM/RotationParameters.h"

#include "Base/items/BaseDbTable.h"
#include "ZelBasic/AssertionFailure.h"

namespace {

// Selects the getter used on a change order; whatever the kind, the value is then stored as a
// double.
enum RotationItemKind { kRotationFloatItem, kRotationLongItem, kRotationBoolItem };

struct RotationItem {
    std::int32_t id;
    RotationItemKind kind;
};

// Drives the starting values, the subscription and the decoding of changes together, so a new
// setting needs a row here; a change of an id without one is ignored. The kind has to match the
// type of the database item.
const RotationItem kRotationItems[] = {
    {DBI_DRIVE_MAX_TORQUE_GEAR_1, kRotationFloatItem},
    {DBI_DRIVE_MAX_TORQUE_GEAR_2, kRotationFloatItem},
    {DBI_RB_MAX_ALLOWED_TORQUE, kRotationFloatItem},
    {DBI_DRI_ROTA_MAX_TORQUE, kRotationFloatItem},
    {DBI_DRILL_MAX_RUN_TORQUE_GEAR_1, kRotationFloatItem},
    {DBI_DRILL_MAX_RUN_TORQUE_GEAR_2, kRotationFloatItem},
    {DBI_MACHINE_GEAR_RATIO_GEAR_1, kRotationFloatItem},
    {DBI_MACHINE_GEAR_RATIO_GEAR_2, kRotationFloatItem},
    {DBI_DRI_REAMING_ON, kRotationLongItem},
    {DBI_DRI_ROTA_MAX_RPM_PILOTING, kRotationFloatItem},
    {DBI_DRI_ROTA_MAX_RPM_REAMING, kRotationFloatItem},
    {DBI_DRI_PILOTING_START_RPM, kRotationFloatItem},
    {DBI_DRI_REAMING_START_RPM, kRotationFloatItem},
    {DBI_DRI_PIPE_PICKING_RPM_PILOTING, kRotationFloatItem},
    {DBI_DRI_PIPE_PICKING_RPM_REAMING, kRotationFloatItem},
    {DBI_DRI_DRILL_START_RAMP_TIME, kRotationFloatItem},
    {DBI_DRI_DRILL_STOP_RAMP_TIME, kRotationFloatItem},
    {DBI_DRI_TORQUE_LIMIT_STOP_RAMP_TIME, kRotationFloatItem},
    {DBI_DRI_THREADING_SPEED, kRotationFloatItem},
    {DBI_DRI_THREADING_TORQUE, kRotationFloatItem},
    {DBI_DRI_THREADING_STOP_TORQUE, kRotationFloatItem},
    {DBI_DRI_UN_THREADING_SPEED, kRotationFloatItem},
    {DBI_DRI_UN_THREADING_TORQUE, kRotationFloatItem},
    {DBI_DRI_THREADING_START_RAMP, kRotationFloatItem},
    {DBI_DRI_THREADING_STOP_RAMP, kRotationFloatItem},
    {DBI_DRI_JOG_HYD_MAX_MA_NO_GEAR, kRotationLongItem},
    {DBI_DRI_JOG_HYD_MIN_MA_NO_GEAR, kRotationLongItem},
    {DBI_DRI_AUTO_MAKEUP_ON, kRotationBoolItem},
    {DBI_DRI_MAKEUP_TORQUE, kRotationFloatItem},
    {DBI_MAKEUP_TORQUE_OVERSHOOT_LIMIT, kRotationFloatItem},
    {DBI_MAKEUP_TORQUE_OVERSHOOT_RAMP_DOWN_TIME, kRotationFloatItem},
    {DBI_DRI_MAKEUP_ROTATION_SPEED, kRotationFloatItem},
    {DBI_DRI_MAKEUP_START_RAMP_TIME, kRotationFloatItem},
    {DBI_DRI_MAKEUP_STOP_RAMP_TIME, kRotationFloatItem},
    {DBI_DRI_MAKEUP_HOLD_TIME, kRotationFloatItem},
    {DBI_START_MEASURE_TORQUE_VALVE_PRESSURE_CURRENT, kRotationBoolItem},
    {DBI_DRI_BREAKOUT_TORQUE, kRotationFloatItem},
    {DBI_DRI_BREAKOUT_ROTATION_SPEED, kRotationFloatItem},
    {DBI_DRI_BREAKOUT_START_RAMP_TIME, kRotationFloatItem},
    {DBI_DRI_BREAKOUT_STOP_RAMP_TIME, kRotationFloatItem},
    {DBI_DRIVE_MOTOR_DELAYED_START_TIMER, kRotationLongItem},
    {BaseDbTable::DBI_DB_LOADING_PARAMETERS, kRotationBoolItem},
};

// The items whose change runs the torque limit chain.
const std::int32_t kRotationTorqueItems[] = {
    DBI_DRIVE_MAX_TORQUE_GEAR_1,  DBI_DRIVE_MAX_TORQUE_GEAR_2,     DBI_RB_MAX_ALLOWED_TORQUE,
    DBI_DRI_ROTA_MAX_TORQUE,      DBI_DRILL_MAX_RUN_TORQUE_GEAR_1, DBI_DRILL_MAX_RUN_TORQUE_GEAR_2,
    DBI_DRI_THREADING_TORQUE,     DBI_DRI_THREADING_STOP_TORQUE,   DBI_DRI_UN_THREADING_TORQUE,
    DBI_DRI_MAKEUP_TORQUE,        DBI_DRI_BREAKOUT_TORQUE,         DBI_MACHINE_GEAR_RATIO_GEAR_1,
    DBI_MACHINE_GEAR_RATIO_GEAR_2,
};

} // namespace

RotationParameters::RotationParameters(rb::drillControl::ITorqueParameters* torqueParameters,
                                       rb::drillControl::IRotationDirection* rotationDirection, rb::gearbox::IGearControl* gearControl,
                                       zel::events::IEventService* eventService, double quickStopRampTime)
    : m_pTorqueParameters(torqueParameters), m_pRotationDirection(rotationDirection), m_pGearControl(gearControl),
      m_quickStopRampTime(quickStopRampTime), m_handler(*this)
{
    // The collaborators are checked before anything else, because the getters later use these
    // pointers without testing them.
    zel::assert::assertNotNull(m_pTorqueParameters, "RotationParameters::m_pTorqueParameters", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pRotationDirection, "RotationParameters::m_pRotationDirection", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pGearControl, "RotationParameters::m_pGearControl", __FILE__, __LINE__);
    zel::assert::assertNotNull(eventService, "RotationParameters::m_pEventService", __FILE__, __LINE__);
    for (const auto& item : kRotationItems) {
        m_values[item.id] = 0.0;
    }
    // These bounds start high because a bound of 0 would pull the torques below it down to 0 when
    // the chain runs.
    m_values[DBI_DRIVE_MAX_TORQUE_GEAR_2] = 1000000.0;
    m_values[DBI_DRIVE_MAX_TORQUE_GEAR_3] = 1000000.0;
    m_values[DBI_MACHINE_GEAR_RATIO_GEAR_1] = 50000.0;
    m_values[DBI_MACHINE_GEAR_RATIO_GEAR_2] = 50000.0;
    m_values[DBI_DRI_ALTERNETIVE_MAKEUP_TORQUE] = 0.0;
    m_values[DBI_DRI_DRIVEHEAD_MAKEUP_TORQUE] = 0.0;
    m_values[DBI_DRILL_MAX_RUN_TORQUE_GEAR_3] = 0.0;
    // Entered last, so that an event finds the values filled; the system-up event reads them
    // straight away.
    m_eventEntry.enter(eventService, &m_handler);
}

void RotationParameters::InternalEventHandler::handle(const rb::drillfsm::EvStopDrilling&)
{
    // Only remembered here. The drilling state acts on it in its own cycle, and the running and
    // drilling setters clear it.
    m_owner.m_stopDrillingSeen = true;
}

void RotationParameters::InternalEventHandler::handle(const rb::EvSystemUpAndRunning&)
{
    // Has to be set before the chain is called, which returns at once while it is false. This
    // first run also covers the changes received before the system was up.
    m_owner.m_systemUp = true;
    m_owner.runTorqueLimitChain();
}

void RotationParameters::subscribeItems(const ProcessIdent& process)
{
    for (const auto& item : kRotationItems) {
        m_db.subscribe(DataBaseIdent::own(item.id), process, false, true);
    }
}

void RotationParameters::onItemChanged(const DbParamOrder& order)
{
    const std::int32_t id = order.getDataBaseIdent().id;
    const RotationItem* found = nullptr;
    for (const auto& item : kRotationItems) {
        if (item.id == id) {
            found = &item;
            break;
        }
    }
    if (found == nullptr) {
        return;
    }
    double newValue = 0.0;
    switch (found->kind) {
    case kRotationFloatItem:
        newValue = order.getFloat();
        break;
    case kRotationLongItem:
        newValue = order.getLong();
        break;
    case kRotationBoolItem:
        newValue = order.getBool() ? 1.0 : 0.0;
        break;
    }
    // Stored before the reactions below, since the chain and the red line read their values from
    // this map.
    m_values[id] = newValue;

    for (std::int32_t torqueItem : kRotationTorqueItems) {
        if (torqueItem == id) {
            runTorqueLimitChain();
            // None of the ids tested further down is a torque item, so nothing is missed by
            // returning here.
            return;
        }
    }
    // The red line follows the maximum of the active mode. With reaming off, a new piloting
    // maximum of 60 is written at once, while a new reaming maximum is only stored until reaming
    // is switched on.
    if (id == DBI_DRI_REAMING_ON) {
        writeRedLine(newValue != 0.0 ? value(DBI_DRI_ROTA_MAX_RPM_REAMING) : value(DBI_DRI_ROTA_MAX_RPM_PILOTING));
    } else if (id == DBI_DRI_ROTA_MAX_RPM_REAMING) {
        if (value(DBI_DRI_REAMING_ON) != 0.0) {
            writeRedLine(newValue);
        }
    } else if (id == DBI_DRI_ROTA_MAX_RPM_PILOTING) {
        if (value(DBI_DRI_REAMING_ON) == 0.0) {
            writeRedLine(newValue);
        }
    } else if (id == BaseDbTable::DBI_DB_LOADING_PARAMETERS) {
        m_loadingParameters = newValue != 0.0;
        // While a parameter set loads, the chain is held back, as old bounds could cut new
        // torques. The end of the loading runs it once over the complete set.
        if (!m_loadingParameters && m_systemUp) {
            runTorqueLimitChain();
        }
    }
}

void RotationParameters::setRotationMotorRunning(bool running)
{
    m_db.setBool(DataBaseIdent::own(DBI_ROTATION_MOTOR_RUNNING), running);
    m_rotationMotorRunning = running;
    // Cleared on both start and end, so a stop request belongs to one rotation only.
    m_stopDrillingSeen = false;
}

void RotationParameters::setDrillingActive(bool active)
{
    m_db.setBool(DataBaseIdent::own(DBI_DRILLING_ACTIVE), active);
    m_stopDrillingSeen = false;
}

double RotationParameters::getStartRpm() const
{
    return isReaming() ? value(DBI_DRI_REAMING_START_RPM) : value(DBI_DRI_PILOTING_START_RPM);
}

double RotationParameters::getMaxRpm() const
{
    return isReaming() ? value(DBI_DRI_ROTA_MAX_RPM_REAMING) : value(DBI_DRI_ROTA_MAX_RPM_PILOTING);
}

double RotationParameters::getPipePickingRpm() const
{
    return isReaming() ? value(DBI_DRI_PIPE_PICKING_RPM_REAMING) : value(DBI_DRI_PIPE_PICKING_RPM_PILOTING);
}

// Gears 1 and 3 have their own items; gear 2 and every other number use the one of gear 2.
double RotationParameters::getDrillMaxRunTorque() const
{
    switch (m_pGearControl->getCurrentGear()) {
    case 1:
        return value(DBI_DRILL_MAX_RUN_TORQUE_GEAR_1);
    case 3:
        return value(DBI_DRILL_MAX_RUN_TORQUE_GEAR_3);
    default:
        return value(DBI_DRILL_MAX_RUN_TORQUE_GEAR_2);
    }
}

double RotationParameters::getTorqueStep() const
{
    return m_pTorqueParameters->getTorqueStep(m_pGearControl->getCurrentGear());
}

std::int32_t RotationParameters::getJogHydMinMaNoGear() const
{
    return static_cast<std::int32_t>(value(DBI_DRI_JOG_HYD_MIN_MA_NO_GEAR));
}

std::int32_t RotationParameters::getJogHydMaxMaNoGear() const
{
    return static_cast<std::int32_t>(value(DBI_DRI_JOG_HYD_MAX_MA_NO_GEAR));
}

// Automatic make-up is suspended while the valve pressure measurement is on, even if it is
// switched on itself.
bool RotationParameters::isAutoMakeUp() const
{
    return value(DBI_DRI_AUTO_MAKEUP_ON) != 0.0 && value(DBI_START_MEASURE_TORQUE_VALVE_PRESSURE_CURRENT) == 0.0;
}

// The limit is a percentage on top of the make-up torque: 40 with a limit of 10 gives 44, and a
// limit of 0 gives the make-up torque itself.
double RotationParameters::getMakeUpOvershootLimit() const
{
    return getMakeUpTorque() * (1.0 + value(DBI_MAKEUP_TORQUE_OVERSHOOT_LIMIT) / 100.0);
}

// During the measurement a fixed ramp time replaces the configured one.
double RotationParameters::getMakeUpStartRampTime() const
{
    return value(DBI_START_MEASURE_TORQUE_VALVE_PRESSURE_CURRENT) != 0.0 ? kMeasuringRampTime
                                                                         : value(DBI_DRI_MAKEUP_START_RAMP_TIME);
}

std::int32_t RotationParameters::getDriveMotorDelayedStartTime() const
{
    return static_cast<std::int32_t>(value(DBI_DRIVE_MOTOR_DELAYED_START_TIMER));
}

double RotationParameters::value(std::int32_t itemId) const
{
    // An unknown id reads as 0. The lookup uses find because the index operator would insert an
    // entry and cannot be used in a const method.
    const auto found = m_values.find(itemId);
    return found != m_values.end() ? found->second : 0.0;
}

// The order matters, as a bound must itself be lowered before it limits others. With 50 for gear
// 1, 70 allowed, a rotation maximum of 60 and a run torque of 55, the allowed torque drops to 50,
// then the rotation maximum, then the run torque.
void RotationParameters::runTorqueLimitChain()
{
    // Before the system is up, bounds may still hold their starting 0, and running the chain would
    // write 0 over stored torques.
    if (!m_systemUp || m_loadingParameters) {
        return;
    }
    limit(DBI_DRIVE_MAX_TORQUE_GEAR_1, DBI_DRIVE_MAX_TORQUE_GEAR_2);
    limit(DBI_DRIVE_MAX_TORQUE_GEAR_1, DBI_DRIVE_MAX_TORQUE_GEAR_3);
    limit(DBI_DRIVE_MAX_TORQUE_GEAR_1, DBI_RB_MAX_ALLOWED_TORQUE);
    const std::int32_t allowedLimited[] = {
        DBI_DRI_MAKEUP_TORQUE,       DBI_DRI_ALTERNETIVE_MAKEUP_TORQUE, DBI_DRI_DRIVEHEAD_MAKEUP_TORQUE,
        DBI_DRI_BREAKOUT_TORQUE,     DBI_DRI_THREADING_TORQUE,          DBI_DRI_THREADING_STOP_TORQUE,
        DBI_DRI_UN_THREADING_TORQUE, DBI_DRI_ROTA_MAX_TORQUE,
    };
    for (std::int32_t item : allowedLimited) {
        limit(DBI_RB_MAX_ALLOWED_TORQUE, item);
    }
    // Gear 1 needs no bound of its own here, because its maximum already reached the rotation
    // maximum through the allowed torque. Gears 2 and 3 are held to their own maximum as well.
    limit(DBI_DRI_ROTA_MAX_TORQUE, DBI_DRILL_MAX_RUN_TORQUE_GEAR_1);
    limit(DBI_DRIVE_MAX_TORQUE_GEAR_2, DBI_DRILL_MAX_RUN_TORQUE_GEAR_2);
    limit(DBI_DRI_ROTA_MAX_TORQUE, DBI_DRILL_MAX_RUN_TORQUE_GEAR_2);
    limit(DBI_DRIVE_MAX_TORQUE_GEAR_3, DBI_DRILL_MAX_RUN_TORQUE_GEAR_3);
    limit(DBI_DRI_ROTA_MAX_TORQUE, DBI_DRILL_MAX_RUN_TORQUE_GEAR_3);
}

// Only ever lowers: 70 under a bound of 50 becomes 50, while an equal or smaller value causes no
// write. Raising the bound later does not bring the 70 back.
void RotationParameters::limit(std::int32_t limitItem, std::int32_t limitedItem)
{
    const double bound = value(limitItem);
    if (value(limitedItem) > bound) {
        // The memory is updated before the database, so a change order caused by this write finds
        // the value already within its bound and the chain does not write it again.
        m_values[limitedItem] = bound;
        m_db.setFloat(DataBaseIdent::own(limitedItem), bound);
    }
}

void RotationParameters::writeRedLine(double rpm)
{
    m_db.setFloat(DataBaseIdent::own(DBI_GUI_RED_LINE_RPM), rpm);
}
