// The states and transitions of the air compressor machine
// (KMCompressorFsm.h).
#ifndef MISC_SRC_KMCOMPRESSORSTATES_H
#define MISC_SRC_KMCOMPRESSORSTATES_H

#include "Misc/CompressorEvents.h"
#include "Misc/KMCompressorFsm.h"
#include "ZelGeneral/fsm/ExternalTransition.h"
#include "ZelGeneral/fsm/InternalTransition.h"
#include "ZelGeneral/fsm/State.h"

namespace kalder::misc {

// A state of the machine; a state with nothing of its own is one of these
// as it is.
class KMCompressorState : public zel::fsm::State<KMCompressorFsm> {
public:
    KMCompressorState(const char* name, KMCompressorFsm* fsm) : State(ZelString(name), fsm) {}

protected:
    // Dereferences without a check, so a state needs a valid machine.
    KMCompressorFsm& machine() const { return *getFsm(); }
};

// Surrounds the start delay, unloaded and loaded states. Switching off at its exit covers both
// high temperature and deactivation, while a change between its inner states does not trigger it.
class KMCRunning : public KMCompressorState {
public:
    explicit KMCRunning(KMCompressorFsm* fsm) : KMCompressorState("KMCRunning", fsm) {}

protected:
    void onExit(const zel::events::Event&) override { machine().switchOff(); }
};

// The compressor is still off in this state; the transition out of it switches it on.
class KMCStartDelay : public KMCompressorState {
public:
    explicit KMCStartDelay(KMCompressorFsm* fsm) : KMCompressorState("KMCStartDelay", fsm) {}

protected:
    void onEntry(const zel::events::Event&) override { machine().scheduleStartDelay(); }
};

class KMCUnloaded : public KMCompressorState {
public:
    explicit KMCUnloaded(KMCompressorFsm* fsm) : KMCompressorState("KMCUnloaded", fsm) {}

protected:
    void onEntry(const zel::events::Event&) override { machine().setLoadOutput(false); }
};

// Needs no exit action: the load output is cleared by the entry of KMCUnloaded or, when KMCRunning
// is left, by switchOff().
class KMCLoaded : public KMCompressorState {
public:
    explicit KMCLoaded(KMCompressorFsm* fsm) : KMCompressorState("KMCLoaded", fsm) {}

protected:
    void onEntry(const zel::events::Event&) override { machine().setLoadOutput(true); }
};

// The report is active exactly as long as this state. KMCRunning has been left by then, so the
// compressor is off. A deactivation also leaves the state and so ends the report.
class KMCHighTemp : public KMCompressorState {
public:
    explicit KMCHighTemp(KMCompressorFsm* fsm) : KMCompressorState("KMCHighTemp", fsm) {}

protected:
    void onEntry(const zel::events::Event&) override { machine().reportHighTemperature(true); }
    void onExit(const zel::events::Event&) override { machine().reportHighTemperature(false); }
};

// The start command, guarded by "Compressor on guard".
class StartCommandCompressorTransition : public zel::fsm::ExternalTransition<EvStartCommandCompressor, 1, KMCompressorFsm> {
public:
    StartCommandCompressorTransition(zel::fsm::IState* target, KMCompressorFsm* fsm)
        : ExternalTransition(ZelString("Compressor on guard"),
                             ZelString("Init -> KMCActive (EvStartCommandCompressor)"), target, fsm)
    {
    }
    // A refused start is not remembered; the machine stays off until another start command
    // arrives.
    bool operator()(const EvStartCommandCompressor&) override { return getFsm()->isStartAllowed(); }
};

// The end of the start delay switches the compressor on.
class StartDelayExpiredTransition
    : public zel::fsm::ExternalTransition<EvStartCompressorDelayTimerExpired, 0, KMCompressorFsm> {
public:
    StartDelayExpiredTransition(zel::fsm::IState* target, KMCompressorFsm* fsm)
        : ExternalTransition(ZelString("KMCStartDelay -> KMCUnloaded (EvStartCompressorDelayTimerExpired)"), target,
                             fsm)
    {
    }

protected:
    // Done in the transition and not at the entry of KMCUnloaded, because that state is also
    // entered from KMCLoaded, where the compressor already runs and the load valve is already
    // requested.
    void action(const EvStartCompressorDelayTimerExpired&) override { getFsm()->switchOn(); }
};

// Has to be an internal transition: it runs its action without exit or entry. An external one on
// KMCActive would leave KMCRunning in every cycle and switch the compressor off.
class KMCompressorLoadOnDoCyclicUpdate : public zel::fsm::InternalTransition<EvDoCyclicUpdate, 0, KMCompressorFsm> {
public:
    explicit KMCompressorLoadOnDoCyclicUpdate(KMCompressorFsm* fsm)
        : InternalTransition(ZelString("KMCompressorLoadOnDoCyclicUpdate"), fsm)
    {
    }

protected:
    void action(const EvDoCyclicUpdate&) override { getFsm()->cyclicUpdate(); }
};

} // namespace kalder::misc

#endif
