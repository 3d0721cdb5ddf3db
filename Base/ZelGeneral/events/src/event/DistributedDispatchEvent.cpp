/*
 * Wraps an event with its address, interface id and Qos so that it can be archived and sent on as
 * one event. EvDistributedEventReceived pairs such an envelope with the source it came from. save
 * and load must handle the same fields in the same order.
 */
#include "ZelGeneral/event/DistributedDispatchEvent.h"

#include <boost/serialization/base_object.hpp>

#include "ZelGeneral/event/EventMetaData.h"
#include "ZelGeneral/event/QosWrapperEvent.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::events::detail::DistributedDispatchEvent)

namespace zel::events::detail {

using zel::quornet::service::Address;
using zel::quornet::service::AddressPtr;

// Leaves event and address null; load fills them in.
DistributedDispatchEvent::DistributedDispatchEvent() : Event(kDefaultEventPriority, 0), m_interfaceId(0) {}

DistributedDispatchEvent::DistributedDispatchEvent(const boost::intrusive_ptr<Event>& event,
                                                   const AddressPtr& address, std::int32_t interfaceId)
    : Event(kDefaultEventPriority, 0), m_event(event), m_address(address), m_interfaceId(interfaceId)
{
    if (!m_event) {
        return;
    }
    const zel::util::AnyMap& metaData = m_event->getMetaData();
    // Read before the event is unwrapped, because the entry is looked up in the metadata of the
    // event passed in, not in that of the wrapped one. Without an entry the default Qos applies.
    m_qos = metaData.contains<QosEntry>(QosKey) ? metaData.get<QosEntry>(QosKey) : defaultQos();
    if (const auto* wrapper = dynamic_cast<const QosWrapperEvent*>(m_event.get())) {
        // Takes off one wrapper only; the Qos it stood for now travels in m_qos.
        m_event = wrapper->getWrapped();
    }
}

DistributedDispatchEvent::DistributedDispatchEvent(const DistributedDispatchEvent& other) = default;

DistributedDispatchEvent::~DistributedDispatchEvent()
{
    m_address.reset();
    m_event.reset();
}

// The pointers are archived raw, so Boost.Serialization records the dynamic class of the event,
// which must be registered for export. A null address or event is written as null.
void DistributedDispatchEvent::save(zel::serialization::IOutputArchive& ar, const unsigned int /*version*/) const
{
    const Address* address = m_address.get();
    const Event* event = m_event.get();
    ar << boost::serialization::base_object<Event>(*this);
    ar << address;
    ar << m_interfaceId;
    ar << event;
    ar << m_qos;
}

void DistributedDispatchEvent::load(zel::serialization::IInputArchive& ar, const unsigned int /*version*/)
{
    ar >> boost::serialization::base_object<Event>(*this);
    // The archive creates the object, and the assignment to the smart pointer takes it over. The
    // event below is handled the same way.
    Address* address = nullptr;
    ar >> address;
    m_address = address;
    ar >> m_interfaceId;
    Event* event = nullptr;
    ar >> event;
    m_event = event;
    ar >> m_qos;
}

EvDistributedEventReceived::EvDistributedEventReceived(const boost::intrusive_ptr<DistributedDispatchEvent>& event,
                                                       const AddressPtr& source)
    : Event(kDefaultEventPriority, 0), m_event(event), m_source(source)
{
}

EvDistributedEventReceived::EvDistributedEventReceived(const EvDistributedEventReceived& other) = default;

EvDistributedEventReceived::~EvDistributedEventReceived()
{
    m_source.reset();
    m_event.reset();
}

} // namespace zel::events::detail
