#include "QuorNet/quornet/peer/detail/PeerFsm.h"

#include "HookState.h"
#include "QuorNet/quornet/peer/detail/PeerFsmEvents.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/fsm/ActionTransition.h"
#include "ZelGeneral/fsm/InitialTransition.h"
#include "ZelGeneral/fsm/InternalTransition.h"
#include "ZelGeneral/fsm/State.h"

namespace zel::quornet::peer::detail {

using zel::fsm::ActionTransition;
using zel::fsm::IFsm;
using zel::fsm::IState;

namespace {

// The connect tick: a connection request while the peer is reconnectable.
class TConnectTimeout : public zel::fsm::InternalTransition<EvConnectTimeout, 1> {
public:
    TConnectTimeout(IFsm* pFsm, IPeerFsmActions& actions)
        : InternalTransition("isReconnectable", "TConnectTimeout", pFsm), m_actions(actions)
    {
    }
    bool operator()(const EvConnectTimeout& /*event*/) override { return m_actions.isReconnectable(); }

protected:
    void action(const EvConnectTimeout& /*event*/) override { m_actions.requestConnection(); }

private:
    IPeerFsmActions& m_actions;
};

} // namespace

PeerFsm::PeerFsm(const std::shared_ptr<PeerFsmData>& spData) : Fsm("PeerFsm"), m_data(spData)
{
    zel::assert::assertNotNull(spData.get(), "spData", "Base/QuorNet/Source/quornet/peer/detail/PeerFsm", __LINE__);
    IPeerFsmActions& a = *m_data;
    IFsm* self = this;

    auto* sTop = addElement(new zel::fsm::State<IFsm>("STop", self));
    auto* sUnknown = addElement(new zel::fsm::State<IFsm>("SServicePeerUnknown", self));
    auto* sDisconnected = addElement(new zel::fsm::State<IFsm>("SServicePeerDisconnected", self));
    auto* sConnected = addElement(new zel::fsm::State<IFsm>("SServicePeerConnected", self));
    auto* sWaitForSession = addElement(new zel::fsm::State<IFsm>("SWaitForSession", self));
    auto* sAvailable = addElement(
        new HookState("SPeerAvailable", self, [&a] { a.peerAvailable(); }, [&a] { a.peerUnavailable(); }));

    sTop->addSubState(sUnknown);
    sTop->addSubState(sConnected);
    sTop->addSubState(sDisconnected);
    sConnected->addSubState(sWaitForSession);
    sConnected->addSubState(sAvailable);

    sTop->setInitialTransition(addElement(new zel::fsm::InitialTransition<>(sUnknown, self)));
    sUnknown->addTransition(addElement(new TConnectTimeout(self, a)));
    sUnknown->addTransition(addElement(new ActionTransition<EvPeerDisconnected>(
        "TNewDisconnectedPeer", sDisconnected, self, [&a](const EvPeerDisconnected& event) {
            a.setServicePeer(event.getServicePeer());
            a.resetSession();
        })));
    sUnknown->addTransition(addElement(new ActionTransition<EvPeerConnected>(
        "TNewConnectedPeer", sConnected, self, [&a](const EvPeerConnected& event) {
            a.setServicePeer(event.getServicePeer());
            a.connectSession();
        })));
    sDisconnected->addTransition(addElement(new TConnectTimeout(self, a)));
    sDisconnected->addTransition(addElement(new ActionTransition<EvPeerConnected>(
        "TPeerConnected", sConnected, self, [&a](const EvPeerConnected&) { a.connectSession(); })));
    sConnected->setInitialTransition(addElement(new zel::fsm::InitialTransition<>(sWaitForSession, self)));
    sConnected->addTransition(addElement(new ActionTransition<EvPeerDisconnected>(
        "TPeerDisconnected", sDisconnected, self, [&a](const EvPeerDisconnected&) { a.resetSession(); })));
    sWaitForSession->addTransition(addElement(new ActionTransition<EvSessionEstablished>(
        "TSessionEstablished", sAvailable, self,
        [&a](const EvSessionEstablished& event) { a.setSessionInfo(event.getSessionInfo()); })));
    sAvailable->addTransition(
        addElement(new ActionTransition<EvSessionTerminated>("TSessionTerminated", sWaitForSession, self)));

    setTopState(sTop);
    initialize();
    m_data->setFsm(this);
}

} // namespace zel::quornet::peer::detail
