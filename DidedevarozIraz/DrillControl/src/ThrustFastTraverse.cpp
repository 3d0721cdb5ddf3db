/*
 * Two wrappers stand between a caller and the wrapped thrust and change how a fast traverse
 * current reaches it. The force limiter passes the current on or replaces it with 0, and keeps
 * doing so until the caller has stopped the traverse. The ramp only stores a target in traverse();
 * the current then moves towards it by one step per RunExecuteEvent. Both take their parameters
 * from items through onDatapointChanged().
 */
#include "DrillControl/ThrustFastTraverse.h"

#include <algorithm>

#include "Base/eventreport/EventReporting.h"

namespace rb::drillControl {

ThrustFastTraverseForceLimiting::ThrustFastTraverseForceLimiting(IThrust& thrust, IEventReport& eventReport,
                                                                 const IRBDrillInput& drillInput,
                                                                 IRotationDirection& rotationDirection,
                                                                 zel::datapoint::BoolDatapoint& limitingOn,
                                                                 zel::datapoint::FloatDatapoint& maximumForce,
                                                                 bool useNetForce)
    : FastTraverseThrustWrapper(thrust),
      m_eventReport(eventReport),
      m_drillInput(drillInput),
      m_rotationDirection(rotationDirection),
      m_dpLimitingOn(limitingOn),
      m_dpMaximumForce(maximumForce),
      m_useNetForce(useNetForce)
{
    m_followed.add({&m_dpLimitingOn, &m_dpMaximumForce});
}

long ThrustFastTraverseForceLimiting::traverse(long current)
{
    // Limiting applies only to positive currents with both direction conditions off. Other calls
    // pass straight through and re-arm the report, but leave m_limited as it is, so a reverse move
    // does not release the limit.
    if (current < 1 || !m_limitingOn || m_feedDirection.isDirectionSwitchOn() ||
        m_rotationDirection.isRotationInverted()) {
        m_reportArmed = true;
        return m_thrust.traverse(current);
    }
    // The sign is turned so that the force can be compared with a positive maximum.
    const double force =
        -(m_useNetForce ? m_drillInput.getUnfilteredNetForce() : m_drillInput.getUnfilteredTotalForce());
    // The limit is a latch. With a maximum of 50, a force of 60 sets it; a later 40 alone does not
    // release it, but stopTraverse() followed by a call at 40 does.
    if (m_limited && force < m_maximumForce && m_rearm) {
        m_limited = false;
    }
    // The release is used up by the first checked call after a stop, even if the force was still
    // too high then. Another stopTraverse() is needed for the next try.
    m_rearm = false;
    if (!(force > m_maximumForce) && !m_limited) {
        m_reportArmed = true;
        return m_thrust.traverse(current);
    }
    m_limited = true;
    // One report per limiting: repeated calls while the latch holds stay silent until
    // stopTraverse() or a passed traverse arms it again.
    if (m_reportArmed) {
        m_eventReport.report(kForceLimitedEvent, zel::eventreport::EventReporting::reportingIdent());
        m_reportArmed = false;
    }
    // This stops the wrapped thrust directly. Calling this class's own stopTraverse() here would
    // set m_rearm and let the latch go as soon as the force fell, without the caller having
    // stopped.
    m_thrust.stopTraverse();
    return m_thrust.traverse(0);
}

void ThrustFastTraverseForceLimiting::stopTraverse()
{
    if (m_limited) {
        m_reportArmed = true;
    }
    m_rearm = true;
    m_thrust.stopTraverse();
}

void ThrustFastTraverseForceLimiting::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == &m_dpLimitingOn) {
        m_limitingOn = m_dpLimitingOn.get();
        m_eventReport.reportState(kForceLimitingSwitchEvent, m_limitingOn,
                                  zel::eventreport::EventReporting::reportingIdent());
    } else if (&datapoint == &m_dpMaximumForce) {
        m_maximumForce = m_dpMaximumForce.get();
    }
}

ThrustRampFastTraverse::ThrustRampFastTraverse(zel::events::IEventService& eventService, IThrust& thrust,
                                               const IFastTraverseCurrent& fastTraverseCurrent,
                                               zel::datapoint::FloatDatapoint& increaseRampTime,
                                               zel::datapoint::FloatDatapoint& decreaseRampTime, int sampleTimeMs)
    : FastTraverseThrustWrapper(thrust),
      m_fastTraverseCurrent(fastTraverseCurrent),
      m_dpIncreaseRampTime(increaseRampTime),
      m_dpDecreaseRampTime(decreaseRampTime),
      m_sampleTimeMs(sampleTimeMs)
{
    m_followed.add({&m_dpIncreaseRampTime, &m_dpDecreaseRampTime});
    m_eventEntry.enter(&eventService, this);
}

int ThrustRampFastTraverse::stepOf(double rampTimeMs, bool forward) const
{
    // The step spreads the whole current range over the ramp time. A range of 600 over 3000 ms
    // with a 100 ms sample time is 30 samples, so 20 per event. A ramp no longer than one sample,
    // or a sample time of 0, gives the full range in one step.
    const long range = m_fastTraverseCurrent.getMaxCurrent(forward) - m_fastTraverseCurrent.getMinCurrent(forward);
    const double samples = m_sampleTimeMs > 0 ? rampTimeMs / m_sampleTimeMs : 0.0;
    return samples > 1.0 ? static_cast<int>(static_cast<double>(range) / samples) : static_cast<int>(range);
}

long ThrustRampFastTraverse::traverse(long current)
{
    if (current == 0 && m_thrust.getTraverseCurrent() == 0) {
        stopTraverse();
        return 0;
    }
    const bool forward = current > 0;
    m_increaseStep = stepOf(m_increaseRampTimeMs, forward);
    m_decreaseStep = stepOf(m_decreaseRampTimeMs, forward);
    // The ramp starts from what the wrapped thrust really carries, so a new target during a move
    // continues without a jump. The return value is this present current, not the requested one.
    m_presentCurrent = static_cast<int>(m_thrust.getTraverseCurrent());
    m_targetCurrent = static_cast<int>(current);
    m_rampActive = true;
    return m_presentCurrent;
}

void ThrustRampFastTraverse::stopRamp()
{
    m_rampActive = false;
    m_presentCurrent = 0;
    m_thrust.stopTraverse();
}

void ThrustRampFastTraverse::stopTraverse()
{
    stopRamp();
}

void ThrustRampFastTraverse::handle(const zel::activecxt::RunExecuteEvent&)
{
    if (!m_rampActive) {
        return;
    }
    const int a = m_targetCurrent;
    int p = m_presentCurrent;
    const int minForward = static_cast<int>(m_fastTraverseCurrent.getMinCurrent(true));
    const int minBackward = static_cast<int>(m_fastTraverseCurrent.getMinCurrent(false));
    // A change of direction first ramps down to 0 and starts the other way on a later event. Below
    // the minimum current the value drops to 0: 250 less a step of 100 is 150, under a minimum of
    // 200, so 0.
    if (a <= 0 && p >= 1) {
        p = std::max(0, p - m_decreaseStep);
        if (p < minForward) {
            p = 0;
        }
    } else if (a >= 0 && p < 0) {
        p = std::min(0, p + m_decreaseStep);
        if (p > -minBackward) {
            p = 0;
        }
    } else if (a >= 1 && p >= 0) {
        if (p < a) {
            // From rest the first step begins at the minimum current instead of 0, since smaller
            // values are skipped. With a minimum of 200 and a step of 50 the first output is 250,
            // or the target if that is smaller.
            p = p <= 0 ? std::min(a, minForward + m_increaseStep) : std::min(a, p + m_increaseStep);
        } else if (p > a) {
            p = std::max(a, p - m_decreaseStep);
            if (p < minForward) {
                p = 0;
            }
        }
    } else if (a < 0 && p <= 0) {
        // Mirror image of the forward case: backward currents are negative while the minimum is a
        // positive amount, hence the changed signs and swapped min and max.
        if (p > a) {
            p = p >= 0 ? std::max(a, -minBackward - m_increaseStep) : std::max(a, p - m_increaseStep);
        } else if (p < a) {
            p = std::min(a, p + m_decreaseStep);
            if (p > -minBackward) {
                p = 0;
            }
        }
    } else {
        // Only target 0 with present current 0 gets here, so the ramp has run out and the wrapped
        // thrust can be stopped.
        stopRamp();
        return;
    }
    m_presentCurrent = p;
    m_thrust.traverse(p);
}

void ThrustRampFastTraverse::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == &m_dpIncreaseRampTime) {
        // The factor 1000 brings the item's value to milliseconds, the unit in which stepOf()
        // divides it by the sample time.
        m_increaseRampTimeMs = m_dpIncreaseRampTime.get() * 1000.0;
    } else if (&datapoint == &m_dpDecreaseRampTime) {
        m_decreaseRampTimeMs = m_dpDecreaseRampTime.get() * 1000.0;
    }
}

} // namespace rb::drillControl
