/*
 * Turns the position of the drill feed into penetration rates in metres per hour and millimetres
 * per revolution, each with a short-term and a long-term filtered value. calculate() measures the
 * advance since the last counted position, divides it by the elapsed time and leaves the results
 * in members. publish() copies those members to the datapoints, so it must run after calculate()
 * to show fresh values. A lost position or the start of a feed movement clears the whole chain
 * through reset(). Changes of the cutoff and update-time datapoints take effect while running.
 */
#include "DrillControl/PenetrationRateCalculation.h"

#include <cmath>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/NotNull.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"

namespace rb::drillControl {

namespace {

using zel::assert::notNull;

// Filtered advances up to this many millimetres give a rate of 0, so the fading remainder in the
// position filter after a stop does not count as drilling.
constexpr double kPenRateMinAdvance = 0.00001;
// Cycles of 10 ms or less give a rate of 0. This keeps a tiny divisor, such as the time just after
// reset() restarted the watch, from producing a huge rate.
constexpr double kPenRateMinCycleMs = 10.0;

} // namespace

PenetrationRateCalculation::DrillFeedChecker::DrillFeedChecker(IDrillDirection* pDrillDirection)
    : m_pDrillDirection(pDrillDirection)
{
    zel::assert::assertNotNull(m_pDrillDirection, "PenetrationRateCalculation::DrillFeedChecker::m_pDrillDirection",
                               __FILE__, __LINE__);
}

// Detects the change from standing to moving. After a standstill, the readings moving, moving,
// stopped, moving give true, false, false, true. Each call overwrites the remembered state, so a
// second call in the same cycle would miss the start.
bool PenetrationRateCalculation::DrillFeedChecker::hasFeedStarted()
{
    const bool moving = m_pDrillDirection->isFeedMoving();
    const bool started = moving && !m_lastFeedMoving;
    m_lastFeedMoving = moving;
    return started;
}

PenetrationRateCalculation::PenetrationRateCalculation(const Inputs& inputs)
    : m_pTimerService(inputs.timerService),
      m_pHeightPos(inputs.heightPos),
      m_pCrossheadPos(inputs.crossheadPos),
      m_pSensor(inputs.sensor),
      m_pDrillDirection(inputs.drillDirection),
      m_pStopWatch(inputs.stopWatch),
      m_pFilterMh(inputs.filterMh),
      m_pLongTermFilterMh(inputs.longTermFilterMh),
      m_pFilterMmPerRev(inputs.filterMmPerRev),
      m_pLongTermFilterMmPerRev(inputs.longTermFilterMmPerRev),
      m_rateMhDp(notNull(inputs.rateMh, "PenetrationRateCalculation::m_rateMhDp", __FILE__, __LINE__)),
      m_rateMhLongTermDp(
          notNull(inputs.rateMhLongTerm, "PenetrationRateCalculation::m_rateMhLongTermDp", __FILE__, __LINE__)),
      m_mmPerRevDp(notNull(inputs.mmPerRev, "PenetrationRateCalculation::m_mmPerRevDp", __FILE__, __LINE__)),
      m_mmPerRevLongTermDp(
          notNull(inputs.mmPerRevLongTerm, "PenetrationRateCalculation::m_mmPerRevLongTermDp", __FILE__, __LINE__)),
      m_updateTimeDp(notNull(inputs.updateTime, "PenetrationRateCalculation::m_updateTimeDp", __FILE__, __LINE__)),
      m_positionCutoffDp(
          notNull(inputs.positionCutoff, "PenetrationRateCalculation::m_positionCutoffDp", __FILE__, __LINE__)),
      m_feedChecker(inputs.drillDirection),
      m_timerEvent(new EvTimerExpired()),
      m_handler(*this)
{
    using zel::assert::assertNotNull;
    // The drill direction is not in this list because the constructor of m_feedChecker has already
    // asserted the same pointer.
    assertNotNull(inputs.eventService, "PenetrationRateCalculation::m_pEventService", __FILE__, __LINE__);
    assertNotNull(m_pTimerService, "PenetrationRateCalculation::m_pTimerService", __FILE__, __LINE__);
    assertNotNull(m_pHeightPos, "PenetrationRateCalculation::m_pHeightPos", __FILE__, __LINE__);
    assertNotNull(m_pCrossheadPos, "PenetrationRateCalculation::m_pCrossheadPos", __FILE__, __LINE__);
    assertNotNull(m_pSensor, "PenetrationRateCalculation::m_pSensor", __FILE__, __LINE__);
    assertNotNull(m_pStopWatch, "PenetrationRateCalculation::m_pStopWatch", __FILE__, __LINE__);
    assertNotNull(m_pFilterMh, "PenetrationRateCalculation::m_pFilterMh", __FILE__, __LINE__);
    assertNotNull(m_pLongTermFilterMh, "PenetrationRateCalculation::m_pLongTermFilterMh", __FILE__, __LINE__);
    assertNotNull(m_pFilterMmPerRev, "PenetrationRateCalculation::m_pFilterMmPerRev", __FILE__, __LINE__);
    assertNotNull(m_pLongTermFilterMmPerRev, "PenetrationRateCalculation::m_pLongTermFilterMmPerRev", __FILE__,
                  __LINE__);
    // The handler is entered before the timer is scheduled, so an expiry finds its receiver.
    m_eventEntry.enter(inputs.eventService, &m_handler);
    m_pTimerService->scheduleCyclicTimer(m_timerEvent, m_updateTimeDp.get());
    m_followed.add({&m_positionCutoffDp, &m_updateTimeDp});
    applyPositionCutoff();
    // Taking the real position as the starting point keeps the first cycle from counting the whole
    // distance from the initial value as advance.
    if (readPosition()) {
        m_previousPos = m_currentPos;
    }
}

PenetrationRateCalculation::~PenetrationRateCalculation()
{
    m_pTimerService->cancelTimer(m_timerEvent);
}

// Prefers the height measurement and falls back to the crosshead position. If neither is ok, the
// position becomes 0.0, and the false result tells the caller that this is not a measurement.
bool PenetrationRateCalculation::readPosition()
{
    if (m_pHeightPos->isOk()) {
        m_currentPos = m_pHeightPos->getHeight();
        return true;
    }
    if (m_pCrossheadPos->isOk()) {
        m_currentPos = m_pCrossheadPos->getPosition();
        return true;
    }
    m_currentPos = 0.0;
    return false;
}

void PenetrationRateCalculation::reset()
{
    if (readPosition()) {
        // Equal positions mean that the next comparison in calculate() starts from here and sees
        // no old movement.
        m_previousPos = m_currentPos;
    } else {
        m_currentPos = 0.0;
        m_previousPos = 0.0;
    }
    m_positionFilter.preset(0.0);
    m_rateMh = 0.0;
    m_rateMhLongTerm = 0.0;
    m_mmPerRev = 0.0;
    m_mmPerRevLongTerm = 0.0;
    m_pFilterMh->reset();
    m_pLongTermFilterMh->reset();
    m_pFilterMmPerRev->reset();
    m_pLongTermFilterMmPerRev->reset();
    m_pSensor->reset();
    // Restarting the watch keeps the time before the reset out of the next rate.
    m_pStopWatch->start(true);
}

void PenetrationRateCalculation::calculate()
{
    // After this reset or the one below, both positions are equal. The strict comparisons that
    // follow then count no movement, and the filters start from a zero advance.
    if (!readPosition()) {
        reset();
    }
    if (m_feedChecker.hasFeedStarted()) {
        reset();
    }
    // Movement counts only in the direction the feed is commanded. Advancing downwards needs a
    // falling position and backing needs a rising one; drilling upwards swaps the two.
    bool counts = false;
    if (m_pDrillDirection->isFeedAdvancing()) {
        counts = m_pDrillDirection->isDrillingUpwardsStrict() ? m_currentPos > m_previousPos
                                                               : m_currentPos < m_previousPos;
    } else if (m_pDrillDirection->isFeedBacking()) {
        counts = m_pDrillDirection->isDrillingUpwardsStrict() ? m_currentPos < m_previousPos
                                                               : m_currentPos > m_previousPos;
    }
    double advance = 0.0;
    if (counts) {
        advance = m_positionFilter.filter(std::fabs(m_previousPos - m_currentPos));
        // The reference moves only with counted movement. Drilling down from 1000, a bounce to
        // 1005 is ignored and the reference stays at 1000, so a later 998 gives an advance of 2
        // and not 7.
        m_previousPos = m_currentPos;
    } else {
        // Feeding 0 lets the filtered advance fade out instead of freezing at its last value.
        advance = m_positionFilter.filter(0.0);
    }
    const double dt = m_pStopWatch->getLapTime() / 1000.0;
    m_pStopWatch->start(true);
    double rate = 0.0;
    if (advance > kPenRateMinAdvance && dt > kPenRateMinCycleMs) {
        // Advance is in millimetres and dt in milliseconds, so this is metres divided by hours. An
        // advance of 2 mm in 200 ms gives 0.002 / (0.2 / 3600) = 36 m/h.
        rate = (advance / 1000.0) / ((dt / 1000.0) / 3600.0);
        if (rate > kMaxRateMh) {
            rate = kMaxRateMh;
        }
    }
    m_rateMh = m_pFilterMh->filter(rate);
    m_rateMhLongTerm = m_pLongTermFilterMh->filter(rate);
    // Needs the m_rateMh computed just above: the single pulse sensor works from the rate, the
    // double pulse sensor from the advance.
    const double mm = m_pSensor->compute(advance, m_rateMh);
    m_mmPerRev = m_pFilterMmPerRev->filter(mm);
    m_mmPerRevLongTerm = m_pLongTermFilterMmPerRev->filter(mm);
}

void PenetrationRateCalculation::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint == &m_positionCutoffDp) {
        applyPositionCutoff();
    } else if (&datapoint == &m_updateTimeDp) {
        // The running timer keeps its old period, so it is cancelled and scheduled again with the
        // new one.
        m_pTimerService->cancelTimer(m_timerEvent);
        m_pTimerService->scheduleCyclicTimer(m_timerEvent, m_updateTimeDp.get());
    }
}

void PenetrationRateCalculation::publish()
{
    m_rateMhDp.set(static_cast<float>(m_rateMh));
    m_rateMhLongTermDp.set(static_cast<float>(m_rateMhLongTerm));
    m_mmPerRevDp.set(static_cast<float>(m_mmPerRev));
    m_mmPerRevLongTermDp.set(static_cast<float>(m_mmPerRevLongTerm));
}

void PenetrationRateCalculation::applyPositionCutoff()
{
    m_positionFilter.setCutoff(m_positionCutoffDp.get());
    // Clears the filter memory, so values smoothed with the old cutoff do not leak into the next
    // advance.
    m_positionFilter.preset(0.0);
}

} // namespace rb::drillControl
