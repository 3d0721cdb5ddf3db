// kalder::water::BailingValve: the bailing valve's output and the load valve
// behind it, as both bailing kinds drive them. A drive writes its current to
// the output and requests the load valve (user kBailingLoadValveUser); a stop
// writes 0 and releases it. The valve is blocked while the emergency stop or
// the forced output is set, and an emergency stop releases the load valve.
//
//     m_valve.follow(m_watch);              // owner's constructor
//     m_valve.driveUnlessBlocked(current);
#ifndef WATER_BAILINGVALVE_H
#define WATER_BAILINGVALVE_H

#include <cstdint>

#include "Misc/ILoadValve.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder::water {

class BailingValve {
public:
    // Nothing is owned.
    BailingValve(ILoadValve* loadValve, zel::datapoint::LongDatapoint* output,
                 zel::datapoint::BoolDatapoint* emergencyStop, zel::datapoint::BoolDatapoint* forcedOutput);
    // What follow() gives the watch refers to this valve, so it is neither
    // copied nor moved (no move operations are declared without the copy).
    BailingValve(const BailingValve&) = delete;
    BailingValve& operator=(const BailingValve&) = delete;

    // Follows the emergency stop and the forced output in the owner's watch.
    void follow(zel::datapoint::FollowedDatapoints& watch);

    bool isBlocked() const { return m_emergencyStop || m_forcedOutput; }
    // A drive, or nothing while the valve is blocked.
    void driveUnlessBlocked(std::int32_t current);
    void stop();
    // A drive of a current other than 0, a stop of 0.
    void set(std::int32_t current);

private:
    void drive(std::int32_t current);

    ILoadValve* m_pLoadValve;
    zel::datapoint::LongDatapoint* m_pOutput;
    zel::datapoint::BoolDatapoint* m_pEmergencyStop;
    zel::datapoint::BoolDatapoint* m_pForcedOutput;
    bool m_emergencyStop = false;
    bool m_forcedOutput = false;
};

} // namespace kalder::water

#endif
