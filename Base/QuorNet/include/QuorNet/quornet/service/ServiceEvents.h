// The network service's notifications as framework events, for moving them
// from the network worker thread onto a context:
//   ServiceEvent      the base
//   EvPacketReceived  a packet arrived from the peer at the given address
// Local to the process: no export key. Clones share address and packet.
#ifndef QUORNET_QUORNET_SERVICE_SERVICEEVENTS_H
#define QUORNET_QUORNET_SERVICE_SERVICEEVENTS_H

#include "QuorNet/quornet/service/Packet.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/quornet/service/Address.h"

namespace zel::quornet::service {

class ServiceEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(ServiceEvent, zel::events::Event)
public:
    ServiceEvent() : Event(2, 0) {}
    ServiceEvent(const ServiceEvent& other) = default;
};

class EvPacketReceived : public ServiceEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvPacketReceived, ServiceEvent)
public:
    EvPacketReceived(const AddressPtr& address, const PacketPtr& packet) : m_address(address), m_packet(packet) {}
    EvPacketReceived(const EvPacketReceived& other) = default;

    const AddressPtr& getAddress() const { return m_address; }
    const PacketPtr& getPacket() const { return m_packet; }

private:
    AddressPtr m_address;
    PacketPtr m_packet;
};

} // namespace zel::quornet::service

#endif
