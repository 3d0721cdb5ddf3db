#include "QuorNet/quornet/peer/detail/PeerSessionFsm.h"

#include "HookState.h"
#include "QuorNet/quornet/peer/detail/PeerSessionFsmEvents.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/fsm/ActionTransition.h"
#include "ZelGeneral/fsm/ExternalTransition.h"
#include "ZelGeneral/fsm/InitialTransition.h"
#include "ZelGeneral/fsm/State.h"

namespace zel::quornet::peer::detail {

using zel::fsm::ActionTransition;
using zel::fsm::IFsm;
using zel::fsm::IState;

namespace {

// The Ack that completes the own session: its number is the own one + 1.
class TSessionInfoAckReceived : public zel::fsm::ExternalTransition<EvSessionInfoAckReceived, 1> {
public:
    TSessionInfoAckReceived(IState* pTarget, IFsm* pFsm, IPeerSessionFsmActions& actions)
        : ExternalTransition("MtchingSessionId", "TSessionInfoAckReceived", pTarget, pFsm), m_actions(actions)
    {
    }

    bool operator()(const EvSessionInfoAckReceived& event) override
    {
        return event.getSessionInfo() && event.getSessionInfo()->sessionId == m_actions.getSessionId() + 1;
    }

protected:
    void action(const EvSessionInfoAckReceived& event) override
    {
        m_actions.acceptSessionInfoAck(*event.getSessionInfo());
    }

private:
    IPeerSessionFsmActions& m_actions;
};

} // namespace

PeerSessionFsm::PeerSessionFsm(const std::shared_ptr<PeerSessionFsmData>& spData)
    : Fsm("PeerSessionFsm"), m_data(spData)
{
    zel::assert::assertNotNull(spData.get(), "spData",
                               "Base/QuorNet/Source/quornet/peer/detail/PeerSessionFsm", __LINE__);
    IPeerSessionFsmActions& a = *m_data;
    IFsm* self = this;

    const auto startTimer = [&a] { a.startSessionInfoTimer(); };
    const auto stopTimer = [&a] { a.stopSessionInfoTimer(); };
    auto* sTop = addElement(new zel::fsm::State<IFsm>("STop", self));
    auto* sInactive = addElement(new zel::fsm::State<IFsm>("SSessionInactive", self));
    auto* sWaiting =
        addElement(new HookState("SWaitingForConnection", self, nullptr, [&a] { a.releaseConnection(); }));
    auto* sWaitAck = addElement(new HookState("SWaitForSessionInfoAck", self, startTimer, stopTimer));
    auto* sWaitSyn = addElement(new HookState("SWaitForSessionInfoSyn", self, startTimer, stopTimer));
    auto* sActive = addElement(new HookState("SSessionActive", self, [&a] { a.reportSessionEstablished(); },
                                             [&a] { a.reportSessionTerminated(); }));

    sTop->addSubState(sInactive);
    sTop->addSubState(sActive);
    sInactive->addSubState(sWaiting);
    sInactive->addSubState(sWaitAck);
    sInactive->addSubState(sWaitSyn);
    sTop->setInitialTransition(addElement(new zel::fsm::InitialTransition<>(sInactive, self)));
    sInactive->setInitialTransition(addElement(new zel::fsm::InitialTransition<>(sWaiting, self)));

    auto initiate = [&a](const zel::events::Event&) { a.initiateConnection(); };
    sTop->addTransition(addElement(new ActionTransition<EvResetSession>("TResetSession", sInactive, self)));
    sWaiting->addTransition(addElement(new ActionTransition<EvPeerSessionFsmTimeout>(
        "TLocalClientConnectionTimeout", sWaiting, self, initiate)));
    sWaiting->addTransition(
        addElement(new ActionTransition<EvInitiateConnection>("TInitiateConnection", sWaiting, self, initiate)));
    sWaiting->addTransition(
        addElement(new ActionTransition<EvRemoteClientConnected>("TRemoteClientConnected", sWaitSyn, self)));
    sWaiting->addTransition(addElement(new ActionTransition<EvLocalClientConnected>(
        "TLocalClientConnected", sWaitAck, self, [&a](const zel::events::Event&) { a.sendSessionInfoSyn(); })));
    sWaitAck->addTransition(addElement(
        new ActionTransition<EvPeerSessionFsmTimeout>("TSessionInfoAckTimeout", sWaiting, self, initiate)));
    sWaitAck->addTransition(addElement(new TSessionInfoAckReceived(sActive, self, a)));
    sWaitSyn->addTransition(addElement(new ActionTransition<EvSessionInfoSynReceived>(
        "TSessionInfoSynReceived", sActive, self,
        [&a](const EvSessionInfoSynReceived& event) { a.acceptSessionInfoSyn(*event.getSessionInfo()); })));
    sWaitSyn->addTransition(
        addElement(new ActionTransition<EvPeerSessionFsmTimeout>("TSessionInfoSynTimeout", sWaiting, self)));
    sActive->addTransition(
        addElement(new ActionTransition<EvRemoteClientConnected>("TRemoteClientConnected", sWaitSyn, self)));

    setTopState(sTop);
    initialize();
    m_data->attach(this);
}

} // namespace zel::quornet::peer::detail
