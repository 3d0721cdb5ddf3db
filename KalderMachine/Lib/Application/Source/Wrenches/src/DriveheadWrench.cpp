/*
 * Turns an engage, retract or no request into a signed current, from values that the subscriptions
 * keep in plain fields. The shared command handles the status, the forced output, the permission
 * to move and ignored sensors, in that order, and only then passes to commandBySensors, where the
 * two wrenches differ. Nothing is latched between calls, so a movement ends at its limit only if
 * command is called repeatedly.
 */
#include "Wrenches/DriveheadWrench.h"

#include <cmath>

#include "Wrenches/WrenchMotion.h"
#include "ZelBasic/AssertionFailure.h"

namespace kalder::wrenches {

namespace {

constexpr std::int32_t kStatusBetween = 0;
constexpr std::int32_t kStatusRetracted = 1;
constexpr std::int32_t kStatusEngaged = 2;

// The status written only when it changed.
void writeStatus(zel::datapoint::LongDatapoint* output, std::int32_t& last, std::int32_t status)
{
    if (status != last) {
        last = status;
        output->set(status);
    }
}

} // namespace

DriveheadWrench::~DriveheadWrench() = default;

void DriveheadWrench::clearOutputs()
{
    m_points.current->set(0);
    // This matches the initial 0 of m_guiStatus; writeStatus compares with that field, so the
    // first write from a command comes with the first nonzero status.
    m_points.guiStatus->set(0);
}

void DriveheadWrench::followSharedPoints()
{
    m_watch.copy(*m_points.normalCurrent, m_normalCurrent);
    m_watch.copy(*m_points.position, m_position);
    m_watch.copy(*m_points.fullyRetractedPos, m_fullyRetractedPos);
    m_watch.copy(*m_points.engagedPos, m_engagedPos);
    m_watch.copy(*m_points.sensorsIgnored, m_sensorsIgnored);
}

bool DriveheadWrench::drive(std::int32_t current)
{
    m_points.current->set(current);
    // True means a nonzero current, so a configured current of 0 counts as not driving.
    return current != 0;
}

bool DriveheadWrench::command(int request)
{
    // Done before the early returns, so the status follows the position even under the forced
    // output. Retracted takes precedence: without the seal, ignored sensors make both ends true
    // and show 1.
    writeStatus(m_points.guiStatus, m_guiStatus,
                showsRetracted() ? kStatusRetracted : (isEngaged() ? kStatusEngaged : kStatusBetween));
    if (isForced(*m_pCommonData)) {
        return false;
    }
    if (!mayMove(*m_pCommonData)) {
        return drive(0);
    }
    if (m_sensorsIgnored) {
        return drive(request == kEngage ? -m_normalCurrent : (request == kRetract ? m_normalCurrent : 0));
    }
    return commandBySensors(request);
}

void DriveheadWrench::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

DriveheadWrenchWithoutSeal::DriveheadWrenchWithoutSeal(const DriveheadWrenchPoints& points,
                                                       IMovingMechanicsCommonDataSupplier* commonData)
    : DriveheadWrench(points, commonData)
{
    zel::assert::assertNotNull(commonData, "DriveheadWrenchWithoutSeal::m_pCommonData", __FILE__, __LINE__);
    clearOutputs();
    followSharedPoints();
}

bool DriveheadWrenchWithoutSeal::commandBySensors(int request)
{
    if (request == kEngage && !isEngaged()) {
        return drive(-m_normalCurrent);
    }
    if (request == kRetract && !isRetracted()) {
        return drive(m_normalCurrent);
    }
    return drive(0);
}

DriveheadWrenchWithSeal::DriveheadWrenchWithSeal(const DriveheadWrenchPoints& points,
                                                 zel::events::IEventService* eventService,
                                                 IMovingMechanicsCommonDataSupplier* commonData,
                                                 const ICrossheadPos* crossheadPos)
    : DriveheadWrench(points, commonData), pEventService(eventService), m_pCrossheadPos(crossheadPos)
{
    zel::assert::assertNotNull(pEventService, "DriveheadWrenchWithSeal::pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(commonData, "DriveheadWrenchWithSeal::m_pCommonData", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pCrossheadPos, "DriveheadWrenchWithSeal::m_pCrossheadPos", __FILE__, __LINE__);
    clearOutputs();
    m_eventEntry.enter(pEventService, this);
    followSharedPoints();
    m_watch.copy(*m_points.sealedCurrent, m_sealedCurrent);
    m_watch.copy(*m_points.retractedSealedPos, m_retractedSealedPos);
    m_watch.copy(*m_points.tolerancePos, m_tolerancePos);
    m_watch.copy(*m_points.drillDirectionUpwards, m_drillDirectionUpwards);
    m_watch.copy(*m_points.lockedDrillingOn, m_lockedDrillingOn);
    m_watch.copy(*m_points.sectorMin, m_sectorMin);
    m_watch.copy(*m_points.sectorMax, m_sectorMax);
}

DriveheadWrenchWithSeal::~DriveheadWrenchWithSeal() = default;

bool DriveheadWrenchWithSeal::isInSealedSector() const
{
    if (!m_drillDirectionUpwards || !(m_lockedDrillingOn || m_jam)) {
        return false;
    }
    // The fraction is dropped before the inclusive comparison: with limits 1000 and 1200, 1200.9
    // is still inside and 999.9 is outside.
    const double crosshead = std::trunc(m_pCrossheadPos->getPosition());
    return m_sectorMin <= crosshead && crosshead <= m_sectorMax;
}

bool DriveheadWrenchWithSeal::isNearSealed() const
{
    // Two-sided, unlike isAtOrInsideSealed: with a sealed position of 50 and a tolerance of 2, a
    // wrench at 47 is inside but not near.
    return std::fabs(m_position - m_retractedSealedPos) <= m_tolerancePos;
}

bool DriveheadWrenchWithSeal::isAtOrInsideSealed() const
{
    return m_position <= m_retractedSealedPos + m_tolerancePos;
}

bool DriveheadWrenchWithSeal::commandBySensors(int request)
{
    if (request == kEngage) {
        return drive(m_position >= m_engagedPos ? 0 : -m_normalCurrent);
    }
    if (request == kRetract) {
        if (m_position <= m_fullyRetractedPos) {
            return drive(0);
        }
        if (!isInSealedSector()) {
            return drive(m_normalCurrent);
        }
        // With the band 48 to 52, retraction stops at 52. Below the band this gives 0 as well;
        // moving back out happens only without a request.
        return drive(isAtOrInsideSealed() ? 0 : m_sealedCurrent);
    }
    if (!isAtOrInsideSealed()) {
        return drive(0);
    }
    // Already at or inside, so not near means below the band: from 47 the wrench is driven
    // outwards until it reads 48.
    if (isInSealedSector() && !isNearSealed()) {
        return drive(-m_sealedCurrent);
    }
    // Once the sector no longer applies, a wrench resting at the seal retracts fully without any
    // request.
    if (!isInSealedSector() && m_position > m_fullyRetractedPos) {
        return drive(m_normalCurrent);
    }
    return drive(0);
}

} // namespace kalder::wrenches
