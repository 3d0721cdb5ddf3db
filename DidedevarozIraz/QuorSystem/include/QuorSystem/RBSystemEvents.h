// The rig's system events (namespace rb), exchanged between the machine
// functions through the event services.
//
//     RBSystemEvents            plain event (priority 2, id 0), the base of:
//       EvHoleIsStartedOrStopped  started: true when a hole was started
//       EvMakeupProgress          progress: 1 make-up started, 2 stopping,
//                                 3 ended completed, 4 ended not completed
//       EvBreakInProgress         in progress: 1 break-out started, 0 ended;
//                                 readers take any non-zero value as under way
//     EvSystemUpAndRunning      the drill context's one announcement that the
//                               system is up; no data, one shared instance
//
// The events with a field are made anew for each publication and cloned
// with their field.
#ifndef QUORSYSTEM_RBSYSTEMEVENTS_H
#define QUORSYSTEM_RBSYSTEMEVENTS_H

#include <cstdint>

#include "QuorSystem/EventFamily.h"
#include "ZelGeneral/event/Event.h"

namespace rb {

RB_PLAIN_EVENT(RBSystemEvents);

class EvHoleIsStartedOrStopped : public RBSystemEvents {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvHoleIsStartedOrStopped, RBSystemEvents)
    explicit EvHoleIsStartedOrStopped(bool started) : m_started(started ? 1 : 0) {}
    EvHoleIsStartedOrStopped(const EvHoleIsStartedOrStopped& other) = default;

    bool isStarted() const { return m_started != 0; }

private:
    std::int32_t m_started;
};

class EvMakeupProgress : public RBSystemEvents {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvMakeupProgress, RBSystemEvents)
    static constexpr std::int32_t kStarted = 1;
    static constexpr std::int32_t kStopping = 2;
    static constexpr std::int32_t kCompleted = 3;
    static constexpr std::int32_t kNotCompleted = 4;

    explicit EvMakeupProgress(std::int32_t progress) : m_progress(progress) {}
    EvMakeupProgress(const EvMakeupProgress& other) = default;

    std::int32_t getProgress() const { return m_progress; }

private:
    std::int32_t m_progress;
};

class EvBreakInProgress : public RBSystemEvents {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvBreakInProgress, RBSystemEvents)
    explicit EvBreakInProgress(std::int32_t inProgress) : m_inProgress(inProgress) {}
    EvBreakInProgress(const EvBreakInProgress& other) = default;

    std::int32_t getInProgress() const { return m_inProgress; }
    bool isInProgress() const { return m_inProgress != 0; }

private:
    std::int32_t m_inProgress;
};

class EvSystemUpAndRunning : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN_SHARED(EvSystemUpAndRunning, zel::events::Event)
    EvSystemUpAndRunning() : Event(2, 0) {}
};

} // namespace rb

#endif
