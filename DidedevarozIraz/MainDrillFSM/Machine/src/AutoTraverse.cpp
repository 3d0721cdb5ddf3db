/*
 * Drives the feed to a target position. start() chooses the target and prepares the ramp, then
 * each RunExecuteEvent runs cycle(), where regulate() turns the remaining distance into a feed
 * current that may grow only by a fixed step per cycle. m_running and m_paused decide what a cycle
 * does: regulate, run the current down, or nothing. Rotation can accompany the move and is ramped
 * down on pause and stop. Datapoint changes update the gains, ramps, speed and torque behind this.
 */
#include "MainDrillFSM/AutoTraverse.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Diagnostics/IDiagnostics.h"
#include "Diagnostics/LubeMotor/ILubeMotorDiagnostics.h"
#include "DrillControl/IThrust.h"
#include "HydDrive/IGeneralDrive.h"
#include "MainDrillFSM/IFastTraverseCurrent.h"
#include "PeripheralDevices/CrossheadPos.h"
#include "PeripheralDevices/HeightPos.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/DatapointSubscription.h"
#include "ZelGeneral/event/EventMetaData.h"
#include "ZelGeneral/quornet/service/NetGuidFactory.h"

namespace rb::autoTraverse {

namespace {

// Added to both ramp times, so a configured time of 0 still gives a ramp of 0.1.
constexpr float kRampMargin = 0.1f;

// Converts the cycle time to seconds, 20 ms giving 0.02. A zero or negative time is reported and
// replaced by one second, so the regulator gets a sample time above zero.
float traverseSampleTime(int cycleTimeMs)
{
    if (cycleTimeMs <= 0) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, cycleTimeMs);
        return 1.0f;
    }
    return static_cast<float>(cycleTimeMs) / 1000.0f;
}

// One cycle until a ramp has been notified: the whole change at once.
int stepOf(long span, float samples)
{
    const float count = samples > 0.0f ? samples : 1.0f;
    // The cast truncates: a span of 400 over 30 samples gives 13 per cycle, so the ramp needs 31
    // cycles, not 30.
    return static_cast<int>(static_cast<float>(std::labs(span)) / count);
}

// An event that carries no node entry counts as local. The contains() test must come first, as
// get() relies on the entry being there.
bool fromAnotherNode(const zel::events::Event& event)
{
    const zel::util::AnyMap& metaData = event.getMetaData();
    return metaData.contains<zel::events::NetGuidEntry>(zel::events::NetGuidKey) &&
           metaData.get<zel::events::NetGuidEntry>(zel::events::NetGuidKey) !=
               zel::quornet::service::getLocalNodeGuid();
}

} // namespace

// The regulator is built from m_sampleTime and m_dp, so both must be declared before it in the
// class: members are initialised in declaration order, whatever the order of this list.
AutoTraverse::AutoTraverse(zel::events::IEventService* eventService, IHeightPos* height, ICrossheadPos* crosshead,
                           ITraversePositions* positions, rb::drillControl::IThrust* thrust,
                           IGeneralDrive* rotationDrive, IDiagnostics* diagnostics,
                           rb::diagnostics::ILubeMotorDiagnostics* lubeDiagnostics,
                           rb::drillControl::IFastTraverseCurrent* fastTraverseCurrent, const Datapoints& datapoints,
                           int cycleTimeMs, bool admitOtherNodes)
    : m_pEventService(eventService), m_pHeight(height), m_pCrosshead(crosshead), m_pPositions(positions),
      m_pThrust(thrust), m_pRotationDrive(rotationDrive), m_pDiagnostics(diagnostics),
      m_pLubeDiagnostics(lubeDiagnostics), m_pFastTraverseCurrent(fastTraverseCurrent), m_dp(datapoints),
      m_admitOtherNodes(admitOtherNodes), m_sampleTime(traverseSampleTime(cycleTimeMs)),
      m_regulator(m_sampleTime, m_dp.regulatorI.get(), m_dp.regulatorP.get(), false)
{
    zel::assert::assertNotNull(m_pEventService, "AutoTraverse::m_pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pHeight, "AutoTraverse::m_pHeight", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pCrosshead, "AutoTraverse::m_pCrosshead", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pPositions, "AutoTraverse::m_pPositions", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pThrust, "AutoTraverse::m_pThrust", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pRotationDrive, "AutoTraverse::m_pRotationDrive", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pDiagnostics, "AutoTraverse::m_pDiagnostics", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pLubeDiagnostics, "AutoTraverse::m_pLubeDiagnostics", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pFastTraverseCurrent, "AutoTraverse::m_pFastTraverseCurrent", __FILE__, __LINE__);
    m_regulator.reset();
    for (zel::datapoint::FloatDatapoint* point : {&m_dp.regulatorP, &m_dp.regulatorI, &m_dp.increaseRampTime,
                                                  &m_dp.decreaseRampTime, &m_dp.reamingStartRpm,
                                                  &m_dp.threadingTorque}) {
        point->subscribe(zel::datapoint::DatapointSubscription(this));
    }
    // Registered last, when the pointers are checked and the regulator is reset, because events
    // may reach cycle() and start() from here on.
    m_pEventService->addEventHandler(this);
    m_pEventService->subscribe(&m_subscription);
}

AutoTraverse::~AutoTraverse()
{
    m_pEventService->unsubscribe(&m_subscription);
    m_pEventService->removeEventHandler(this);
    // Must name the same datapoints as the constructor; one left out would stay subscribed to a
    // destroyed object.
    for (zel::datapoint::FloatDatapoint* point : {&m_dp.regulatorP, &m_dp.regulatorI, &m_dp.increaseRampTime,
                                                  &m_dp.decreaseRampTime, &m_dp.reamingStartRpm,
                                                  &m_dp.threadingTorque}) {
        point->unsubscribe(this);
    }
}

// Returns whether a move is running afterwards. Mode -1 looks for the end position, -2 for the
// next position as seen from the present crosshead and height, and a positive mode is passed on as
// the position's number. Any other mode finds nothing.
bool AutoTraverse::start(float direction, int mode, bool withRotation)
{
    // Only the sign is used further on, and a direction of 0 counts as backward.
    const float limited = std::min(1.0f, std::max(-1.0f, direction));
    const bool forward = limited > 0.0f;
    float target = 0.0f;
    bool crosshead = false;
    bool found = false;
    if (mode == -1) {
        found = m_pPositions->findEndPosition(target, crosshead, forward);
    } else if (mode == -2) {
        int index = 0;
        found = m_pPositions->findNextPosition(index, target, crosshead, forward,
                                               static_cast<float>(m_pCrosshead->getPosition()),
                                               static_cast<float>(m_pHeight->getHeight()));
    } else if (mode > 0) {
        found = m_pPositions->getPositionAt(target, mode, crosshead);
    }
    if (!found) {
        // Without a target nothing has been changed yet, so a move already under way goes on to
        // its old target.
        return m_running;
    }
    m_forward = forward;
    m_target = target;
    m_targetIsCrosshead = crosshead;
    prepareRamp();
    // Set before switchRotation(), which reads it both to decide and for its return value.
    m_withRotation = withRotation;
    if (switchRotation(true)) {
        m_paused = false;
        m_running = true;
    }
    return m_running;
}

// Needs m_forward to be set. The ramp begins at the minimum current of the chosen direction,
// negative for backward, and both step sizes are fixed here, so a ramp time changed during a move
// takes effect at the next start.
void AutoTraverse::prepareRamp()
{
    const long minimum = m_pFastTraverseCurrent->getMinCurrent(m_forward);
    const long maximum = m_pFastTraverseCurrent->getMaxCurrent(m_forward);
    m_current = static_cast<int>(m_forward ? minimum : -minimum);
    m_increaseStep = stepOf(maximum - minimum, m_increaseSamples);
    m_decreaseStep = stepOf(maximum - minimum, m_decreaseSamples);
    const long present = m_pThrust->getTraverseCurrent();
    // A feed already above the minimum is taken over as it is, which avoids a jump: with a minimum
    // of 200 and a present current of 350 the ramp goes on from 350.
    if (std::labs(present) > minimum) {
        m_current = static_cast<int>(present);
    }
}

// Returns true when the move may go ahead: rotation was started, or none was asked for. In the
// second case switching on still ramps speed and torque to zero.
bool AutoTraverse::switchRotation(bool on)
{
    if (on && m_withRotation) {
        // isOkToStartRotation, then the lube system's start permission.
        if (m_pDiagnostics->isSecondaryConditionMet() && m_pLubeDiagnostics->isReadyToRun()) {
            m_pRotationDrive->rampRpm(m_increaseRamp, m_rotationSpeed);
            m_pRotationDrive->rampTorque(m_increaseRamp, m_rotationTorque);
            m_dp.rotationMotorRunning.set(true);
            return true;
        }
        // Permission refused: a running or paused move is ended. With neither, stop() returns at
        // once and the lines below do the ramping down. The result is then false, so start() does
        // not set m_running.
        stop(false);
    }
    m_pRotationDrive->rampRpm(m_decreaseRamp, 0.0);
    m_pRotationDrive->rampTorque(m_decreaseRamp, 0.0);
    m_dp.rotationMotorRunning.set(false);
    return !m_withRotation;
}

// Does nothing unless a move is running or paused. With keepJogFeed the thrust is left alone, so
// its feed is not interrupted, while rotation, regulator and stored current are still cleared.
void AutoTraverse::stop(bool keepJogFeed)
{
    if (!m_running && !m_paused) {
        return;
    }
    m_running = false;
    m_paused = false;
    if (!keepJogFeed) {
        m_pThrust->stopTraverse();
    }
    switchRotation(false);
    m_regulator.reset();
    m_current = 0;
}

// Leaves the feed current standing; the following cycles lower it through runDown() and then call
// stop().
void AutoTraverse::pause()
{
    if (!m_running) {
        return;
    }
    m_running = false;
    m_paused = true;
    switchRotation(false);
}

bool AutoTraverse::isTargetReached()
{
    // Uses the distance from the latest regulate() pass. The comparison is strict, so a distance
    // equal to the tolerance is not yet reached.
    return std::fabs(m_remainingDistance) < m_pPositions->getTolerance();
}

void AutoTraverse::cycle()
{
    if (m_running) {
        // The traverse permission of the external conditions.
        if (m_pDiagnostics->isTertiaryConditionMet()) {
            regulate();
        } else {
            // The permission is tested again in every running cycle, and losing it ends the move
            // without a ramp for the feed.
            stop(false);
        }
    } else if (m_paused && !runDown()) {
        stop(false);
    }
}

// The sign of the regulator output gives the direction and its size the place between minimum and
// maximum: with a range of 200 to 600, an output of 0.5 asks for 400. An output of 0 counts as
// backward at minimum current.
void AutoTraverse::regulate()
{
    const double position = m_targetIsCrosshead ? m_pCrosshead->getPosition() : m_pHeight->getHeight();
    m_remainingDistance = static_cast<float>(position) - m_target;
    const double u = m_regulator.update(m_remainingDistance);
    const int sign = u > 0.0 ? 1 : -1;
    const long minimum = m_pFastTraverseCurrent->getMinCurrent(sign > 0);
    const long maximum = m_pFastTraverseCurrent->getMaxCurrent(sign > 0);
    m_previousCurrent = m_current;
    m_current =
        sign * static_cast<int>(static_cast<double>(minimum) + std::fabs(u) * static_cast<double>(maximum - minimum));
    const int minForward = static_cast<int>(m_pFastTraverseCurrent->getMinCurrentDownwards());
    const int minBackward = static_cast<int>(m_pFastTraverseCurrent->getMinCurrentUpwards());
    if (sign > 0) {
        // Limits growth only; a smaller request applies at once. On a reversal from -400 with a
        // step of 20 the limit is -380, so the old direction is left step by step.
        int limit = m_previousCurrent + m_increaseStep;
        // Currents between the two minimums are skipped. With minimums of 150 backward and 200
        // forward, -160 plus 20 gives -140, which becomes 210: 10 past one edge turns into 10 past
        // the other.
        if (-minBackward < limit && limit < minForward) {
            limit += minBackward + minForward;
        }
        m_current = std::min(m_current, limit);
    } else {
        int limit = m_previousCurrent - m_increaseStep;
        if (-minBackward < limit && limit < minForward) {
            limit -= minBackward + minForward;
        }
        m_current = std::max(m_current, limit);
    }
    m_pThrust->traverse(m_current);
}

// Returns false once the current has dropped below the minimum, without sending that value. With a
// step of 20 and a minimum of 200, 230 becomes 210 and is sent; the next pass reaches 190 and
// cycle() stops the move.
bool AutoTraverse::runDown()
{
    if (m_current > 0) {
        m_current -= m_decreaseStep;
        if (m_current < m_pFastTraverseCurrent->getMinCurrentDownwards()) {
            return false;
        }
    } else {
        m_current += m_decreaseStep;
        if (m_current > -m_pFastTraverseCurrent->getMinCurrentUpwards()) {
            return false;
        }
    }
    m_pThrust->traverse(m_current);
    return true;
}

void AutoTraverse::handle(const zel::activecxt::RunExecuteEvent& /*event*/)
{
    cycle();
}

void AutoTraverse::handle(const AutoTraverseEvent& event)
{
    if (!m_admitOtherNodes && fromAnotherNode(event)) {
        return;
    }
    // A move started by event runs without rotation.
    start(event.getDirection(), event.getMode(), false);
}

void AutoTraverse::applyRegulatorSettings()
{
    m_regulator.reset();
    m_regulator.setParameters(PIRegulatorParams(m_dp.regulatorI.get(), m_dp.regulatorP.get()));
}

// The datapoint is recognised by its address. A new speed, torque or rotation ramp is used at the
// next switchRotation().
void AutoTraverse::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == &m_dp.reamingStartRpm) {
        m_rotationSpeed = m_dp.reamingStartRpm.get();
    } else if (&datapoint == &m_dp.threadingTorque) {
        m_rotationTorque = m_dp.threadingTorque.get();
    } else if (&datapoint == &m_dp.regulatorP || &datapoint == &m_dp.regulatorI) {
        applyRegulatorSettings();
    } else if (&datapoint == &m_dp.increaseRampTime) {
        m_increaseRamp = m_dp.increaseRampTime.get() + kRampMargin;
        m_increaseSamples = samplesOf(m_increaseRamp);
    } else if (&datapoint == &m_dp.decreaseRampTime) {
        m_decreaseRamp = m_dp.decreaseRampTime.get() + kRampMargin;
        m_decreaseSamples = samplesOf(m_decreaseRamp);
    }
}

} // namespace rb::autoTraverse
