// The states, guards, guarded transitions and actions of the operating-mode
// machine (KMAllocKeyFsm.h).
#ifndef OPERATOR_SRC_KMALLOCKEYSTATES_H
#define OPERATOR_SRC_KMALLOCKEYSTATES_H

#include <cstdint>

#include <boost/intrusive_ptr.hpp>

#include "Operator/KMAllocKeyFsmData.h"
#include "KMEvents/KMModeEvents.h"
#include "ZelGeneral/event/SingleEventHandler.h"
#include "ZelGeneral/fsm/AbstractFsmElement.h"
#include "ZelGeneral/fsm/ExternalTransition.h"
#include "ZelGeneral/fsm/IGuard.h"
#include "ZelGeneral/fsm/InternalTransition.h"
#include "ZelGeneral/fsm/State.h"

namespace km::allockey {

// The root that holds the allocated and deallocated states; it adds no entry or exit work.
class STop : public zel::fsm::State<KMAllocKeyFsmData> {
public:
    explicit STop(KMAllocKeyFsmData* data) : State(ZelString("STop"), data) {}
};

// The initial state. It has no key handler, so no incoming key is routed while it is active.
class SKMDeallocKey : public zel::fsm::State<KMAllocKeyFsmData> {
public:
    explicit SKMDeallocKey(KMAllocKeyFsmData* data) : State(ZelString("SKMDeallocKey"), data) {}

protected:
    void onEntry(const zel::events::Event& event) override;
};

// Parent of the four mode states. Its entry runs before that of the idle mode, and its exit runs
// when the machine is given up, not on a change from one mode to another.
class SKMAllocKey : public zel::fsm::State<KMAllocKeyFsmData> {
public:
    explicit SKMAllocKey(KMAllocKeyFsmData* data) : State(ZelString("SKMAllocKey"), data) {}

protected:
    void onEntry(const zel::events::Event& event) override;
    void onExit(const zel::events::Event& event) override;
};

// A mode state: takes the incoming keys from the event service while it is
// active and routes them. Entered, it writes its mode code to the machine
// mode, announces its mode and lights its key's LED, when it has one; left,
// it switches the LED off.
class KMModeState : public zel::fsm::State<KMAllocKeyFsmData>,
                    public zel::events::SingleEventHandler<KMIncomingKeyEvent> {
public:
    // Stands for no LED and must stay different from each real key code, because onEntry and
    // onExit compare against it.
    static constexpr std::int32_t kNoLed = -1;

    // Registers the object with events, which must therefore be valid here and still alive when
    // the destructor removes the handler.
    KMModeState(const char* name, KMAllocKeyFsmData* data, zel::events::IEventService* events, std::int32_t mode,
                boost::intrusive_ptr<zel::events::Event> announcement, std::int32_t ledKey);
    ~KMModeState() override;

    using SingleEventHandler::handle;
    // Passes the key to route while the state is active and drops it otherwise.
    void handle(const KMIncomingKeyEvent& key) override;

protected:
    // An override must call this base version, as SKMModeSetup does, or the mode code, the
    // announcement and the LED are lost.
    void onEntry(const zel::events::Event& event) override;
    void onExit(const zel::events::Event& event) override;
    // Decides which keys work in the mode. It is called through handle, so an implementation need
    // not test for activity.
    virtual void route(const KMIncomingKeyEvent& key) = 0;
    // getFsm yields the shared data object here, not the state machine.
    KMAllocKeyFsmData& data() const { return *getFsm(); }

private:
    // Not owned; kept for the removal in the destructor.
    zel::events::IEventService* m_pEvents;
    std::int32_t m_mode;
    // One event object, held for the life of the state and announced again at each entry.
    boost::intrusive_ptr<zel::events::Event> m_announcement;
    std::int32_t m_ledKey;
};

// Routes the common keys and nothing else, and has no LED of its own.
class SKMIdle : public KMModeState {
public:
    SKMIdle(KMAllocKeyFsmData* data, zel::events::IEventService* events);

protected:
    void route(const KMIncomingKeyEvent& key) override;
};

// Also tells the setup allocation while it is active.
class SKMModeSetup : public KMModeState {
public:
    SKMModeSetup(KMAllocKeyFsmData* data, zel::events::IEventService* events);

protected:
    void onEntry(const zel::events::Event& event) override;
    void onExit(const zel::events::Event& event) override;
    // Routes the common, setup and tilt support keys; the drilling list is left out.
    void route(const KMIncomingKeyEvent& key) override;
};

// Drilling on electric power. It shares its LED key with the diesel mode and accepts four more key
// codes than that mode.
class SKMModeDrilling : public KMModeState {
public:
    SKMModeDrilling(KMAllocKeyFsmData* data, zel::events::IEventService* events);

protected:
    void route(const KMIncomingKeyEvent& key) override;
};

// Drilling on the diesel engine. It has a mode code of its own, so readers of the machine mode can
// tell it from normal drilling.
class SKMModeDieselDrilling : public KMModeState {
public:
    SKMModeDieselDrilling(KMAllocKeyFsmData* data, zel::events::IEventService* events);

protected:
    void route(const KMIncomingKeyEvent& key) override;
};

// A guard over the machine inputs; evaluate ignores the event.
class KMAllocFsmGuard : public zel::fsm::AbstractFsmElement<zel::fsm::IGuard, KMAllocKeyFsmData> {
public:
    KMAllocFsmGuard(const char* name, KMAllocKeyFsmData* data) : AbstractFsmElement(ZelString(name), data) {}

protected:
    KMAllocKeyFsmData& data() const { return *getFsm(); }
};

// Blocks the change to setup while something moves or no usable power is on. Despite its name it
// also guards the way from idle.
class GuardDrillingToSetup : public KMAllocFsmGuard {
public:
    explicit GuardDrillingToSetup(KMAllocKeyFsmData* data)
        : KMAllocFsmGuard("No drilling when change to modeSetup", data)
    {
    }
    bool evaluate(const zel::events::Event& event) override;
};

// Asks for centred levers and any power source. It guards the ways into drilling from idle and
// setup, and also from setup into diesel drilling.
class GuardSetupToDrilling : public KMAllocFsmGuard {
public:
    explicit GuardSetupToDrilling(KMAllocKeyFsmData* data)
        : KMAllocFsmGuard("Levers neutral when change to modeDrilling", data)
    {
    }
    bool evaluate(const zel::events::Event& event) override;
};

// Used just for the step from idle into diesel drilling, where the engine has to be the sole power
// source.
class GuardIdleToDieselPositioning : public KMAllocFsmGuard {
public:
    explicit GuardIdleToDieselPositioning(KMAllocKeyFsmData* data)
        : KMAllocFsmGuard("No high voltage when change to modeSetup", data)
    {
    }
    bool evaluate(const zel::events::Event& event) override;
};

// An external transition on Ev with its guard G embedded.
template <class Ev, class G>
class KMGuardedModeTransition : public zel::fsm::ExternalTransition<Ev> {
public:
    // The guard is a member that is built after the base class, so it is added in the constructor
    // body, where its address is already that of a finished object.
    KMGuardedModeTransition(const char* name, zel::fsm::IState* target, zel::fsm::IFsm* fsm,
                            KMAllocKeyFsmData* data)
        : zel::fsm::ExternalTransition<Ev>(ZelString(name), target, fsm), m_guard(data)
    {
        this->addGuard(&m_guard);
    }

private:
    // Lives inside the transition and is referred to by address, so the object must stay where it
    // was built and must not be copied or moved.
    G m_guard;
};

// The aliases fix the guard and leave the event open. The guard type, not the alias name or the
// label passed in, determines what is tested.
template <class Ev>
using ModeDrillingToModeSetupGuardedTransition = KMGuardedModeTransition<Ev, GuardDrillingToSetup>;
template <class Ev>
using ModeSetupToModeDrillingGuardedTransition = KMGuardedModeTransition<Ev, GuardSetupToDrilling>;
template <class Ev>
using ModeIdleToModeDieselSetupDrillingGuardedTransition = KMGuardedModeTransition<Ev, GuardIdleToDieselPositioning>;

// On each execution tick: back to idle once the driving power is gone.
class SKMModeDrillingAction : public zel::fsm::InternalTransition<EvExecute, 0, KMAllocKeyFsmData> {
public:
    // An internal transition handles the tick without leaving the state, so the mode's exit and
    // entry work is not repeated at each tick.
    explicit SKMModeDrillingAction(KMAllocKeyFsmData* data) : InternalTransition(ZelString("SKMModeDrillingAction"), data)
    {
    }

protected:
    void action(const EvExecute& event) override;
};

// The diesel counterpart: it ends the mode when the engine is off, whatever the electric motors
// do.
class SKMModeDieselDrillingAction : public zel::fsm::InternalTransition<EvExecute, 0, KMAllocKeyFsmData> {
public:
    explicit SKMModeDieselDrillingAction(KMAllocKeyFsmData* data)
        : InternalTransition(ZelString("SKMModeDieselDrillingAction"), data)
    {
    }

protected:
    void action(const EvExecute& event) override;
};

} // namespace km::allockey

#endif
