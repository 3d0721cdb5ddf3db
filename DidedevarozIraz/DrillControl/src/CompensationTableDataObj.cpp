/*
 * Gathers the compensation force over a drill pass in windows of m_step along position() and hands
 * the window means to the compensation table. Limits, thrust and emergency stop arrive through
 * datapoints, while the drill direction decides which limit is the start and which the end.
 * resetSampling empties the buffers and sets the first window, sampleData adds one reading per
 * call and closes a window through storeMean, and createTable passes the means on. A caller must
 * reset before the first sample and create the table before the next reset, because the reset
 * wipes the means.
 */
#include "DrillControl/CompensationTableDataObj.h"

#include "Base/eventreport/EventReporting.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"

namespace {

constexpr const char* kCompensationTableDataObjSource =
    "DidedevarozIraz/DrillControl/Source/CompensationTableFSM/CompensationTableDataObj";

} // namespace

namespace rb::drillControl::compensationTableFsm {

CompensationTableDataObj::CompensationTableDataObj(
    compensationTable::CompensationTable* pCompensationTable, IEventReport* pIEventReport,
    ICrossheadPos* pCrossheadPos, IDrillDirection* pDrillDirection,
    IThrustCylinderCalculations* pThrustCylinderCalculations, IThrustCylinderSensors* pThrustCylinderSensors,
    ruDedu::tools::IDebugLogger* pDebugLogger, zel::datapoint::BoolDatapoint* thrustOn,
    zel::datapoint::BoolDatapoint* emergencyStop, zel::datapoint::LongDatapoint* upperLimit,
    zel::datapoint::LongDatapoint* lowerLimit, zel::datapoint::BoolDatapoint* sequenceRunning)
    : m_pCompensationTable(pCompensationTable),
      m_pIEventReport(pIEventReport),
      m_pCrossheadPos(pCrossheadPos),
      m_pDrillDirection(pDrillDirection),
      m_pThrustCylinderCalculations(pThrustCylinderCalculations),
      m_pThrustCylinderSensors(pThrustCylinderSensors),
      m_pDebugLogger(pDebugLogger),
      m_thrustOnDp(thrustOn),
      m_emergencyStopDp(emergencyStop),
      m_upperLimitDp(upperLimit),
      m_lowerLimitDp(lowerLimit),
      m_sequenceRunning(sequenceRunning)
{
    using zel::assert::assertNotNull;
    // The collaborators are checked before the direction is first asked for below, so a missing
    // one is reported under its own member name.
    assertNotNull(m_pCompensationTable, "CompensationTableDataObj::m_pCompensationTable",
                  kCompensationTableDataObjSource, 54);
    assertNotNull(m_pIEventReport, "CompensationTableDataObj::m_pIEventReport", kCompensationTableDataObjSource, 55);
    assertNotNull(m_pCrossheadPos, "CompensationTableDataObj::m_pCrossheadPos", kCompensationTableDataObjSource, 56);
    assertNotNull(m_pDrillDirection, "CompensationTableDataObj::m_pDrillDirection", kCompensationTableDataObjSource,
                  57);
    assertNotNull(m_pThrustCylinderCalculations, "CompensationTableDataObj::m_pThrustCylinderCalculations",
                  kCompensationTableDataObjSource, 58);
    assertNotNull(m_pThrustCylinderSensors, "CompensationTableDataObj::m_pThrustCylinderSensors",
                  kCompensationTableDataObjSource, 59);
    assertNotNull(m_pDebugLogger, "CompensationTableDataObj::m_pDebugLogger", kCompensationTableDataObjSource, 60);
    // Both arrays get their full size once; storeMean then writes by index and relies on room for
    // kMaxMeans entries.
    m_meanPositions.setSize(kMaxMeans);
    m_meanCompensations.setSize(kMaxMeans);
    for (std::int32_t i = 0; i < kMaxMeans; ++i) {
        m_meanPositions[i] = 0.0;
        m_meanCompensations[i] = 0.0;
    }
    m_followed.copy(*m_thrustOnDp, m_thrustOn);
    m_followed.copy(*m_emergencyStopDp, m_emergencyStopActivated);
    // The limits are added without a target member, since onDatapointChanged reads them itself and
    // moves the window boundaries with them.
    m_followed.add({m_upperLimitDp, m_lowerLimitDp});
    // Provisional boundaries for the current direction. resetSampling, or a change of the limit
    // where the pass starts, replaces them with values built from limit and step.
    if (isDownwards()) {
        m_nextBoundary = 2100.0;
        m_previousBoundary = 999999999.0;
    } else {
        m_nextBoundary = 20.0;
        m_previousBoundary = 0.0;
    }
}

// Both limits are stored whatever the direction, but the window moves just with the limit a pass
// starts from: the upper one going down, the lower one going up. With an upper limit of 1000 and a
// step of 300, a downward window runs from 1000 to 700.
void CompensationTableDataObj::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_followed.refresh(datapoint);
    if (&datapoint == m_upperLimitDp) {
        m_upperLimit = m_upperLimitDp->get();
        if (isDownwards()) {
            m_previousBoundary = m_upperLimit;
            m_nextBoundary = static_cast<double>(m_upperLimit) - m_step;
        }
    } else if (&datapoint == m_lowerLimitDp) {
        m_lowerLimit = m_lowerLimitDp->get();
        if (m_pDrillDirection->isDrillingUpwards()) {
            m_previousBoundary = m_lowerLimit;
            m_nextBoundary = static_cast<double>(m_lowerLimit) + m_step;
        }
    }
}

// A position beyond the start limit counts as well: going down from an upper limit of 1000, both
// 1000 and 1050 qualify and 999 does not.
bool CompensationTableDataObj::isAtStartPosition()
{
    return isDownwards() ? position() >= m_upperLimit : position() <= m_lowerLimit;
}

// Tests the limit opposite to the start. Exactly at that limit isInSampleArea is still true, as
// its bounds are inclusive.
bool CompensationTableDataObj::isSampleAreaPassed()
{
    return isDownwards() ? position() <= m_lowerLimit : position() >= m_upperLimit;
}

bool CompensationTableDataObj::isInSampleArea()
{
    const double p = position();
    return p >= m_lowerLimit && p <= m_upperLimit;
}

void CompensationTableDataObj::reportEvent(int eventId)
{
    m_pIEventReport->report(eventId, zel::eventreport::EventReporting::reportingIdent());
}

void CompensationTableDataObj::reportEventState(int eventId, bool active)
{
    m_pIEventReport->reportState(eventId, active, zel::eventreport::EventReporting::reportingIdent());
}

void CompensationTableDataObj::resetSampling()
{
    m_storedCount = 0;
    m_sum = 0.0;
    m_sampleCount = 0;
    for (std::int32_t i = 0; i < kMaxMeans; ++i) {
        m_meanPositions[i] = 0.0;
        m_meanCompensations[i] = 0.0;
    }
    // The first window depends on the limits and the direction at this moment, which is why a
    // reset belongs directly before a pass.
    if (isDownwards()) {
        m_previousBoundary = m_upperLimit;
        m_nextBoundary = static_cast<double>(m_upperLimit) - m_step;
    } else {
        m_previousBoundary = m_lowerLimit;
        m_nextBoundary = static_cast<double>(m_lowerLimit) + m_step;
    }
}

// The direction picks the curve, so it must still be that of the sampled pass. The arrays go over
// at full length, and entries past m_storedCount hold the 0.0 set by the reset.
void CompensationTableDataObj::createTable()
{
    if (isDownwards()) {
        m_pCompensationTable->setDownwardsTable(m_meanPositions, m_meanCompensations);
    } else {
        m_pCompensationTable->setUpwardsTable(m_meanPositions, m_meanCompensations);
    }
}

// Downward example with limits 1000 and 200 and a step of 300: the first window closes at or below
// 700. A reading at 695 stores the mean at 695 + (1000 - 700) / 2 = 845, and the next window
// closes at 400.
void CompensationTableDataObj::sampleData()
{
    const double p = position();
    const double compensation = m_pThrustCylinderCalculations->calcExtraForce(
        m_pThrustCylinderSensors->getCapPressure(), m_pThrustCylinderSensors->getRodPressure());
    m_sum += compensation;
    m_sampleCount += 1;
    if (isDownwards()) {
        m_pDebugLogger->printXY(1, 1, "Comp table: Sampling - Pos %2.0f, Comp %2.3f     ", p, compensation);
        if (p <= m_nextBoundary && m_sampleCount > 0) {
            storeMean(p + (m_previousBoundary - m_nextBoundary) / 2, m_sum / m_sampleCount);
            // The new window starts at the position really reached, while the next boundary moves
            // on from the old boundary, so overshoot does not add up over the pass.
            m_previousBoundary = p;
            m_nextBoundary -= m_step;
            // Holding the boundary at the limit lets a shorter last window close: after 400 it
            // would be 100, below a lower limit of 200, and the pass would end with those readings
            // unstored.
            if (m_lowerLimit > m_nextBoundary) {
                m_nextBoundary = m_lowerLimit;
            }
            m_sum = 0.0;
            m_sampleCount = 0;
        }
    } else {
        m_pDebugLogger->printXY(1, 1, "Comp table: Sampling  - Pos %2.0f, Comp %2.3f     ", p, compensation);
        if (p >= m_nextBoundary && m_sampleCount > 0) {
            // Mirror of the downward case: half the window is subtracted. From 200 with a step of
            // 300, a reading at 505 is stored at 505 - (500 - 200) / 2 = 355.
            storeMean(p - (m_nextBoundary - m_previousBoundary) / 2, m_sum / m_sampleCount);
            m_previousBoundary = p;
            m_nextBoundary += m_step;
            if (m_upperLimit < m_nextBoundary) {
                m_nextBoundary = m_upperLimit;
            }
            m_sum = 0.0;
            m_sampleCount = 0;
        }
    }
}

void CompensationTableDataObj::storeMean(double meanPosition, double mean)
{
    // A full buffer keeps what it has; the new mean is reported and dropped rather than written
    // past the end.
    if (m_storedCount >= kMaxMeans) {
        DebugInfo::reportAssert(kCompensationTableDataObjSource, 200);
        return;
    }
    m_meanPositions[m_storedCount] = meanPosition;
    m_meanCompensations[m_storedCount] = mean;
    m_storedCount += 1;
    m_pDebugLogger->print("Comp table: Storing mean values. %d, %2.0f, %2.3f", m_storedCount, meanPosition, mean);
}

} // namespace rb::drillControl::compensationTableFsm
