// The events of the main drill state machine (namespace rb::drillfsm).
//
// The drilling events derive from ExternalDrillEvents, a plain event
// (priority 2, id 0) without fields. Those without fields exist once each:
// publishers hand out Class::prototype(), and cloning one gives that same
// instance back. The events with fields are made anew for each
// publication; clone copies them with their fields.
//
//     EvDrillIdlePumpOnEnter                 DStateDrillIdlePumpOn, on entry
//     EvDrillQuickStopRotationAndFeedEnter   DStateQuickStopRotationAndFeed, on entry
//     EvDrillRotationNoFeedEnter             DSSDrillNoFeed, on entry
//     EvDrillFeedTowardsRockNoRotaEnter      feeding without rotation towards the rock
//     EvDrillFeedAwayFromRockNoRotaEnter     feeding without rotation away from it
//     EvDrillRotationAndFeedTowardsRockEnter feeding with rotation towards the rock
//     EvDrillRotationAndFeedAwayFromRockEnter feeding with rotation away from it
//     EvLockedDrillFeedOff                   a feeding sub-state left
//     EvDrillJamFeedStoppedEnter             DSSDrillJamFeedStopped, on entry
//     EvDrillStopPosReached                  each cycle at the stop position
//     EvBitForceControlError                 the weight-on-bit supervision tripped
//     EvPenetrationRateControlError          the penetration-rate supervision tripped
//     EvJamShutDownEnter                     a jam shut-down state entered
//     EvNetForceResetStart, EvNetForceResetDone  a net-force reset
//     EvStopDrillingWithEmergencyRampDown    other machine functions' request
//     EvJamConditionChanged (jam, kind)      the anti-jam handler; kind 0 none,
//                                            1 torque limit, 2 anti-jam level
//
// EvDrillInputChanged (command, source; source 0 unchanged, 1 manual drill
// input, 2 drill command broker) derives from DrillInputEvents and
// EvJogInputChanged (jog input value, source) from JogInputEvents, plain
// events without fields of their own.
#ifndef MAINDRILLFSM_DRILLFSMEVENTS_H
#define MAINDRILLFSM_DRILLFSMEVENTS_H

#include <cstdint>

#include "QuorSystem/EventFamily.h"
#include "ZelGeneral/event/Event.h"

namespace rb::drillfsm {

RB_PLAIN_EVENT(ExternalDrillEvents);

RB_SHARED_EVENT(EvDrillIdlePumpOnEnter, ExternalDrillEvents);
RB_SHARED_EVENT(EvDrillQuickStopRotationAndFeedEnter, ExternalDrillEvents);
RB_SHARED_EVENT(EvDrillRotationNoFeedEnter, ExternalDrillEvents);
RB_SHARED_EVENT(EvDrillFeedTowardsRockNoRotaEnter, ExternalDrillEvents);
RB_SHARED_EVENT(EvDrillFeedAwayFromRockNoRotaEnter, ExternalDrillEvents);
RB_SHARED_EVENT(EvDrillRotationAndFeedTowardsRockEnter, ExternalDrillEvents);
RB_SHARED_EVENT(EvDrillRotationAndFeedAwayFromRockEnter, ExternalDrillEvents);
RB_SHARED_EVENT(EvLockedDrillFeedOff, ExternalDrillEvents);
RB_SHARED_EVENT(EvDrillJamFeedStoppedEnter, ExternalDrillEvents);
RB_SHARED_EVENT(EvDrillStopPosReached, ExternalDrillEvents);
RB_SHARED_EVENT(EvBitForceControlError, ExternalDrillEvents);
RB_SHARED_EVENT(EvPenetrationRateControlError, ExternalDrillEvents);
RB_SHARED_EVENT(EvJamShutDownEnter, ExternalDrillEvents);
RB_SHARED_EVENT(EvNetForceResetStart, ExternalDrillEvents);
RB_SHARED_EVENT(EvNetForceResetDone, ExternalDrillEvents);
RB_SHARED_EVENT(EvStopDrillingWithEmergencyRampDown, ExternalDrillEvents);

class EvJamConditionChanged : public ExternalDrillEvents {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvJamConditionChanged, ExternalDrillEvents)
    EvJamConditionChanged(bool jam, std::int32_t jamKind) : m_jam(jam), m_jamKind(jamKind) {}
    EvJamConditionChanged(const EvJamConditionChanged& other) = default;

    bool isJam() const { return m_jam; }
    std::int32_t getJamKind() const { return m_jamKind; }

private:
    bool m_jam;
    std::int32_t m_jamKind;
};

RB_PLAIN_EVENT(DrillInputEvents);

class EvDrillInputChanged : public DrillInputEvents {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvDrillInputChanged, DrillInputEvents)
    EvDrillInputChanged(std::int32_t command, std::int32_t source) : m_command(command), m_source(source) {}
    EvDrillInputChanged(const EvDrillInputChanged& other) = default;

    std::int32_t getCommand() const { return m_command; }
    std::int32_t getSource() const { return m_source; }

private:
    std::int32_t m_command;
    std::int32_t m_source;
};

RB_PLAIN_EVENT(JogInputEvents);

class EvJogInputChanged : public JogInputEvents {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvJogInputChanged, JogInputEvents)
    EvJogInputChanged(std::int32_t jogInput, std::int32_t source) : m_jogInput(jogInput), m_source(source) {}
    EvJogInputChanged(const EvJogInputChanged& other) = default;

    std::int32_t getJogInput() const { return m_jogInput; }
    std::int32_t getSource() const { return m_source; }

private:
    std::int32_t m_jogInput;
    std::int32_t m_source;
};

} // namespace rb::drillfsm

#endif
