/*
 * Keeps local copies of drilling settings from the database and turns stop watch time into a
 * display number. The constructor's option flags decide in subscribeItems which optional items are
 * followed; changes then arrive in onDbChange, which stores them in members. Gear and torque
 * changes go further, through applyMaxRunTorque to the anti-jam handler and back to a database
 * item. The stop watch at the end works separately: command changes its state and updateDisplay
 * writes its time.
 */
#include "DrillControl/RBDrillParam.h"

#include "RBInterface/RigDataPointIds.h"
#include "RigCommon/RigCommonDbItemIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/database/DataBaseAccess.h"

namespace {

constexpr const char* kRBDrillParamSource = "RBDrillParam";

} // namespace

RBDrillParam::RBDrillParam(bool useDrillStringCheck, bool useRampDownTimes, bool useJogAutoTraverse,
                           bool useAutoDrilling, bool useRemoteControl, bool useAutoTraverse,
                           rb::drillControl::IAntiJamHandler* antiJamHandler)
    : m_useDrillStringCheck(useDrillStringCheck),
      m_useRampDownTimes(useRampDownTimes),
      m_useJogAutoTraverse(useJogAutoTraverse),
      m_useAutoDrilling(useAutoDrilling),
      m_useRemoteControl(useRemoteControl),
      m_useAutoTraverse(useAutoTraverse),
      m_pIAntiJamHandler(antiJamHandler)
{
    // applyMaxRunTorque calls the handler without a check of its own, so a null has to be caught
    // here.
    zel::assert::assertNotNull(m_pIAntiJamHandler, "RBDrillParam::m_pIAntiJamHandler", __FILE__, __LINE__);
}

void RBDrillParam::subscribeItems(const ProcessIdent& process)
{
    DataBaseAccess db;
    const auto subscribe = [&](std::int32_t id) { db.subscribe(DataBaseIdent::own(id), process, false, true); };
    subscribe(DBI_DRI_FORCED_OUTPUT);
    subscribe(DBI_CURRENT_GEAR);
    subscribe(DBI_DRI_REAMING_ON);
    if (m_useAutoTraverse) {
        subscribe(DBI_DRI_AUTO_TRAVERSE_ON);
    }
    // Either the flow and pressure times are followed, or the single torque limit stop time. The
    // getters report a call that asks for a time of the other option, because nothing here
    // subscribes to its item.
    if (m_useRampDownTimes) {
        subscribe(DBI_DRI_FLOW_RAMP_DOWN_TIME);
        subscribe(DBI_DRI_PRESSURE_RAMP_DOWN_TIME);
    } else {
        subscribe(DBI_DRI_TORQUE_LIMIT_STOP_RAMP_TIME);
    }
    if (m_useRemoteControl) {
        subscribe(DBI_REMOTE_ENABLED);
    }
    subscribe(DBI_CHECK_DRILL_STRING_ON);
    subscribe(DBI_CHECK_DRILL_STRING_THRUST_LIMIT);
    subscribe(DBI_DRILL_MAX_RUN_TORQUE_GEAR_1);
    subscribe(DBI_DRILL_MAX_RUN_TORQUE_GEAR_2);
    subscribe(DBI_DRILL_MAX_RUN_TORQUE_GEAR_3);
    subscribe(DBI_DRIVE_RPM_RAMP_ACTIVE);
    if (m_useJogAutoTraverse) {
        subscribe(DBI_JOG_AUTO_TRAVERSE_FEED_CURRENT);
        subscribe(DBI_JOG_AUTO_TRAVERSE_RPM);
        subscribe(DBI_DRI_THREADING_TORQUE);
        subscribe(DBI_JOG_AUTO_TRAVERSE_LENGTH_ACCURACY);
        subscribe(DBI_JOG_AUTO_TRAVERSE_LENGTH_CHANGE_MAX_TIME);
        subscribe(DBI_JOG_AUTO_TRAVERSE_ACTIVATE_ONCE);
    }
    if (m_useAutoDrilling) {
        subscribe(DBI_AUTO_DRILLING_ENABLED);
    }
}

// Sends the torque limit of the current gear to the anti-jam handler and mirrors the same number
// in the view item. It needs both m_currentGear and m_maxRunTorque, so onDbChange calls it when
// either changes; their order of arrival does not matter, since the later one applies the limit
// again.
void RBDrillParam::applyMaxRunTorque()
{
    // Gears 1 to 3 map to indexes 0 to 2. Another gear would index outside the array, so the
    // handler and the view item keep the last limit.
    if (m_currentGear < 1 || m_currentGear > 3) {
        return;
    }
    const double torque = m_maxRunTorque[m_currentGear - 1];
    m_pIAntiJamHandler->setMaxTorque(torque);
    DataBaseAccess().setFloat(DataBaseIdent::own(DBI_DRILL_MAX_RUN_TORQUE_VIEW), torque);
}

void RBDrillParam::onDbChange(const DbParamOrder& order)
{
    switch (order.getDataBaseIdent().id) {
    case DBI_CURRENT_GEAR:
        m_currentGear = order.getLong();
        applyMaxRunTorque();
        break;
    case DBI_DRILL_MAX_RUN_TORQUE_GEAR_1:
    case DBI_DRILL_MAX_RUN_TORQUE_GEAR_2:
    case DBI_DRILL_MAX_RUN_TORQUE_GEAR_3: {
        const int gear = order.getDataBaseIdent().id == DBI_DRILL_MAX_RUN_TORQUE_GEAR_1   ? 1
                         : order.getDataBaseIdent().id == DBI_DRILL_MAX_RUN_TORQUE_GEAR_2 ? 2
                                                                                         : 3;
        m_maxRunTorque[gear - 1] = order.getFloat();
        // With gear 2 engaged, a new limit for gear 3 is only stored; it reaches the handler when
        // the gear changes to 3.
        if (m_currentGear == gear) {
            applyMaxRunTorque();
        }
        break;
    }
    case DBI_REMOTE_ACTIVATED:
        m_remoteActivated = order.getBool();
        // Remote operation needs both flags. The two cases each recompute the result, so it is
        // right whichever flag arrives last.
        m_remoteActive = m_remoteEnabled && m_remoteActivated;
        break;
    case DBI_REMOTE_ENABLED: {
        m_remoteEnabled = order.getBool();
        m_remoteActive = m_remoteEnabled && m_remoteActivated;
        DataBaseAccess db;
        // Both items are cleared on each delivered enable value, true as well as false.
        db.setBool(DataBaseIdent::own(DBI_GUI_AUTOMAKEUP_ON), false);
        db.setBool(DataBaseIdent::own(DBI_REMOTE_OUT_FK11), false);
        break;
    }
    case DBI_DRI_FORCED_OUTPUT:
        m_forcedOutput = order.getBool();
        break;
    case DBI_DRI_REAMING_ON:
        m_reamingOn = order.getLong();
        break;
    case DBI_DRI_AUTO_TRAVERSE_ON:
        m_autoTraverseOn = order.getBool();
        break;
    case DBI_DRI_FLOW_RAMP_DOWN_TIME:
        m_flowRampDownTime = order.getFloat();
        break;
    case DBI_DRI_PRESSURE_RAMP_DOWN_TIME:
        m_pressureRampDownTime = order.getFloat();
        break;
    case DBI_DRI_TORQUE_LIMIT_STOP_RAMP_TIME:
        m_torqueLimitStopRampTime = order.getFloat();
        break;
    case DBI_CHECK_DRILL_STRING_ON:
        m_checkDrillStringOn = order.getBool();
        break;
    case DBI_CHECK_DRILL_STRING_THRUST_LIMIT:
        m_checkDrillStringThrustLimit = order.getFloat();
        break;
    case DBI_DRIVE_RPM_RAMP_ACTIVE:
        m_driveRpmRampActive = order.getBool();
        break;
    case DBI_JOG_AUTO_TRAVERSE_FEED_CURRENT:
        m_jogAutoTraverseFeedCurrent = order.getLong();
        break;
    case DBI_JOG_AUTO_TRAVERSE_RPM:
        m_jogAutoTraverseRpm = order.getLong();
        break;
    case DBI_DRI_THREADING_TORQUE:
        m_threadingTorque = order.getFloat();
        break;
    case DBI_JOG_AUTO_TRAVERSE_LENGTH_ACCURACY:
        m_jogAutoTraverseLengthAccuracy = order.getLong();
        break;
    case DBI_JOG_AUTO_TRAVERSE_LENGTH_CHANGE_MAX_TIME:
        m_jogAutoTraverseLengthChangeMaxTime = order.getLong();
        break;
    case DBI_JOG_AUTO_TRAVERSE_ACTIVATE_ONCE:
        m_jogAutoTraverseActivateOnce = order.getBool();
        break;
    case DBI_AUTO_DRILLING_ENABLED:
        m_autoDrillingEnabled = order.getBool();
        break;
    default:
        break;
    }
}

double RBDrillParam::getTorqueLimitStopRampTime() const
{
    // This time is followed only without the ramp-down option, so a call with the option set is
    // reported before the stored member is returned.
    if (m_useRampDownTimes) {
        DebugInfo::reportAssert(kRBDrillParamSource, 292);
    }
    return m_torqueLimitStopRampTime;
}

double RBDrillParam::getFlowRampDownTime() const
{
    if (!m_useRampDownTimes) {
        DebugInfo::reportAssert(kRBDrillParamSource, 304);
    }
    return m_flowRampDownTime;
}

double RBDrillParam::getPressureRampDownTime() const
{
    if (!m_useRampDownTimes) {
        DebugInfo::reportAssert(kRBDrillParamSource, 316);
    }
    return m_pressureRampDownTime;
}

DrillStopWatch::DrillStopWatch(ZelStopWatch::TickSource ticks)
    : m_watch(ticks)
{
}

// Command 0 starts, 1 stops and 2 resets; other codes change nothing. A reset also clears
// m_running, so another 0 is needed to run again.
void DrillStopWatch::command(std::int32_t command)
{
    switch (command) {
    case 0:
        m_watch.start(m_watch.getTime() < 1);
        m_running = true;
        break;
    case 1:
        m_watch.stop();
        m_running = false;
        break;
    case 2:
        m_watch.reset();
        m_running = false;
        break;
    default:
        break;
    }
}

void DrillStopWatch::updateDisplay()
{
    const std::int32_t s = m_watch.getTime() / 1000;
    // Hours, minutes and seconds are packed as decimal digit pairs: 3725000 ms gives 3725 s, then
    // 1 * 10000 + 2 * 100 + 5 = 10205, read as 1:02:05.
    const std::int32_t value = (s / 3600) * 10000 + ((s % 3600) / 60) * 100 + (s % 3600) % 60;
    // The item's range ends at 100000 (10 h): the database holds a later
    // time there.
    DataBaseAccess().setLong(DataBaseIdent::own(DBI_DRI_STOP_WATCH), value);
}
