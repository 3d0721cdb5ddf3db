/*
 * Supplies the machine inputs that the mode guards, key handlers and tick actions ask about. Five
 * boolean datapoints are mirrored in m_cached through m_watch and refreshed when one changes, so
 * those queries read the cache. The lever status and the allocating panel are asked for anew at
 * each call.
 */
#include "Operator/KMAllocKeyDataObj.h"

namespace km::allockey {

namespace {

// Indexes into m_cached. The order must match the flags array in the constructor: kDieselOnFlag is
// 2 and picks the third entry, dieselEngineOn.
enum AllocKeyFlag { kThrustRunningFlag, kDriveRunningFlag, kDieselOnFlag, kDrillingActiveFlag, kThrustOnFlag };

} // namespace

KMAllocKeyDataObj::KMAllocKeyDataObj(ruDedu::ILeverStatus* leverStatus,
                                     zel::datapoint::BoolDatapoint* thrustMotorRunning,
                                     zel::datapoint::BoolDatapoint* hydDriveRunning,
                                     zel::datapoint::BoolDatapoint* dieselEngineOn,
                                     zel::datapoint::BoolDatapoint* drillingActive,
                                     zel::datapoint::BoolDatapoint* operatorThrustOn,
                                     zel::datapoint::LongDatapoint* allocatingPanel)
    : m_pLeverStatus(leverStatus), m_pAllocatingPanel(allocatingPanel)
{
    // Each entry is dereferenced in the loop below, so none of the five pointers may be null.
    zel::datapoint::BoolDatapoint* const flags[kFlags] = {thrustMotorRunning, hydDriveRunning, dieselEngineOn,
                                                          drillingActive, operatorThrustOn};
    for (int i = 0; i < kFlags; ++i) {
        m_watch.copy(*flags[i], m_cached[i]);
    }
}

KMAllocKeyDataObj::~KMAllocKeyDataObj() = default;

void KMAllocKeyDataObj::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    // Keeps m_cached in step with the datapoints after construction; the queries never read the
    // datapoints themselves.
    m_watch.refresh(datapoint);
}

bool KMAllocKeyDataObj::isThrustOrDriveRunning() const
{
    return m_cached[kThrustRunningFlag] || m_cached[kDriveRunningFlag];
}

bool KMAllocKeyDataObj::isThrustMotorRunning() const
{
    return m_cached[kThrustRunningFlag];
}

bool KMAllocKeyDataObj::isDieselEngineOn() const
{
    return m_cached[kDieselOnFlag];
}

bool KMAllocKeyDataObj::areLeversCentered() const
{
    return m_pLeverStatus->isCentered();
}

bool KMAllocKeyDataObj::isDrillingOrThrustOn() const
{
    return m_cached[kDrillingActiveFlag] || m_cached[kThrustOnFlag];
}

std::int32_t KMAllocKeyDataObj::getAllocatingPanel() const
{
    return m_pAllocatingPanel->get();
}

} // namespace km::allockey
