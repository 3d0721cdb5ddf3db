// The machine of the three-way handshake: one step at a time. Its actions
// are the service's; an attempt is known by its address only.
#ifndef QUORNET_SRC_PEER_DETAIL_HANDSHAKEFSM_H
#define QUORNET_SRC_PEER_DETAIL_HANDSHAKEFSM_H

#include <cstdint>

#include "ZelGeneral/lfsm/detail/LFsm.h"

namespace zel::quornet::peer::detail {

class IConnectionAttempt {
public:
    virtual ~IConnectionAttempt() = default;
};

class IHandshakeFsmActions {
public:
    virtual bool acceptSyn(std::uint32_t peerSequence) = 0;
    virtual void sendSyn(std::uint32_t sequence) = 0;
    virtual const IConnectionAttempt* replySynAck(std::uint32_t peerSequence) = 0;
    virtual bool onSynAck(std::uint32_t word0, std::uint32_t word1) = 0;
    virtual bool onAck(std::uint32_t word0, std::uint32_t word1) = 0;
    virtual ~IHandshakeFsmActions() = default;
};

constexpr std::int32_t kEvSendSyn = 10000;
constexpr std::int32_t kEvSynReceived = 10001;
constexpr std::int32_t kEvSynAckReceived = 10002;
constexpr std::int32_t kEvAckReceived = 10003;
constexpr std::int32_t kEvCancelled = 10004;

class EvSendSyn : public zel::lfsm::LEvent {
public:
    EvSendSyn(std::uint32_t sequence, const IConnectionAttempt* attempt)
        : LEvent(kEvSendSyn), m_sequence(sequence), m_attempt(attempt)
    {
    }
    std::uint32_t getSequence() const { return m_sequence; }
    const IConnectionAttempt* getAttempt() const { return m_attempt; }

private:
    std::uint32_t m_sequence;
    const IConnectionAttempt* m_attempt;
};

class EvReceived : public zel::lfsm::LEvent {
public:
    EvReceived(std::int32_t id, std::uint32_t word0, std::uint32_t word1) : LEvent(id), m_word0(word0), m_word1(word1)
    {
    }
    std::uint32_t getWord0() const { return m_word0; }
    std::uint32_t getWord1() const { return m_word1; }

private:
    std::uint32_t m_word0;
    std::uint32_t m_word1;
};

class EvCancelled : public zel::lfsm::LEvent {
public:
    explicit EvCancelled(const IConnectionAttempt* attempt) : LEvent(kEvCancelled), m_attempt(attempt) {}
    const IConnectionAttempt* getAttempt() const { return m_attempt; }

private:
    const IConnectionAttempt* m_attempt;
};

class HandshakeFsm : public zel::lfsm::LFsm<HandshakeFsm> {
public:
    explicit HandshakeFsm(IHandshakeFsmActions& actions);

private:
    StateResult sIdle(const zel::lfsm::LEventPtr& event);
    StateResult sSynSent(const zel::lfsm::LEventPtr& event);
    StateResult sSynAckSent(const zel::lfsm::LEventPtr& event);
    StateResult onCancelled(const zel::lfsm::LEventPtr& event);
    // A peer's SYN taken: the SYN-ACK answers it, its attempt the current one.
    StateResult replySynAck(const zel::lfsm::LEventPtr& event);
    // Back to idle when the attempt ends with the event (completed or
    // cancelled); otherwise the event is handled and the state stays.
    StateResult idleWhen(bool ended);

    IHandshakeFsmActions& m_actions;
    const IConnectionAttempt* m_attempt;
};

} // namespace zel::quornet::peer::detail

#endif
