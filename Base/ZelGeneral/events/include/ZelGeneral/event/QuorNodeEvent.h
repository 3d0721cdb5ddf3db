// The availability events of network nodes, published by the node state
// machine of the network layer and handled by the event registry, which
// exchanges subscriptions with the registries of the nodes that come and
// go:
//   QuorNodeEvent          the base: the node concerned
//   EvQuorNodeAvailable    the node came up; a flag byte from the node's
//                          state machine
//   EvQuorNodeUnavailable  the node went away
// Local to the process: no export key.
#ifndef ZELGENERAL_EVENT_QUORNODEEVENT_H
#define ZELGENERAL_EVENT_QUORNODEEVENT_H

#include <cstdint>

#include <boost/shared_ptr.hpp>

#include "ZelGeneral/event/Event.h"

namespace zel::quornet::node {

class IQuorNode;

class QuorNodeEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(QuorNodeEvent, zel::events::Event)
public:
    explicit QuorNodeEvent(const boost::shared_ptr<IQuorNode>& node) : Event(2, 0), m_node(node) {}
    QuorNodeEvent(const QuorNodeEvent& other) = default;
    ~QuorNodeEvent() override;

    const boost::shared_ptr<IQuorNode>& getNode() const { return m_node; }

private:
    boost::shared_ptr<IQuorNode> m_node;
};

class EvQuorNodeAvailable : public QuorNodeEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvQuorNodeAvailable, QuorNodeEvent)
public:
    EvQuorNodeAvailable(const boost::shared_ptr<IQuorNode>& node, std::uint8_t flag)
        : QuorNodeEvent(node), m_flag(flag)
    {
    }
    EvQuorNodeAvailable(const EvQuorNodeAvailable& other) = default;
    ~EvQuorNodeAvailable() override;

    std::uint8_t getFlag() const { return m_flag; }

private:
    std::uint8_t m_flag;
};

class EvQuorNodeUnavailable : public QuorNodeEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvQuorNodeUnavailable, QuorNodeEvent)
public:
    explicit EvQuorNodeUnavailable(const boost::shared_ptr<IQuorNode>& node) : QuorNodeEvent(node) {}
    EvQuorNodeUnavailable(const EvQuorNodeUnavailable& other) = default;
    ~EvQuorNodeUnavailable() override;
};

} // namespace zel::quornet::node

#endif
