/*
 * Runs the cyclic processing of link positions: read, check, report, then derive speeds and
 * cylinder values. A health counter starts at 2 and drops with each failed cycle, so brief
 * disturbances pass before events are raised. A history of samples supplies both the state of the
 * previous cycle and the old positions for the speed calculation. The raw positions and status
 * double as working storage for that calculation, which makes the order of steps in update
 * important.
 */
#include "Pos/IPositionData.h"

#include <cmath>

#include "Base/eventreport/EventReporting.h"
#include "Pos/ICylinderOutput.h"
#include "Pos/PosLinkData.h"
#include "Pos/PosParameterInterface.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/database/DbParamOrder.h"

// The speed window covers as many whole cycles as fit in 300 ms: a 40 ms cycle gives 7 samples and
// 0.28 s. Cycle times outside 1 to 299 use 6 samples. m_windowSeconds is computed from
// m_windowSamples, so that member must be declared first.
IPositionData::IPositionData(const ZelVector<PosLinkData*>& links, long cylinderCount, std::int32_t cycleTimeMs,
                             IGeometryTransformations* geometry, const PosParameterInterface* params,
                             ZelStopWatch::TickSource ticks)
    : m_rawPositions(links.getSize()),
      m_currentPositions(links.getSize()),
      m_linkSpeeds(links.getSize()),
      m_cylinderPositions(cylinderCount),
      m_cylinderSpeeds(cylinderCount),
      m_windowSamples(cycleTimeMs >= 1 && cycleTimeMs <= 299 ? 300 / cycleTimeMs : 6),
      m_windowSeconds(cycleTimeMs * m_windowSamples * 0.001),
      m_cycleSeconds(cycleTimeMs * 0.001),
      m_startUp(ticks),
      m_links(links),
      m_linkCount(links.getSize()),
      m_geometry(geometry),
      m_params(params),
      m_positionItems(params != nullptr ? &params->positionItems : nullptr),
      m_developerItems(params != nullptr ? &params->developerCommandItems : nullptr),
      m_events(params != nullptr ? &params->events : nullptr),
      m_linkPositionsItem(params != nullptr ? params->positionItems.linkPositions : DataBaseIdent::kNoId)
{
    IPositionData::reset();
    PositionStorage sample;
    sample.positions = m_rawPositions;
    sample.status = m_status;
    // Filling the history in advance gives computeSpeeds a sample to compare with from the first
    // cycle. Each update then adds one and removes one, which keeps the length constant.
    for (long i = 0; i < m_windowSamples; ++i) {
        m_history.addHead(sample);
    }
    m_startUp.startWithTimeout(kStartUpMs, true);
}

IPositionData::~IPositionData() = default;

void IPositionData::onLinkCheckFailed(int, bool, bool) {}

bool IPositionData::isPositionDataValid()
{
    DebugInfo::reportAssert("IPositionData", 498);
    return isHealthy();
}

int IPositionData::handleDeveloperCommand(long command)
{
    if (command == 111) {
        onPositionDataError();
    }
    return 0;
}

void IPositionData::onPositionDataError() {}

bool IPositionData::handleOrder(const DbParamOrder& order)
{
    // Lets a developer command run the same hook as a real position error.
    if (m_developerItems != nullptr && order.getDataBaseIdent().id == m_developerItems->command) {
        handleDeveloperCommand(order.getLong());
    }
    return true;
}

void IPositionData::reset()
{
    m_currentPositions.fill(0.0);
    m_linkSpeeds.fill(0.0);
    m_cylinderPositions.fill(0.0);
    m_cylinderSpeeds.fill(0.0);
    m_health = 2;
}

void IPositionData::report(std::int32_t eventId, bool state)
{
    zel::eventreport::reportBoomEventState(eventId, state, currentModuleIndex());
}

void IPositionData::update()
{
    // computeSpeeds left the oldest sample in these members. Without restoring the newest one,
    // m_previousStatus would come from the far end of the window instead of the last cycle.
    if (!m_history.isEmpty()) {
        m_rawPositions = m_history.getHead()->value.positions;
        m_status = m_history.getHead()->value.status;
    }
    m_previousStatus = m_status;
    readPositions();
    if (!checkPositions()) {
        --m_health;
        reportPositionStatus();
    } else {
        // Withdraws the status error only after enough failed cycles for it to have been raised.
        if (m_health < 0 && m_previousStatus == kSensorsNotValid && m_events != nullptr) {
            report(m_events->statusErr, false);
        }
        m_health = 2;
        if (m_previousStatus == kCheckFailed) {
            if (m_events != nullptr) {
                report(m_events->reliabilityErr, false);
            }
            m_reliabilityRaised = false;
        }
    }
    // Must follow checkPositions, which compares the new raw positions with those of the last
    // cycle still held here. Positions that failed the check are taken over too; m_checkedStatus
    // carries the verdict.
    m_currentPositions = m_rawPositions;
    m_checkedStatus = m_status;
    PositionStorage sample;
    sample.positions = m_rawPositions;
    sample.status = m_status;
    m_history.addHead(sample);
    computeSpeeds();
    if (m_geometry != nullptr) {
        m_geometry->linkToCylinderPositions(m_currentPositions, m_cylinderPositions);
        m_geometry->linkToCylinderVelocities(m_linkSpeeds, m_currentPositions, m_cylinderSpeeds, false);
    }
    if (m_linkPositionsItem != DataBaseIdent::kNoId) {
        for (long i = 0; i < m_linkCount; ++i) {
            m_db.setFloat(DataBaseIdent(m_linkPositionsItem, -3, static_cast<std::int32_t>(i)), m_currentPositions[i]);
        }
    }
}

void IPositionData::computeSpeeds()
{
    ZelList<PositionStorage>::Position oldest = m_history.getTail();
    if (oldest == nullptr) {
        return;
    }
    // With 7 samples kept, the new one makes 8, so the oldest lies exactly 7 cycles back, matching
    // m_windowSeconds. A move of 0.014 in 0.28 s gives a speed of 0.05.
    m_rawPositions = oldest->value.positions;
    m_status = oldest->value.status;
    m_history.removeAt(oldest);
    for (long i = 0; i < m_linkCount; ++i) {
        m_linkSpeeds[i] = m_windowSeconds > 0.0 ? (m_currentPositions[i] - m_rawPositions[i]) / m_windowSeconds : 0.0;
    }
}

bool IPositionData::checkPositions()
{
    // During start-up every cycle passes, whatever its status, and a pending calibration change
    // stays set until checking begins.
    if (!m_startUp.isExpired()) {
        return true;
    }
    bool inRange = true;
    bool speedOk = true;
    bool ok = false;
    const bool loading =
        m_positionItems != nullptr && m_db.getBool(DataBaseIdent::own(m_positionItems->loadingParameters), ok);
    const bool calibrationChange =
        m_positionItems != nullptr && m_db.getBool(DataBaseIdent::own(m_positionItems->inputCalibrationChange), ok);
    // The first valid cycle after a sensor failure is not checked, since the position may have
    // moved on unseen in the meantime.
    if (m_status == kValid && m_previousStatus != kSensorsNotValid) {
        bool allPassed = true;
        for (long i = 0; i < m_linkCount; ++i) {
            PosLinkData* link = m_links[i];
            if (link == nullptr || link->skipsPositionCheck()) {
                continue;
            }
            const double x = m_rawPositions[i];
            // The negated comparison makes a NaN position fail as well.
            if (!(x > link->getLowerLimitWithTolerance() && x < link->getUpperLimitWithTolerance())) {
                inRange = false;
            }
            // The speed is only judged while all links so far are in range and the last cycle was
            // valid, as otherwise there is no sound position to compare with.
            if (inRange && m_previousStatus == kValid && m_cycleSeconds > 0.0 &&
                !(std::fabs(x - m_currentPositions[i]) / m_cycleSeconds < m_speedCheckFactor * link->getMaxVelocity())) {
                speedOk = false;
            }
            // inRange and speedOk stay false once a link fails, so allPassed lets only the first
            // failing link of a cycle be reported.
            if (!m_reliabilityRaised && !loading && !calibrationChange && (!inRange || !speedOk) && allPassed) {
                onLinkCheckFailed(static_cast<int>(i), inRange, speedOk);
            }
            allPassed = inRange && speedOk;
        }
    } else if (m_status == kValidUnchecked) {
        m_status = kValid;
    }
    // New parameters or a new calibration can make positions jump without movement, so the speed
    // failure is forgiven. A range failure still counts.
    if (!speedOk && (loading || calibrationChange)) {
        speedOk = true;
    }
    // The change excuses one checked cycle only.
    if (calibrationChange) {
        m_db.setBool(DataBaseIdent::own(m_positionItems->inputCalibrationChange), false);
    }
    if (!inRange || !speedOk) {
        m_status = kCheckFailed;
        // Skips the grace cycles: update lowers this to -1, so a failed check after a valid cycle
        // raises the reliability error at once.
        if (m_previousStatus == kValid) {
            m_health = 0;
        }
    }
    return m_status == kValid;
}

void IPositionData::reportStatusErr()
{
    if (m_events == nullptr) {
        return;
    }
    // The status error replaces the reliability error, so the two do not stand together.
    if (m_reliabilityRaised) {
        report(m_events->reliabilityErr, false);
        m_reliabilityRaised = false;
    }
    report(m_events->statusErr, true);
    onPositionDataError();
}

void IPositionData::reportPositionStatus()
{
    // With failing sensors and a start at 2, the first cycle is silent at 1, the second warns at 0
    // and the third raises the error at -1.
    if (m_health >= 1) {
        return;
    }
    if (m_health == 0) {
        if (m_status == kSensorsNotValid) {
            if (m_events != nullptr) {
                zel::eventreport::reportBoomEvent(m_events->statusWarn, currentModuleIndex());
            }
            onPositionDataError();
        } else if (m_status == kCheckFailed) {
            DebugInfo::reportAssert("IPositionData", 371);
        } else {
            DebugInfo::reportAssert("IPositionData", 380);
        }
        return;
    }
    if (m_health == -1) {
        if (m_status == kSensorsNotValid) {
            reportStatusErr();
        } else if (m_status == kCheckFailed) {
            if (m_events != nullptr) {
                report(m_events->reliabilityErr, true);
            }
            m_reliabilityRaised = true;
        } else {
            DebugInfo::reportAssert("IPositionData", 405);
        }
        return;
    }
    // Below -1 the error is already out; only a change from a failed check to failed sensors still
    // needs a new event.
    if (m_status == kSensorsNotValid && m_reliabilityRaised) {
        reportStatusErr();
    }
}

void IPositionData::getPositions(ZelVector<double>& out) const
{
    // The caller must size the vector beforehand; on a mismatch it is left unchanged.
    if (out.getSize() != m_linkCount) {
        DebugInfo::reportAssert("IPositionData", 106);
        return;
    }
    out = m_currentPositions;
}

void IPositionData::getCylinderSpeeds(ZelVector<double>& out) const
{
    if (out.getSize() != m_cylinderSpeeds.getSize()) {
        DebugInfo::reportAssert("IPositionData", 145);
        return;
    }
    out = m_cylinderSpeeds;
}
