// rb::autoDrilling::StateSupport: the checks and feed commands that several
// states of the automatic drilling share.
#ifndef AUTODRILLING_SRC_STATESUPPORT_H
#define AUTODRILLING_SRC_STATESUPPORT_H

#include "AutoDrilling/AutoDrillingFsmData.h"

namespace rb::autoDrilling {

// The rotation speed counts as down at the start speed once it is below
// this share of the start speed.
constexpr double kStartRpmReachedFactor = 1.2;

class StateSupport {
public:
    // The start and run conditions, the first failing one reported:
    // permission, no emergency stop, thrust and rotation pumps, lube
    // motor, gear, bailing (piloting only), length sensor, no outside error
    // and, with reportJam, no jam shown.
    static bool checkStartConditions(AutoDrillingFsmData& data, bool reportJam);
    // The net force differs from the stored one by at most the max net
    // force before rock contact.
    static bool isNetForceNearStoredBitForce(AutoDrillingFsmData& data);
    // Command 1 while the feed is on.
    static void stopDrillFeed(AutoDrillingFsmData& data);
    // Command 9, or 10, while the feed is off; a failed check otherwise.
    static void startDrillFeedTowardsRock(AutoDrillingFsmData& data);
    static void startDrillFeedAwayFromRock(AutoDrillingFsmData& data);
};

// The machine's own events, dispatched into it, and the net-force-reset
// time-out.
template <class Ev>
void dispatchOwn(AutoDrillingFsmData& data)
{
    data.dispatch(Ev::prototype());
}
void cancelNetForceResetTimeout(AutoDrillingFsmData& data);
// Before rock contact the penetration rate may not pass the collaring
// maximum of the mode.
bool isPenRateTooHigh(AutoDrillingFsmData& data);
// Reports the event and dispatches EvQuit.
void reportAndQuit(AutoDrillingFsmData& data, std::int32_t eventId);
// Dispatches EvDone once the step timer has run out.
void doneWhenStepTimerExpired(AutoDrillingFsmData& data);
// Time-outs of the step timer in whole milliseconds from seconds.
std::uint64_t secondsToMs(double seconds);

} // namespace rb::autoDrilling

#endif
