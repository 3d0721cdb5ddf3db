/*
 * Counts operating seconds for pumps, rotation and drilling, and splits the rig's time into
 * working and idle. A total is a stored base plus the running time of a stop watch, so nothing has
 * to be added up between updates. Database changes reach handleOrder, which starts and stops the
 * watches; update computes the totals, puts them in the store and publishes them as hours, minutes
 * and seconds. setTime replaces a base and clears its watch, so counting goes on from the new
 * value.
 */
#include "QuorSystem/OperatingTimeCounters.h"

#include <vector>

#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelGeneral/database/DbParamOrder.h"

namespace rb {

namespace {

// The base is in seconds and the watch in milliseconds. The division drops the part of a second,
// but the watch keeps it, so it is not lost for later totals: 7200 and 61999 ms give 7261.
std::int32_t total(std::int32_t base, ZelStopWatch& watch)
{
    return base + static_cast<std::int32_t>(watch.getTime() / 1000);
}

// A running watch starts again from 0; a stopped one is only cleared.
void restart(ZelStopWatch& watch)
{
    // Read before the reset, which would lose the answer.
    const bool running = watch.isRunning();
    watch.reset();
    if (running) {
        watch.start(false);
    }
}

} // namespace

// Packs a duration into decimal digits: 7261 seconds are 2 hours, 1 minute and 1 second, giving
// 20000 + 100 + 1 = 20101. Such values cannot be added or compared with plain seconds, so the
// store keeps seconds and only the database gets this form.
std::int32_t toHoursMinutesSeconds(std::int32_t seconds)
{
    return seconds / 3600 * 10000 + (seconds % 3600) / 60 * 100 + seconds % 60;
}

RigUsageTimes::RigUsageTimes(IOperatingTimeStore& store, ZelStopWatch::TickSource ticks)
    : m_store(store),
      m_idleWatch(ticks),
      m_workingWatch(ticks),
      m_idleBase(store.get(OperatingTime::Idle)),
      m_workingBase(store.get(OperatingTime::Working))
{
    // Idle time runs from construction until an engine or pump order says otherwise.
    m_idleWatch.start(true);
}

// Time is working time while the engine or a pump is on, and idle only when both are off. One
// watch starts as the other stops, so the two totals share out the time between them.
void RigUsageTimes::switchWatches()
{
    if (m_engineOn || m_pumpRunning) {
        m_workingWatch.start(false);
        m_idleWatch.stop();
    } else {
        m_workingWatch.stop();
        m_idleWatch.start(false);
    }
}

void RigUsageTimes::setEngineOn(bool on)
{
    m_engineOn = on;
    switchWatches();
}

void RigUsageTimes::setPumpRunning(bool running)
{
    m_pumpRunning = running;
    switchWatches();
}

void RigUsageTimes::setWorkingTime(std::int32_t seconds)
{
    m_workingBase = seconds;
    restart(m_workingWatch);
}

void RigUsageTimes::setIdleTime(std::int32_t seconds)
{
    m_idleBase = seconds;
    restart(m_idleWatch);
}

// The bases stay as they are, because the watches keep their whole running time; storing a total
// as the new base without clearing its watch would count that time twice.
void RigUsageTimes::update()
{
    const std::int32_t working = total(m_workingBase, m_workingWatch);
    m_store.set(OperatingTime::Working, working);
    m_db.setLong(DataBaseIdent::own(DBI_RIG_ACC_WORKING_TIME), toHoursMinutesSeconds(working));
    const std::int32_t idle = total(m_idleBase, m_idleWatch);
    m_store.set(OperatingTime::Idle, idle);
    m_db.setLong(DataBaseIdent::own(DBI_RIG_ACC_IDLE_TIME), toHoursMinutesSeconds(idle));
}

OperatingTimeCounters::OperatingTimeCounters(const ProcessIdent& owner, long thrustMotorLayout, bool hasLubeMotor,
                                             bool hasLubePump, IOperatingTimeStore& store,
                                             IIoMissedEvents* missedEvents, ZelStopWatch::TickSource ticks)
    : m_owner(owner),
      m_thrustMotorLayout(thrustMotorLayout),
      m_hasLubeMotor(hasLubeMotor),
      m_hasLubePump(hasLubePump),
      m_store(store),
      m_pMissedEvents(missedEvents),
      m_counters{Counter{0, ZelStopWatch(ticks)}, Counter{0, ZelStopWatch(ticks)}, Counter{0, ZelStopWatch(ticks)},
                 Counter{0, ZelStopWatch(ticks)}, Counter{0, ZelStopWatch(ticks)}, Counter{0, ZelStopWatch(ticks)}},
      m_usage(store, ticks)
{
    // The index is taken as the OperatingTime value, so the array must follow the order of the
    // enum. The counter of a pump the rig does not have starts at 0 instead of a stored total.
    for (std::size_t k = 0; k < m_counters.size(); ++k) {
        const auto time = static_cast<OperatingTime>(k);
        const bool present = (time != OperatingTime::ThrustPump || hasThrustPumpCounter()) &&
            (time != OperatingTime::LubePump || hasLubeCounter());
        m_counters[k].base = present ? store.get(time) : 0;
        m_counters[k].watch.reset();
    }
    // Of the thrust pump and lube items, only those with a counter are subscribed to; the other
    // items are followed on every rig.
    std::vector<std::int32_t> items;
    if (hasThrustPumpCounter()) {
        items.push_back(DBI_OUT_R_THRUST_PUMP);
    }
    if (hasLubeCounter()) {
        items.push_back(lubeItem());
    }
    for (std::int32_t id : {DBI_ROTATION_MOTOR_RUNNING, DBI_OUT_R_DRIVE_CONTACTOR_QUOR4, DBI_MWD_DRILLING_ON,
                            DBI_DRI_REAMING_ON, DBI_DIESEL_ENGINE_ON}) {
        items.push_back(id);
    }
    for (std::int32_t id : items) {
        m_db.subscribe(DataBaseIdent::own(id), m_owner, false, true);
    }
}

// The lube pump flag alone picks the item, even if the rig also has a lube motor: set, it gives
// DBI_OUT_R_HYD_LUBE_MOTOR_QUOR4, otherwise DBI_OUT_R_ELECTRIC_LUBE_PUMP_QUOR4.
std::int32_t OperatingTimeCounters::lubeItem() const
{
    return m_hasLubePump ? DBI_OUT_R_HYD_LUBE_MOTOR_QUOR4 : DBI_OUT_R_ELECTRIC_LUBE_PUMP_QUOR4;
}

void OperatingTimeCounters::switchWatch(OperatingTime time, bool running)
{
    if (running) {
        counter(time).watch.start(false);
    } else {
        counter(time).watch.stop();
    }
}

void OperatingTimeCounters::handleOrder(const DbParamOrder& order)
{
    const std::int32_t id = order.getDataBaseIdent().id;
    if (id == DBI_ROTATION_MOTOR_RUNNING) {
        switchWatch(OperatingTime::Rotation, order.getBool());
    } else if (id == DBI_DIESEL_ENGINE_ON) {
        m_usage.setEngineOn(order.getBool());
    } else if (id == DBI_MWD_DRILLING_ON) {
        if (order.getBool()) {
            // The last reaming value picks the watch when drilling starts: 1 is reaming, 0 is
            // pilot drilling, and another value starts none. m_drillWatch remembers the choice, so
            // the end of drilling stops the watch that was started even if the reaming value has
            // changed since; -1 means none is running.
            if (m_reaming == 0 || m_reaming == 1) {
                m_drillWatch =
                    static_cast<std::int32_t>(m_reaming == 1 ? OperatingTime::ReamingDrill : OperatingTime::PilotDrill);
                switchWatch(static_cast<OperatingTime>(m_drillWatch), true);
            }
        } else if (m_drillWatch >= 0) {
            switchWatch(static_cast<OperatingTime>(m_drillWatch), false);
            m_drillWatch = -1;
        }
    } else if (id == DBI_DRI_REAMING_ON) {
        // Only stored here: a change during drilling does not move the time to the other counter
        // but takes effect with the next drilling-on order.
        m_reaming = order.getLong();
    } else if (id == DBI_OUT_R_DRIVE_CONTACTOR_QUOR4 || id == DBI_OUT_R_THRUST_PUMP) {
        switchWatch(id == DBI_OUT_R_THRUST_PUMP ? OperatingTime::ThrustPump : OperatingTime::DrivePump,
                    order.getBool());
        // Read back from both watches after the switch, so the pump state ends only when both are
        // off: with the thrust pump stopped and the drive pump still on, time goes on counting as
        // working.
        m_usage.setPumpRunning(counter(OperatingTime::ThrustPump).watch.isRunning() ||
                               counter(OperatingTime::DrivePump).watch.isRunning());
    } else if (id == DBI_OUT_R_HYD_LUBE_MOTOR_QUOR4 || id == DBI_OUT_R_ELECTRIC_LUBE_PUMP_QUOR4) {
        switchWatch(OperatingTime::LubePump, order.getBool());
    }
}

void OperatingTimeCounters::setTime(OperatingTime time, std::int32_t seconds)
{
    // Working and Idle are kept by m_usage and not in the counter array, so they are sorted out
    // before counter(time) is used.
    if (time == OperatingTime::Working) {
        m_usage.setWorkingTime(seconds);
    } else if (time == OperatingTime::Idle) {
        m_usage.setIdleTime(seconds);
    } else {
        counter(time).base = seconds;
        // Base and watch change together; time left on the watch would be added to the new value.
        restart(counter(time).watch);
    }
}

void OperatingTimeCounters::updateCounter(OperatingTime time, std::int32_t itemId)
{
    const std::int32_t seconds = total(counter(time).base, counter(time).watch);
    m_store.set(time, seconds);
    m_db.setLong(DataBaseIdent::own(itemId), toHoursMinutesSeconds(seconds));
}

void OperatingTimeCounters::update()
{
    if (hasThrustPumpCounter()) {
        updateCounter(OperatingTime::ThrustPump, DBI_OUT_R_THRUST_PUMP_TIME);
    }
    if (hasLubeCounter()) {
        updateCounter(OperatingTime::LubePump, DBI_OUT_R_ELECTRIC_LUBE_PUMP_TIME);
    }
    updateCounter(OperatingTime::Rotation, DBI_OUT_R_ROTATION_TIME);
    updateCounter(OperatingTime::DrivePump, DBI_OUT_R_HYD_VF_DRIVE_PUMP_TIME);
    updateCounter(OperatingTime::PilotDrill, DBI_OUT_R_PILOT_DRILL_TIME);
    updateCounter(OperatingTime::ReamingDrill, DBI_OUT_R_REAMING_DRILL_TIME);
    m_store.save();
    // Without a source the empty braces give four zeros, so the items are written all the same.
    const std::array<std::int32_t, 4> missed =
        m_pMissedEvents != nullptr ? m_pMissedEvents->missedEvents() : std::array<std::int32_t, 4>{};
    // The order must match that of the array from missedEvents, as the two are paired by index.
    const std::int32_t missedItems[4] = {DBI_PERF_IO_READ_MISSED_EVENTS, DBI_PERF_IO_WRITE_MISSED_EVENTS,
                                         DBI_PERF_RUN_EXEC_MISSED_EVENTS, DBI_PERF_POST_RUN_EXEC_MISSED_EVENTS};
    for (std::size_t k = 0; k < 4; ++k) {
        m_db.setLong(DataBaseIdent::own(missedItems[k]), missed[k]);
    }
    m_usage.update();
}

} // namespace rb
