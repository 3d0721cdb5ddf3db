/*
 * Grows the hole length from the position while the feed advances, and mirrors its working values
 * in datapoints so that they can be loaded again. update() is the cyclic step: it takes a new
 * start position when the feed or the sensor changes state, then lets measure() decide how much of
 * the movement is new hole. Break and make events record how far the old pipe was backed off, so
 * that the new pipe's way down is not counted. Measuring waits until the system has started and
 * the measurement is on, and the stored values are loaded before the started flag is set.
 */
#include "DrillControl/HoleLengthMeasurement.h"

#include <algorithm>
#include <cmath>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"

namespace rb::drillControl {

HoleLengthMeasurement::HoleLengthMeasurement(
    zel::events::IEventService* pEventService, IHeightPos* pHeightPos, ICrossheadPos* pCrossheadPos,
    IDrillDirection* pDrillDirection, ruDedu::tools::IDebugLogger* pDebugLogger, zel::datapoint::BoolDatapoint* dpHlmOn,
    zel::datapoint::FloatDatapoint* dpHlmPosAtMake, zel::datapoint::FloatDatapoint* dpHlmBackedBeforeBreak,
    zel::datapoint::FloatDatapoint* dpHlmPosAtDeepestDrilledWithCurrentPipe,
    zel::datapoint::FloatDatapoint* dpHoleLengthM, zel::datapoint::BoolDatapoint* dbLoading)
    : m_pHeightPos(pHeightPos),
      m_pCrossheadPos(pCrossheadPos),
      m_pDrillDirection(pDrillDirection),
      m_pDebugLogger(pDebugLogger),
      m_dpHlmOn(dpHlmOn),
      m_dpHlmPosAtMake(dpHlmPosAtMake),
      m_dpHlmBackedBeforeBreak(dpHlmBackedBeforeBreak),
      m_dpHlmPosAtDeepestDrilledWithCurrentPipe(dpHlmPosAtDeepestDrilledWithCurrentPipe),
      m_dpHoleLengthM(dpHoleLengthM),
      m_dbLoading(dbLoading)
{
    using zel::assert::assertNotNull;
    assertNotNull(pEventService, "HoleLengthMeasurement::pEventService", __FILE__, __LINE__);
    assertNotNull(m_pHeightPos, "HoleLengthMeasurement::m_pHeightPos", __FILE__, __LINE__);
    assertNotNull(m_pCrossheadPos, "HoleLengthMeasurement::m_pCrossheadPos", __FILE__, __LINE__);
    assertNotNull(m_pDrillDirection, "HoleLengthMeasurement::m_pDrillDirection", __FILE__, __LINE__);
    assertNotNull(m_pDebugLogger, "HoleLengthMeasurement::m_pDebugLogger", __FILE__, __LINE__);
    assertNotNull(m_dpHlmOn, "HoleLengthMeasurement::m_dpHlmOn", __FILE__, __LINE__);
    assertNotNull(m_dpHlmPosAtMake, "HoleLengthMeasurement::m_dpHlmPosAtMake", __FILE__, __LINE__);
    assertNotNull(m_dpHlmBackedBeforeBreak, "HoleLengthMeasurement::m_dpHlmBackedBeforeBreak", __FILE__, __LINE__);
    assertNotNull(m_dpHlmPosAtDeepestDrilledWithCurrentPipe,
                  "HoleLengthMeasurement::m_dpHlmPosAtDeepestDrilledWithCurrentPipe", __FILE__, __LINE__);
    assertNotNull(m_dpHoleLengthM, "HoleLengthMeasurement::m_dpHoleLengthM", __FILE__, __LINE__);
    assertNotNull(m_dbLoading, "HoleLengthMeasurement::dbLoading", __FILE__, __LINE__);
    m_followed.add({m_dpHlmOn, m_dbLoading});
    m_eventEntry.enter(pEventService, this);
}

void HoleLengthMeasurement::update()
{
    if (!m_hlmOn || !m_systemStarted) {
        return;
    }
    // Kept for the debug print at the end, which shows how far this call moved m_lastPos.
    const double posBefore = m_lastPos;
    // m_drillStatus is 0 while the feed stands, 1 while it advances and 2 while it moves
    // otherwise. A change to 1 takes the current position as the new start, so movement made
    // outside an advance is not counted as drilling. With m_lastPos at 5.0 and a new advance
    // starting at 4.6, the 0.4 in between is left out.
    if (!m_pDrillDirection->isFeedMoving()) {
        m_drillStatus = 0;
    } else if (m_pDrillDirection->isFeedAdvancing()) {
        if (m_drillStatus != 1) {
            m_drillStatus = 1;
            m_lastPos = position();
        }
    } else if (m_drillStatus != 2) {
        m_drillStatus = 2;
        m_lastPos = position();
    }
    const bool sensorOk = m_pCrossheadPos->isOk();
    // While the sensor was not ok the position may have jumped, so measuring goes on from the
    // current one. If a reset happened meanwhile, its deepest point came from a position without a
    // working sensor and is replaced too.
    if (sensorOk && !m_lengthSensorOk) {
        m_lastPos = position();
        if (m_resetWithoutSensor) {
            setPipeDeepest(m_lastPos);
        }
    }
    if (sensorOk) {
        m_resetWithoutSensor = false;
    }
    m_lengthSensorOk = sensorOk;
    const bool upwards = isUpwards();
    // The stored pipe positions hold for one drilling direction, because deeper changes its sense
    // with it. m_lastUpwards must follow the change, or each later call would reset again.
    if (upwards != m_lastUpwards) {
        m_pDebugLogger->print("HLM: Setup changed");
        reset();
        m_lastUpwards = upwards;
    }
    if (m_pDrillDirection->isFeedAdvancing()) {
        measure(position(), upwards);
    }
    m_pDebugLogger->printXY(1, 1, "HLM: holeLength=%2.3f, pipeDeepestDrilled=%2.3f, breaks=%d        ", m_holeLength,
                            m_pipeDeepest, m_breaks);
    m_pDebugLogger->printXY(1, 2, "HLM: posBefore=%2.3f, lastPos=%2.3f,  deltaPos=%2.3f          ", posBefore,
                            m_lastPos, std::fabs(posBefore - m_lastPos));
    m_pDebugLogger->printXY(1, 3, "HLM: posAtMake=%2.3f, backedBB=%2.3f, drillStatus=%d          ", m_posAtMake,
                            m_backedBeforeBreak, m_drillStatus);
}

// Deeper means lower when drilling downwards and higher when drilling
// upwards. The hole grows only by what p goes deeper than both the last
// position and the deepest point of the pipe; within the backing before the
// last break (the new pipe's way down to the old bottom) the hole does not
// grow.
void HoleLengthMeasurement::measure(double p, bool upwards)
{
    // Equal positions count as not deeper, so standing still adds nothing. A NaN compares false
    // and so passes as deeper.
    const auto notDeeper = [upwards](double a, double b) { return upwards ? a <= b : a >= b; };
    // m_lastPos stays at the deepest point of this advance, so a position that wavers back and
    // forth is counted once.
    if (notDeeper(p, m_lastPos)) {
        return;
    }
    // The pipe is passing a stretch it has already drilled; only the start for the next step moves
    // on.
    if (notDeeper(p, m_pipeDeepest)) {
        m_lastPos = p;
        return;
    }
    // Downwards, a pipe backed 0.3 before the break and made up at 4.3 gives a limit of 4.0: at
    // 4.1 the positions move on without growth, at 3.9 the step is added. Upwards the backing is
    // negative, so the limit lies above the make position in the same way.
    if (!notDeeper(p, m_posAtMake - m_backedBeforeBreak)) {
        // p is deeper than both here, so the difference is positive either way;
        // upwards it is taken unsigned, so a NaN position stores the NaN each
        // direction always stored.
        addToHoleLength(upwards ? std::fabs(std::max(m_pipeDeepest, m_lastPos) - p)
                                : std::min(m_pipeDeepest, m_lastPos) - p);
    }
    setPipeDeepest(p);
    m_lastPos = p;
}

void HoleLengthMeasurement::addToHoleLength(double delta)
{
    // A negative step is reported and the last known length is published again, so the hole does
    // not change.
    if (delta < 0.0) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
        m_dpHoleLengthM->set(static_cast<float>(m_holeLength));
        return;
    }
    // Starts from the datapoint and not from m_holeLength, so that a length written there from
    // elsewhere is carried on. From 12.0 a delta of 0.1 gives 12.1, or 11.9 when the length counts
    // down.
    const double base = m_dpHoleLengthM->get();
    m_holeLength = m_pDrillDirection->isHoleLengthIncreasing() ? base + delta : base - delta;
    m_dpHoleLengthM->set(static_cast<float>(m_holeLength));
}

void HoleLengthMeasurement::handle(const EvSystemUpAndRunning&)
{
    m_pDebugLogger->print("HLM: System started");
    loadFromItems();
    m_systemStarted = true;
}

void HoleLengthMeasurement::handle(const EvHoleIsStartedOrStopped& event)
{
    if (m_hlmOn && m_systemStarted && event.isStarted()) {
        m_pDebugLogger->print("HLM: Received hole started");
        reset();
    }
}

void HoleLengthMeasurement::handle(const EvMakeupProgress& event)
{
    if (event.getProgress() == EvMakeupProgress::kCompleted) {
        handleMake();
    }
}

void HoleLengthMeasurement::handle(const EvBreakInProgress& event)
{
    if (event.isInProgress()) {
        handleBreak();
    }
}

void HoleLengthMeasurement::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == m_dpHlmOn) {
        m_hlmOn = m_dpHlmOn->get();
        // Before system start the reset is held back, since it would overwrite the stored values
        // that loadFromItems() reads at start.
        if (m_hlmOn && m_systemStarted) {
            reset();
        }
    } else if (&datapoint == m_dbLoading) {
        // Acts when loading ends, as the items may hold new values by then.
        if (!m_dbLoading->get()) {
            loadFromItems();
        }
    }
}

void HoleLengthMeasurement::handleMake()
{
    if (!m_hlmOn) {
        return;
    }
    const double p = position();
    m_pDebugLogger->print("HLM::handleMake");
    setPosAtMake(p);
    m_lastPos = p;
    m_breaks = 0;
    // The new pipe has drilled nothing yet, so its deepest point gets a start value that measure()
    // replaces as the pipe goes deeper.
    setPipeDeepest(isUpwards() ? 0.0 : kNoPositionDownwards);
}

void HoleLengthMeasurement::handleBreak()
{
    if (!m_hlmOn) {
        return;
    }
    // The first break after a make or reset sets the backing; later ones would measure a position
    // that no longer belongs to the drilled pipe.
    if (m_breaks != 0) {
        m_pDebugLogger->print("HLM: Break ignored");
        return;
    }
    m_pDebugLogger->print("HLM::handleBreak");
    // Downwards, with the deepest point at 1.0 and the pipe now at 1.3, backed is 0.3; upwards it
    // is negative. The opposite sign would put the pipe beyond its deepest point, which counts as
    // no backing.
    double backed = position() - m_pipeDeepest;
    const bool upwards = isUpwards();
    if ((upwards && backed > 0.0) || (!upwards && backed < 0.0)) {
        backed = 0.0;
    }
    setBackedBeforeBreak(backed);
    m_breaks += 1;
}

// Starts afresh at the current position without touching the hole length. Upwards the limit in
// measure() becomes 0.0 - 0.0, so every positive position passes it.
void HoleLengthMeasurement::reset()
{
    const double p = position();
    m_pDebugLogger->print("HLM: Reset data. (Pos=%2.3f)", p);
    setPosAtMake(isUpwards() ? 0.0 : kNoPositionDownwards);
    setBackedBeforeBreak(0.0);
    setPipeDeepest(p);
    m_breaks = 0;
    m_lastPos = p;
    // Remembered so that update() can correct the deepest point once the sensor is ok.
    m_resetWithoutSensor = !m_pCrossheadPos->isOk();
}

void HoleLengthMeasurement::loadFromItems()
{
    m_lastUpwards = isUpwards();
    m_posAtMake = m_dpHlmPosAtMake->get();
    m_backedBeforeBreak = m_dpHlmBackedBeforeBreak->get();
    m_pipeDeepest = m_dpHlmPosAtDeepestDrilledWithCurrentPipe->get();
    m_holeLength = m_dpHoleLengthM->get();
    // Three stored zeros are taken as no saved pipe data, and measuring starts from the current
    // position.
    if (m_posAtMake == 0.0 && m_backedBeforeBreak == 0.0 && m_pipeDeepest == 0.0) {
        reset();
    }
}

// This and the next two setters change member and datapoint together. Writing the member alone
// would let a later loadFromItems() bring back an old value. The datapoint holds a float, so a
// reloaded value can differ slightly from the double.
void HoleLengthMeasurement::setPosAtMake(double value)
{
    m_posAtMake = value;
    m_dpHlmPosAtMake->set(static_cast<float>(value));
}

void HoleLengthMeasurement::setBackedBeforeBreak(double value)
{
    m_backedBeforeBreak = value;
    m_dpHlmBackedBeforeBreak->set(static_cast<float>(value));
}

void HoleLengthMeasurement::setPipeDeepest(double value)
{
    m_pipeDeepest = value;
    m_dpHlmPosAtDeepestDrilledWithCurrentPipe->set(static_cast<float>(value));
}

} // namespace rb::drillControl
