// The envelope of an event that travels to a dispatcher of another node,
// and the event in which the network hands a received envelope on.
//
// zel::events::detail::DistributedDispatchEvent: the event to deliver, the
// address of the target node, the interface id of the target dispatcher on
// that node (0: the node's event registry) and the Qos of the delivery.
// Made from an event, it takes the Qos from the event's QosEntry (the
// default {1, 1} without one) and carries a QosWrapperEvent's inner event
// instead of the wrapper. It is what the network serializes for an event
// (export key "{0292A26E-A864-415f-B015-25A3311029F1}", class version 0):
// the Event part, the address (polymorphic pointer), the interface id (4
// bytes), the event (polymorphic pointer, so the receiving side needs the
// event's class exported) and the Qos. Either pointer may be empty.
//
// zel::events::detail::EvDistributedEventReceived: a received envelope with
// the address of the sender it came from; local to the process, never
// serialized.
#ifndef ZELGENERAL_EVENT_DISTRIBUTEDDISPATCHEVENT_H
#define ZELGENERAL_EVENT_DISTRIBUTEDDISPATCHEVENT_H

#include <cstdint>

#include <boost/intrusive_ptr.hpp>
#include <boost/serialization/access.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/split_member.hpp>

#include "ZelBasic/serialization/IInputArchive.h"
#include "ZelBasic/serialization/IOutputArchive.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/Qos.h"
#include "ZelGeneral/quornet/service/Address.h"

namespace zel::events::detail {

class DistributedDispatchEvent : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(DistributedDispatchEvent, Event)
public:
    // No event, no address, interface id 0, Qos {1, 1}: the state of an
    // envelope about to be read.
    DistributedDispatchEvent();
    DistributedDispatchEvent(const boost::intrusive_ptr<Event>& event, const zel::quornet::service::AddressPtr& address,
                             std::int32_t interfaceId);
    DistributedDispatchEvent(const DistributedDispatchEvent& other);
    ~DistributedDispatchEvent() override;

    const boost::intrusive_ptr<Event>& getEvent() const { return m_event; }
    const zel::quornet::service::AddressPtr& getAddress() const { return m_address; }
    std::int32_t getInterfaceId() const { return m_interfaceId; }
    const Qos& getQos() const { return m_qos; }

    void save(zel::serialization::IOutputArchive& ar, const unsigned int version) const;
    void load(zel::serialization::IInputArchive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

private:
    friend class boost::serialization::access;

    boost::intrusive_ptr<Event> m_event;
    zel::quornet::service::AddressPtr m_address;
    std::int32_t m_interfaceId;
    Qos m_qos;
};

class EvDistributedEventReceived : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvDistributedEventReceived, Event)
public:
    EvDistributedEventReceived(const boost::intrusive_ptr<DistributedDispatchEvent>& event,
                               const zel::quornet::service::AddressPtr& source);
    EvDistributedEventReceived(const EvDistributedEventReceived& other);
    ~EvDistributedEventReceived() override;

    const boost::intrusive_ptr<DistributedDispatchEvent>& getEvent() const { return m_event; }
    const zel::quornet::service::AddressPtr& getSource() const { return m_source; }

private:
    boost::intrusive_ptr<DistributedDispatchEvent> m_event;
    zel::quornet::service::AddressPtr m_source;
};

} // namespace zel::events::detail

BOOST_CLASS_EXPORT_KEY2(zel::events::detail::DistributedDispatchEvent, "{0292A26E-A864-415f-B015-25A3311029F1}")

#endif
