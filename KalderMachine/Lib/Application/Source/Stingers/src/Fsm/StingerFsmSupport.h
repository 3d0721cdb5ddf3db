// What the stinger manager machine's states, actions and guards share: the
// group commands, the reports and the lever tests.
#ifndef STINGERS_SRC_FSM_STINGERFSMSUPPORT_H
#define STINGERS_SRC_FSM_STINGERFSMSUPPORT_H

#include <cstdint>

#include "Base/eventreport/EventReporting.h"
#include "Stingers/Fsm/IPwmStingerManagerFsmData.h"

namespace kalder::stinger::fsmsupport {

// The event ids of the stinger machine's reports.
constexpr std::int32_t kDerrickAngleWarning = 20005;          // EV_DERRICK_ANGLE_WARNING
// Reported on entry to SDisabledInterlockMode and withdrawn on its exit.
constexpr std::int32_t kStingerEmergencyMode = 20010;         // EV_STINGER_EMERGENCY_MODE
constexpr std::int32_t kTopStingerPressurized = 20612;        // EV_TOP_STINGER_PRESSURIZED
// The pressure warnings 20616, 20618 and 20620 are withdrawn together when a pressurized level is
// left; the matching aborts 20617, 20619 and 20621 are withdrawn by clearAbortReports instead.
constexpr std::int32_t kLockedLowPressureWarning = 20616;     // EV_LOCKED_STINGER_LOW_PRESSURE_WARNING
constexpr std::int32_t kLockedLowPressureAbort = 20617;       // EV_LOCKED_STINGER_LOW_PRESSURE_ABORT
constexpr std::int32_t kActiveAutoLowPressureWarning = 20618; // EV_ACTIVE_AUTO_STINGER_LOW_PRESSURE_WARNING
constexpr std::int32_t kActiveAutoLowPressureAbort = 20619;   // EV_ACTIVE_AUTO_STINGER_LOW_PRESSURE_ABORT
constexpr std::int32_t kHighPressureWarning = 20620;          // EV_STINGER_HIGH_PRESSURE_WARNING
constexpr std::int32_t kHighPressureAbort = 20621;            // EV_STINGER_HIGH_PRESSURE_ABORT
constexpr std::int32_t kMoveDetectedError = 20622;            // EV_STINGER_MOVE_DETECTED_ERROR
constexpr std::int32_t kAutoStinger = 20640;                  // EV_STINGER_AUTO_STINGER
constexpr std::int32_t kRockContactLost = 20641;              // EV_STINGER_ROCKCONTACT_LOST
constexpr std::int32_t kTopInterlockBase = 20642;             // EV_TOP_STINGER_INTERLOCK_BASE_STINGER

// The contact criteria.
constexpr int kRockContact = 3;
constexpr int kDrillPressureContact = 4;
constexpr int kLastRequestContact = 9;

// Every stinger of the group gets output 0.
inline void stop(IStingerGroupHandler* group)
{
    // Selection 4 addresses the whole group, so the lever's own selection plays no part in a stop.
    group->moveStingers(4, 0, 0.0);
}

// Hands the lever input on unchanged. The caller picks the group, and nothing here checks that the
// input belongs to that level.
inline void move(IStingerGroupHandler* group, const StingerInputState& input)
{
    group->moveStingers(input.selection, input.inactive, input.value);
}

// Takes one of the contact criteria above in addition to what move passes on.
inline void moveUntilContact(IStingerGroupHandler* group, const StingerInputState& input, int criterion)
{
    group->moveStingersUntilContact(input.selection, input.inactive, input.value, criterion);
}

// Covers active and passive groups, so a stinger is stopped whichever of the two the selection has
// put it in.
inline void stopAll(IPwmStingerManagerFsmData& data)
{
    stop(data.getBaseActiveGroup());
    stop(data.getBasePassiveGroup());
    stop(data.getTopActiveGroup());
    stop(data.getTopPassiveGroup());
}

// The passive groups are included so that no group keeps a contact found before the reset.
inline void resetContactAll(IPwmStingerManagerFsmData& data)
{
    data.getBaseActiveGroup()->resetContact();
    data.getBasePassiveGroup()->resetContact();
    data.getTopActiveGroup()->resetContact();
    data.getTopPassiveGroup()->resetContact();
}

// Sends an event as on or off, so a report made with true needs a matching false on the way out.
inline void report(IPwmStingerManagerFsmData& data, std::int32_t eventId, bool active)
{
    data.reportEvent(eventId, active, zel::eventreport::EventReporting::reportingIdent());
}

// Takes no active flag, so unlike report it leaves nothing to withdraw later.
inline void reportMessage(IPwmStingerManagerFsmData& data, std::int32_t eventId)
{
    data.reportEventMessage(eventId, zel::eventreport::EventReporting::reportingIdent());
}

// Sends false for six events without asking whether they are active. The derrick angle warning is
// among them, but the three pressure warnings are not.
inline void clearAbortReports(IPwmStingerManagerFsmData& data)
{
    report(data, kMoveDetectedError, false);
    report(data, kRockContactLost, false);
    report(data, kDerrickAngleWarning, false);
    report(data, kHighPressureAbort, false);
    report(data, kLockedLowPressureAbort, false);
    report(data, kActiveAutoLowPressureAbort, false);
}

// Switches both levels together, so a state cannot freeze one and forget the other.
inline void setSelectionsChangeable(IPwmStingerManagerFsmData& data, bool changeable)
{
    data.setTopSelectionChangeable(changeable);
    data.setBaseSelectionChangeable(changeable);
}

// The lever tests: the base lever with selection 6 and directions 1 (out)
// and 2 (in), the top lever with selection 7 and directions 3 and 4; the
// passive forms ask for a stinger outside the active set.
inline bool baseOut(IPwmStingerManagerFsmData& d, const StingerInputState& r, int inactive = 0)
{
    return d.isInputActive(r, 6, 1, inactive);
}
inline bool baseIn(IPwmStingerManagerFsmData& d, const StingerInputState& r, int inactive = 0)
{
    return d.isInputActive(r, 6, 2, inactive);
}
inline bool topOut(IPwmStingerManagerFsmData& d, const StingerInputState& r, int inactive = 0)
{
    // The directions of the two levers do not overlap, so a top direction goes with selection 7
    // and a base direction with 6.
    return d.isInputActive(r, 7, 3, inactive);
}
inline bool topIn(IPwmStingerManagerFsmData& d, const StingerInputState& r, int inactive = 0)
{
    return d.isInputActive(r, 7, 4, inactive);
}
// Direction 0 is the same for both levers, so only the selection, 6 here and 7 for the top, tells
// them apart.
inline bool baseNeutral(IPwmStingerManagerFsmData& d, const StingerInputState& r)
{
    return d.isInputActive(r, 6, 0, 0);
}
inline bool topNeutral(IPwmStingerManagerFsmData& d, const StingerInputState& r)
{
    return d.isInputActive(r, 7, 0, 0);
}
// Selection 5 is used for both levels, so the direction alone names the level: 1 asks for the base
// outwards, 3 for the top outwards and 4 for the top inwards.
inline bool allBaseOut(IPwmStingerManagerFsmData& d, const StingerInputState& r)
{
    return d.isInputActive(r, 5, 1, 0);
}
inline bool allTopOut(IPwmStingerManagerFsmData& d, const StingerInputState& r)
{
    return d.isInputActive(r, 5, 3, 0);
}
inline bool allTopIn(IPwmStingerManagerFsmData& d, const StingerInputState& r)
{
    return d.isInputActive(r, 5, 4, 0);
}
// The value k goes in as the selection itself, so 5, 6 or 7 would turn this into one of the wider
// tests above.
inline bool baseStingerOut(IPwmStingerManagerFsmData& d, const StingerInputState& r, int k)
{
    return d.isInputActive(r, k, 1, 0);
}
inline bool baseStingerIn(IPwmStingerManagerFsmData& d, const StingerInputState& r, int k)
{
    return d.isInputActive(r, k, 2, 0);
}
inline bool topStingerOut(IPwmStingerManagerFsmData& d, const StingerInputState& r, int k)
{
    return d.isInputActive(r, k, 3, 0);
}
inline bool topStingerIn(IPwmStingerManagerFsmData& d, const StingerInputState& r, int k)
{
    return d.isInputActive(r, k, 4, 0);
}

// Ev has to offer a static prototype(). The caller cannot pass values along, so this suits events
// whose type says everything.
template <class Ev>
void dispatchShared(IPwmStingerManagerFsmData& data)
{
    data.dispatch(Ev::prototype());
}

} // namespace kalder::stinger::fsmsupport

#endif
