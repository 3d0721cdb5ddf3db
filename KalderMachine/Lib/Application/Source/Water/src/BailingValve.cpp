/*
 * Puts a current on the bailing valve's output item and keeps the load valve in step with it:
 * driving requests the load valve for the bailing user, stopping zeroes the output and releases
 * it.
 */
#include "Water/BailingValve.h"

#include "Water/IWaterBailing.h"

namespace kalder::water {

BailingValve::BailingValve(ILoadValve* loadValve, zel::datapoint::LongDatapoint* output,
                           zel::datapoint::BoolDatapoint* emergencyStop, zel::datapoint::BoolDatapoint* forcedOutput)
    : m_pLoadValve(loadValve), m_pOutput(output), m_pEmergencyStop(emergencyStop), m_pForcedOutput(forcedOutput)
{
}

void BailingValve::follow(zel::datapoint::FollowedDatapoints& watch)
{
    watch.follow(*m_pEmergencyStop, [this] {
        m_emergencyStop = m_pEmergencyStop->get();
        if (m_emergencyStop) {
            m_pLoadValve->release(kBailingLoadValveUser);
        }
    });
    watch.copy(*m_pForcedOutput, m_forcedOutput);
}

void BailingValve::drive(std::int32_t current)
{
    m_pOutput->set(current);
    m_pLoadValve->request(kBailingLoadValveUser);
}

// The current is dropped, not stored, while blocked; a caller that still wants it must ask again.
void BailingValve::driveUnlessBlocked(std::int32_t current)
{
    if (!isBlocked()) {
        drive(current);
    }
}

void BailingValve::stop()
{
    m_pOutput->set(0);
    m_pLoadValve->release(kBailingLoadValveUser);
}

// The sign gives the direction, so only exactly 0 stops; -300 drives just as 300 does.
void BailingValve::set(std::int32_t current)
{
    if (current != 0) {
        drive(current);
    } else {
        stop();
    }
}

} // namespace kalder::water
