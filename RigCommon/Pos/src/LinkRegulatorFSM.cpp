/*
 * Turns a velocity and position reference for one link into an output velocity, once per update
 * call. Calls enter at the root state and take effect in the idle, manual or control states.
 * Control adds a regulator correction to the reference velocity, while manual passes the reference
 * on directly. Both then run the same three steps in fixed order: working area supervision, end
 * zone braking and rate limiting, which hand m_output along and overwrite it in place.
 */
#include "Pos/LinkRegulatorFSM.h"

#include <cmath>

#include "Base/eventreport/EventReporting.h"
#include "Pos/IPositionData.h"
#include "Pos/PosLinkData.h"
#include "Pos/PosParameterInterface.h"
#include "ZelBasic/ModuleInfoProvider.h"

namespace {

constexpr std::int32_t kLinkBlockMs = 5000;
constexpr std::int32_t kNoLinkEvent = -100000;

} // namespace

class LinkRegulatorFSM::Root : public LinkRegulatorFSMState {
public:
    using LinkRegulatorFSMState::LinkRegulatorFSMState;
    void setup() override { link(nullptr, fsm().m_idle.get()); }
};

class LinkRegulatorFSM::Idle : public LinkRegulatorFSMState {
public:
    using LinkRegulatorFSMState::LinkRegulatorFSMState;
    void setup() override { link(fsm().m_root.get(), nullptr); }
    // The full reset leaves output and position at zero, and the empty onSync keeps them there, so
    // update returns zeros while idle.
    void entry() override { fsm().reset(); }
    void onSync() override {}
    void onControl() override { fsm().enterControlMode(); }
    void onManual() override { fsm().m_machine.changeState(fsm().m_manual.get()); }
};

class LinkRegulatorFSM::Manual : public LinkRegulatorFSMState {
public:
    using LinkRegulatorFSMState::LinkRegulatorFSMState;
    void setup() override { link(fsm().m_root.get(), nullptr); }
    // Only the regulator is cleared. m_lastOutput survives, so a change from control to manual
    // ramps on from the present output instead of jumping.
    void entry() override { fsm().m_regulator.reset(); }
    void onSync() override { fsm().manualStep(); }
    void onControl() override { fsm().enterControlMode(); }
    void onStop() override { fsm().m_machine.changeState(fsm().m_idle.get()); }
};

class LinkRegulatorFSM::ControlMode : public LinkRegulatorFSMState {
public:
    using LinkRegulatorFSMState::LinkRegulatorFSMState;
    void setup() override { link(fsm().m_root.get(), fsm().m_cmNormal.get()); }
    void onManual() override { fsm().m_machine.changeState(fsm().m_manual.get()); }
    void onStop() override { fsm().m_machine.changeState(fsm().m_idle.get()); }
};

class LinkRegulatorFSM::CMNormal : public LinkRegulatorFSMState {
public:
    using LinkRegulatorFSMState::LinkRegulatorFSMState;
    void setup() override { link(fsm().m_controlMode.get(), nullptr); }
    void onSync() override { fsm().controlStep(); }
};

LinkRegulatorFSM::LinkRegulatorFSM(PosLinkData& link, IPositionData& positionData, const PosEventIds* events,
                                   double cycleTimeMs, ZelStopWatch::TickSource ticks)
    : m_link(link),
      m_linkNumber(link.getLinkNumber()),
      m_positionData(positionData),
      m_events(events),
      m_cycleSeconds(cycleTimeMs / 1000.0),
      m_regulator(cycleTimeMs, &link.getRegulatorParams(), false),
      m_blockTimer(ticks),
      m_cmNormal(new CMNormal(*this)),
      m_controlMode(new ControlMode(*this)),
      m_idle(new Idle(*this)),
      m_manual(new Manual(*this)),
      m_root(new Root(*this))
{
    // The one-tick timeout runs out almost at once, so no long block is pending after
    // construction.
    m_blockTimer.startWithTimeout(1, true);
    m_lastOutput = 0.0;
    reset();
    // The setup methods fetch neighbouring states through fsm(), so they may run only when all
    // five state objects exist.
    m_cmNormal->setup();
    m_controlMode->setup();
    m_idle->setup();
    m_manual->setup();
    m_root->setup();
}

LinkRegulatorFSM::~LinkRegulatorFSM() = default;

void LinkRegulatorFSM::enterControlMode()
{
    // A placeholder link has no position to regulate, so the request is dropped and the present
    // state stays.
    if (m_linkNumber != PosLinkData::kPlaceholder) {
        m_machine.changeState(m_controlMode.get());
    }
}

void LinkRegulatorFSM::startControl()
{
    m_root->onControl();
}

void LinkRegulatorFSM::startManual()
{
    m_root->onManual();
}

void LinkRegulatorFSM::stop()
{
    m_root->onStop();
}

void LinkRegulatorFSM::update(double referenceVelocity, double referencePosition, double& outputVelocity,
                              double& position)
{
    m_referenceVelocity = referenceVelocity;
    m_referencePosition = referencePosition;
    m_root->onSync();
    outputVelocity = m_output;
    position = m_position;
}

// Clears references, output and regulator and takes the velocity limit from the link again. The
// block timer and the blocked direction are left alone, so a running block outlasts a stop and
// restart.
void LinkRegulatorFSM::reset()
{
    m_velocityLimit = m_link.getMaxVelocity();
    m_referenceVelocity = 0.0;
    m_referencePosition = 0.0;
    m_output = 0.0;
    m_position = 0.0;
    m_lastOutput = 0.0;
    m_regulator.reset();
}

bool LinkRegulatorFSM::isIdle() const
{
    // No state has been entered right after construction, so a null current state counts as idle
    // too.
    return m_machine.getCurrentState() == nullptr || m_machine.getCurrentState() == m_idle.get();
}

bool LinkRegulatorFSM::isManual() const
{
    return m_machine.getCurrentState() == m_manual.get();
}

bool LinkRegulatorFSM::isControlMode() const
{
    return m_machine.getCurrentState() == m_cmNormal.get();
}

void LinkRegulatorFSM::readPosition()
{
    m_position = m_positionData.getPosition(m_linkNumber);
}

void LinkRegulatorFSM::controlStep()
{
    readPosition();
    const double v = m_velocityLimit;
    const double r = m_referenceVelocity;
    // The reference is added after the regulator, so its share is taken off the limit on that
    // side. With v = 100 and r = 30 the regulator may give -100 to 70, and the sum stays within
    // -70 to 100.
    if (r > 0.0) {
        m_regulator.setLimits(v - std::fabs(r), -v);
    } else {
        m_regulator.setLimits(v, std::fabs(r) - v);
    }
    const double error = m_referencePosition - m_position;
    m_output = m_regulator.update(error) + r;
    const double maxVelocity = m_link.getMaxVelocity();
    const double p = std::fabs(m_output);
    // Lifts an output too small to move the link up to the minimum velocity, in the direction of
    // the error. With minimum 5, maximum 100, r = 0, output -2 and error -3 the result is -5.
    // Outputs at or below 0.5 percent of the maximum, or not above the reference, are left as they
    // are.
    if (m_link.getMinVelocity() > p && p > std::fabs(r) && maxVelocity != 0.0 && p / maxVelocity > 0.005) {
        m_output = error >= 0.0 ? m_link.getMinVelocity() : -m_link.getMinVelocity();
    }
    // With practically no reference and the error inside the window, the link counts as arrived.
    // Resetting the regulator keeps its accumulated part from pushing the link out again. The zero
    // test on maxVelocity protects the division.
    if (maxVelocity != 0.0 && std::fabs(r) / maxVelocity < 1e-15 && std::fabs(error) < m_link.getPositionWindow()) {
        m_output = 0.0;
        m_regulator.reset();
    }
    superviseWorkingArea();
    brakeInEndZone();
    limitRate();
}

void LinkRegulatorFSM::manualStep()
{
    readPosition();
    m_output = m_referenceVelocity;
    superviseWorkingArea();
    brakeInEndZone();
    limitRate();
}

void LinkRegulatorFSM::reportOnce(std::int32_t eventId)
{
    // Filters out kNoLinkEvent only; the callers' flags are what keep an event from repeating
    // every cycle.
    if (eventId != kNoLinkEvent) {
        zel::eventreport::reportBoomEvent(eventId, currentModuleIndex());
    }
}

void LinkRegulatorFSM::superviseWorkingArea()
{
    // Must run before brakeInEndZone, which relies on this flag. Validity is therefore also
    // fetched when only braking is active.
    m_positionValid = false;
    if (m_link.isLimitSupervised() || m_link.isEndZoneBraking()) {
        m_positionValid = m_positionData.isPositionDataValid();
    }
    if (!m_link.isLimitSupervised()) {
        return;
    }
    if (!m_positionValid) {
        m_output = 0.0;
        // The event goes out once per loss of valid data; a later cycle with valid data arms it
        // again.
        if (m_inputErrorArmed) {
            if (m_events != nullptr) {
                reportOnce(m_events->inputErrorUseEmergencyMode);
            }
            m_inputErrorArmed = false;
        }
        return;
    }
    const bool leaving = (m_position < m_link.getMinPosition() && m_output < 0.0) ||
                         (m_position > m_link.getMaxPosition() && m_output > 0.0);
    const std::int32_t direction = m_output < 0.0 ? -1 : 1;
    if (leaving) {
        // The timer restarts on every cycle that still tries to leave, so the 5000 ms count from
        // the last such attempt. Until then this direction stays blocked even if the link is back
        // inside, while the opposite direction passes and lifts the block.
        m_blockTimer.startWithTimeout(kLinkBlockMs, true);
        m_blockedDirection = direction;
        m_output = 0.0;
        if (!m_outsideReported && m_events != nullptr) {
            reportOnce(m_events->linkOutsideWorkingArea);
        }
        m_outsideReported = true;
        m_inputErrorArmed = true;
    } else if (direction == m_blockedDirection && !m_blockTimer.isExpired()) {
        m_output = 0.0;
        m_inputErrorArmed = true;
    } else {
        m_blockedDirection = 0;
        m_outsideReported = false;
        m_inputErrorArmed = true;
    }
}

void LinkRegulatorFSM::brakeInEndZone()
{
    if (!m_link.isEndZoneBraking() || !m_positionValid) {
        return;
    }
    const double distance = m_output >= 0.0 ? m_link.getUpperBrakePosition() - m_position
                                            : m_position - m_link.getLowerBrakePosition();
    const double a = m_link.getMaxAcceleration();
    const double e = m_link.getEndZoneVelocity();
    // Highest speed from which the link can still slow to e within the distance at acceleration a.
    // With e = 1, a = 4 and distance = 3 this is sqrt(25) = 5. At or past the brake position only
    // e remains.
    const double radicand = e * e + 2.0 * a * distance;
    const double allowed = distance > 0.0 && radicand > 0.0 ? std::sqrt(radicand) : e;
    if (std::fabs(m_output) > allowed) {
        m_output = m_output < 0.0 ? -allowed : allowed;
    }
}

void LinkRegulatorFSM::limitRate()
{
    // Largest change per cycle: 0.01 s times 200 gives 2. This step runs last, so a zero set
    // earlier is approached gradually; from 10 the next output is 8.
    const double c = m_cycleSeconds * m_link.getMaxOutputChange();
    if (m_output - m_lastOutput > c) {
        m_output = m_lastOutput + c;
    } else if (m_output - m_lastOutput < -c) {
        m_output = m_lastOutput - c;
    }
    m_lastOutput = m_output;
}
