#include "HandshakeFsm.h"

namespace zel::quornet::peer::detail {

using zel::lfsm::LEventPtr;

namespace {

const EvReceived& received(const LEventPtr& event)
{
    return static_cast<const EvReceived&>(*event);
}

} // namespace

HandshakeFsm::HandshakeFsm(IHandshakeFsmActions& actions)
    : LFsm(&HandshakeFsm::sIdle, 15), m_actions(actions), m_attempt(nullptr)
{
    start();
}

HandshakeFsm::StateResult HandshakeFsm::sIdle(const LEventPtr& event)
{
    switch (event->getEventNumber()) {
    case zel::lfsm::kLEventEntry:
        m_attempt = nullptr;
        return handled();
    case kEvSendSyn: {
        const auto& send = static_cast<const EvSendSyn&>(*event);
        m_attempt = send.getAttempt();
        m_actions.sendSyn(send.getSequence());
        return transition(&HandshakeFsm::sSynSent);
    }
    case kEvSynReceived:
        return replySynAck(event);
    default:
        return notHandled();
    }
}

HandshakeFsm::StateResult HandshakeFsm::sSynSent(const LEventPtr& event)
{
    switch (event->getEventNumber()) {
    case zel::lfsm::kLEventEntry:
        return handled();
    case kEvSynReceived:
        return m_actions.acceptSyn(received(event).getWord0()) ? replySynAck(event) : handled();
    case kEvSynAckReceived:
        return idleWhen(m_actions.onSynAck(received(event).getWord0(), received(event).getWord1()));
    case kEvCancelled:
        return onCancelled(event);
    default:
        return notHandled();
    }
}

HandshakeFsm::StateResult HandshakeFsm::sSynAckSent(const LEventPtr& event)
{
    switch (event->getEventNumber()) {
    case zel::lfsm::kLEventEntry:
        return handled();
    case kEvAckReceived:
        return idleWhen(m_actions.onAck(received(event).getWord0(), received(event).getWord1()));
    case kEvCancelled:
        return onCancelled(event);
    default:
        return notHandled();
    }
}

HandshakeFsm::StateResult HandshakeFsm::onCancelled(const LEventPtr& event)
{
    return idleWhen(static_cast<const EvCancelled&>(*event).getAttempt() == m_attempt);
}

HandshakeFsm::StateResult HandshakeFsm::replySynAck(const LEventPtr& event)
{
    m_attempt = m_actions.replySynAck(received(event).getWord0());
    return transition(&HandshakeFsm::sSynAckSent);
}

HandshakeFsm::StateResult HandshakeFsm::idleWhen(bool ended)
{
    return ended ? transition(&HandshakeFsm::sIdle) : handled();
}

} // namespace zel::quornet::peer::detail
