/*
 * Watches the drilling torque against two levels, the torque limit and the anti-jam level, each
 * with its own state and stop watch. superviseTorque advances both states, and checkJam turns them
 * into a jam kind and publishes an event when the result changes. Call superviseTorque first,
 * since checkJam only reads the stored states.
 */
#include "DrillControl/AntiJamHandler.h"

#include "DrillControl/OwnUnitItems.h"
#include "MainDrillFSM/DrillFsmEvents.h"
#include "RBInterface/RigDataPointIds.h"
#include "Tools/WholeMs.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"

namespace {

constexpr const char* kAntiJamHandlerSource = "DidedevarozIraz/DrillControl/Source/AntiJamHandler";

} // namespace

namespace rb::drillControl {

// The items are matched by position, and neighbours share a type, so two swapped lines would still
// compile.
AntiJamHandler::Datapoints AntiJamHandler::ownUnitDatapoints(OwnUnitItems& items)
{
    return Datapoints{&items.boolPoint(DBI_DRI_ANTI_JAM_ON),
                      &items.longPoint(DBI_DRI_ANTI_JAM_LEVEL),
                      &items.floatPoint(DBI_DRI_ANTI_JAM_FEED_MAX_STOP_TIME),
                      &items.floatPoint(DBI_DRI_ANTI_JAM_BACK_OFF_TIME),
                      &items.longPoint(DBI_DRI_ANTI_JAM_MAX_RETRIES),
                      &items.floatPoint(DBI_DRI_ANTI_JAM_DWELL_TIME),
                      &items.floatPoint(DBI_DRI_TORQUE_LIMIT_DWELL_TIME),
                      &items.floatPoint(DBI_DRI_ACTUAL_TORQUE),
                      &items.longPoint(DBI_TORQUE_LIMIT_RAMP_DOWN_READY),
                      &items.boolPoint(DBI_GUI_ANTI_JAM_ON)};
}

AntiJamHandler::AntiJamHandler(zel::events::IEventService* eventService, const ZelStopWatch& torqueLimitWatch,
                               const ZelStopWatch& antiJamWatch, const Datapoints& datapoints,
                               double backOffFlowPercent)
    : m_pEventService(eventService),
      m_torqueLimitWatch(torqueLimitWatch),
      m_antiJamWatch(antiJamWatch),
      m_dp(datapoints),
      m_backOffFlowPercent(backOffFlowPercent)
{
    zel::assert::assertNotNull(m_pEventService, "AntiJamHandler::m_pEventService", kAntiJamHandlerSource, 70);
    zel::assert::assertNotNull(m_dp.torqueLimitRampDownReady, "m_dpTorqueLimitRampDownReady", kAntiJamHandlerSource,
                               71);
    // The items that are there are followed, each change taken over.
    auto copy = [this](auto* point, auto& field) {
        // An item that is null is skipped and its field keeps its initial value; only
        // torqueLimitRampDownReady is required.
        if (point != nullptr) {
            m_followed.copy(*point, field);
        }
    };
    copy(m_dp.antiJamOn, m_antiJamOn);
    if (m_dp.antiJamLevel != nullptr) {
        // The level is a percentage of the maximum torque, so the derived torque must be worked
        // out again here as well as in setMaxTorque: 80 percent of 50 gives 40.
        m_followed.follow(*m_dp.antiJamLevel, [this]() {
            m_antiJamLevelPercent = m_dp.antiJamLevel->get();
            m_antiJamTorqueLevel = m_antiJamLevelPercent * m_maxTorque / 100.0;
        });
    }
    copy(m_dp.feedMaxStopTime, m_feedMaxStopTime);
    copy(m_dp.backOffTime, m_backOffTime);
    copy(m_dp.maxRetries, m_maxRetries);
    copy(m_dp.antiJamDwellTime, m_antiJamDwellTime);
    copy(m_dp.torqueLimitDwellTime, m_torqueLimitDwellTime);
    copy(m_dp.actualTorque, m_actualTorque);
    copy(m_dp.torqueLimitRampDownReady, m_rampDownReadyTorque);
}

void AntiJamHandler::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_followed.refresh(datapoint);
}

// States: 1 is normal, 2 is above the level with the dwell time running, 3 is exceeded. With a
// level of 100, a torque of 120 starts the watch and gives 2; it becomes 3 if the torque is still
// above 100 on a call after the watch expires. State 3 thus takes at least two calls, even with a
// dwell time of 0.
int AntiJamHandler::stepSupervision(int state, double torque, double level, ZelStopWatch& watch, double dwellTimeS)
{
    switch (state) {
    case 2:
        // Falling back to the level ends the wait, so the next excess starts a full dwell time
        // again.
        if (torque <= level) {
            return 1;
        }
        return watch.isExpired() ? 3 : 2;
    case 3:
        // A torque exactly at the level keeps state 3, while it ends state 2 above.
        return torque < level ? 1 : 3;
    default:
        if (torque > level) {
            watch.startWithTimeout(ruDedu::tools::wholeMs(dwellTimeS), true);
            return 2;
        }
        return 1;
    }
}

void AntiJamHandler::superviseTorque()
{
    const double torque = m_dp.actualTorque != nullptr ? m_dp.actualTorque->get() : m_actualTorque;
    m_torqueLimitState =
        stepSupervision(m_torqueLimitState, torque, getTorqueLimit(), m_torqueLimitWatch, m_torqueLimitDwellTime);
    if (m_antiJamOn) {
        m_antiJamState =
            stepSupervision(m_antiJamState, torque, m_antiJamTorqueLevel, m_antiJamWatch, m_antiJamDwellTime);
    } else {
        // State 0 takes the default branch once anti-jam is on again, so an earlier dwell time is
        // not continued.
        m_antiJamState = 0;
    }
}

void AntiJamHandler::resetSupervision()
{
    // The last reported jam is kept, so the next checkJam still publishes that a jam has ended.
    m_torqueLimitState = 1;
    m_antiJamState = 1;
}

bool AntiJamHandler::checkJam(int& kind, bool withAntiJam)
{
    bool jammed = false;
    kind = 0;
    // The torque limit takes precedence: with both states at 3 the kind is 1. Kind 2 is anti-jam
    // alone, and 0 is no jam.
    if (m_torqueLimitState == 3) {
        kind = 1;
        jammed = true;
    } else if (withAntiJam && m_antiJamState == 3) {
        kind = 2;
        jammed = true;
    }
    // Calls with an unchanged result publish nothing. A call without withAntiJam during a kind 2
    // jam counts as a change to no jam.
    if (kind != m_lastJamKind || jammed != m_lastJammed) {
        m_lastJamKind = kind;
        m_lastJammed = jammed;
        m_pEventService->publish(new rb::drillfsm::EvJamConditionChanged(jammed, kind));
    }
    return jammed;
}

void AntiJamHandler::setMaxTorque(double value)
{
    m_maxTorque = value;
    m_antiJamTorqueLevel = m_antiJamLevelPercent * m_maxTorque / 100.0;
}

void AntiJamHandler::setGuiAntiJamOn(bool on)
{
    if (m_dp.guiAntiJamOn != nullptr) {
        m_dp.guiAntiJamOn->set(on);
    }
}

} // namespace rb::drillControl
