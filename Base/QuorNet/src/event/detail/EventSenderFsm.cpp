/*
 * Decides what happens to an event for one remote address: it is queued while the peer is missing
 * or the handshake runs, and goes to packing once the connection stands. The constructor builds
 * the states and transitions, whose actions call EventSenderFsmData; that object dispatches peer
 * and connection events back into the machine. A sender starts in SWaitingForPeerFirstTime and
 * goes through SHandshaking to SRemoteEventRegistryAvailable. Losing the peer then leads to
 * SWaitingForPeer. EventSenderWithFsm turns send and purge calls into dispatched events.
 */
#include "QuorNet/event/detail/EventSenderFsm.h"

#include <functional>
#include <utility>

#include "HookState.h"
#include "QuorNet/event/detail/EventSenderFsmEvents.h"
#include "QuorNet/quornet/peer/PeerEvents.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/fsm/ActionTransition.h"
#include "ZelGeneral/fsm/ExternalTransition.h"
#include "ZelGeneral/fsm/InitialTransition.h"
#include "ZelGeneral/fsm/InternalTransition.h"
#include "ZelGeneral/fsm/State.h"

namespace zel::events::detail {

using zel::fsm::ActionTransition;
using zel::fsm::IFsm;
using zel::fsm::IState;
using zel::quornet::peer::EvPeerAvailable;
using zel::quornet::peer::EvPeerUnavailable;

namespace {

// Runs a function on an event without leaving the current state, so no entry or exit hook fires.
// The function must not be empty, as it is called unchecked.
template <class Ev>
class SenderInternalTransition : public zel::fsm::InternalTransition<Ev> {
public:
    SenderInternalTransition(const char* name, IFsm* pFsm, std::function<void(const Ev&)> action)
        : zel::fsm::InternalTransition<Ev>(name, pFsm), m_action(std::move(action))
    {
    }

protected:
    void action(const Ev& event) override { m_action(event); }

private:
    std::function<void(const Ev&)> m_action;
};

} // namespace

EventSenderFsm::EventSenderFsm(const std::shared_ptr<EventSenderFsmData>& spData)
    : Fsm("EventSenderFsm", 200, nullptr), m_data(spData)
{
    zel::assert::assertNotNull(spData.get(), "spData", __FILE__, __LINE__);
    // The lambdas below capture this reference, not the shared_ptr; m_data keeps its target alive
    // for them.
    IEventSenderFsmActions& a = *m_data;
    IFsm* self = this;

    auto* sTop = addElement(new zel::fsm::State<IFsm>("STop", self));
    auto* sUnavailable = addElement(new zel::fsm::State<IFsm>("SRemoteEventRegistryUnavailable", self));
    auto* sHandshaking = addElement(new zel::quornet::HookState(
        "SHandshaking", self, [&a] { a.startConnectionAttempt(); }, [&a] { a.stopConnectionAttempt(); }));
    auto* sWaitingForPeer = addElement(new zel::fsm::State<IFsm>("SWaitingForPeer", self));
    auto* sWaitingFirstTime = addElement(new zel::fsm::State<IFsm>("SWaitingForPeerFirstTime", self));
    // Entry sends what was queued during the outage, so those events go ahead of ones sent in this
    // state.
    auto* sAvailable = addElement(
        new zel::quornet::HookState("SRemoteEventRegistryAvailable", self, [&a] { a.sendQueuedEvents(); }, nullptr));

    sTop->addSubState(sUnavailable);
    sTop->addSubState(sAvailable);
    sUnavailable->addSubState(sHandshaking);
    sUnavailable->addSubState(sWaitingForPeer);
    sUnavailable->addSubState(sWaitingFirstTime);
    sTop->setInitialTransition(addElement(new zel::fsm::InitialTransition<>(sUnavailable, self)));
    sUnavailable->setInitialTransition(addElement(new zel::fsm::InitialTransition<>(sWaitingFirstTime, self)));

    sUnavailable->addTransition(addElement(new SenderInternalTransition<DistributedDispatchEvent>(
        "TSendWhenUnavailable", self, [&a](const DistributedDispatchEvent& event) { a.queueEvent(event); })));
    sUnavailable->addTransition(addElement(
        new SenderInternalTransition<EvPurge>("TPurge", self, [&a](const EvPurge&) { a.purgeExpiredEvents(); })));
    // Attached to the parent state, so a connection reported while no attempt is running also
    // counts.
    sUnavailable->addTransition(
        addElement(new ActionTransition<EvConnectionSucceeded>("TConnectionSucceeded", sAvailable, self)));
    // Later rounds reuse the connection service. If the peer came back with another guid, the
    // events queued for the former one are discarded.
    sWaitingForPeer->addTransition(addElement(new ActionTransition<EvPeerAvailable>(
        "TPeerAvailable", sHandshaking, self, [&a](const EvPeerAvailable& event) {
            if (event.isGuidChanged()) {
                a.clearQueue();
            }
        })));
    // The connection service has to exist before the entry hook of SHandshaking runs, since
    // startConnectionAttempt does nothing without it.
    sWaitingFirstTime->addTransition(addElement(new ActionTransition<EvPeerAvailable>(
        "TPeerAvailableFirstTime", sHandshaking, self,
        [&a](const EvPeerAvailable& event) { a.createConnectionService(event.getPeer()); })));
    // Targets its own state instead of being internal, so the exit hook drops the failed attempt
    // and the entry hook starts the next.
    sHandshaking->addTransition(addElement(new ActionTransition<EvTimeout>("TTimeout", sHandshaking, self)));
    sHandshaking->addTransition(
        addElement(new ActionTransition<EvPeerUnavailable>("TPeerUnavailable", sWaitingForPeer, self)));
    sAvailable->addTransition(addElement(new SenderInternalTransition<DistributedDispatchEvent>(
        "TSendWhenAvailable", self, [&a](const DistributedDispatchEvent& event) { a.sendEvent(event); })));
    sAvailable->addTransition(
        addElement(new ActionTransition<EvPeerUnavailable>("TPeerUnavailable", sWaitingForPeer, self)));

    setTopState(sTop);
    initialize();
    // Must come last: setFsm dispatches EvPeerAvailable at once if the peer is already available,
    // and the machine needs its initial state by then.
    m_data->setFsm(this);
}

EventSenderWithFsm::EventSenderWithFsm(const std::shared_ptr<EventSenderFsm>& spEventSenderFsm) : m_fsm(spEventSenderFsm)
{
    zel::assert::assertNotNull(spEventSenderFsm.get(), "spEventSenderFsm", __FILE__, __LINE__);
}

void EventSenderWithFsm::send(const Event& event)
{
    m_fsm->dispatch(event.clone());
}

// Only the unavailable states react to EvPurge; the queue has been emptied on entry to the
// available one.
void EventSenderWithFsm::purge()
{
    m_fsm->dispatch(new EvPurge());
}

} // namespace zel::events::detail
