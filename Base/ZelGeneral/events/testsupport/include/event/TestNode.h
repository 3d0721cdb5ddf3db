// Test helper: a node of the network with its address, NetGuid and the
// dispatcher to its event registry (none unless given).
#ifndef ZELGENERAL_TESTS_EVENT_TESTNODE_H
#define ZELGENERAL_TESTS_EVENT_TESTNODE_H

#include <cstdint>

#include "ZelGeneral/quornet/node/IQuorNode.h"
#include "ZelGeneral/quornet/service/Address.h"
#include "ZelGeneral/quornet/service/ModuleAddress.h"
#include "ZelGeneral/quornet/service/NetGuid.h"

namespace nodetest {

class TestNode : public zel::quornet::node::IQuorNode {
public:
    TestNode(const zel::quornet::service::AddressPtr& address, const zel::quornet::service::NetGuid& guid,
             zel::events::IEventDispatcher* dispatcher = nullptr)
        : m_address(address), m_guid(guid), m_dispatcher(dispatcher)
    {
    }
    // The node of the module, every byte of its NetGuid the one given.
    TestNode(std::int32_t module, std::uint8_t guidByte, zel::events::IEventDispatcher* dispatcher = nullptr)
        : m_address(new zel::quornet::service::ModuleAddress(module)), m_dispatcher(dispatcher)
    {
        for (auto& b : m_guid) {
            b = guidByte;
        }
    }

    zel::quornet::service::AddressPtr getAddress() const override { return m_address; }
    const zel::quornet::service::NetGuid& getGuid() const override { return m_guid; }
    std::int32_t getNodeId() const override { return -1; }
    zel::events::IEventDispatcher* getDispatcher() const override { return m_dispatcher; }

private:
    zel::quornet::service::AddressPtr m_address;
    zel::quornet::service::NetGuid m_guid{};
    zel::events::IEventDispatcher* m_dispatcher;
};

} // namespace nodetest

#endif
