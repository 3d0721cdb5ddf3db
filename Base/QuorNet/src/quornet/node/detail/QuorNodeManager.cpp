#include "QuorNet/quornet/node/detail/QuorNodeManager.h"

#include <map>
#include <mutex>

#include <boost/mpl/vector.hpp>

#include "QuorNet/quornet/peer/PeerEvents.h"
#include "QuorNet/quornet/service/detail/FindOrNull.h"
#include "QuorNet/quornet/service/detail/TargetedEvent.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/IEventHandler.h"
#include "ZelGeneral/event/QuorNodeEvent.h"
#include "ZelGeneral/event/MultiEventSubscription.h"
#include "ZelGeneral/quornet/node/detail/QuorNodeProxy.h"

namespace zel::quornet::node::detail {

using zel::quornet::peer::EvPeerAvailable;
using zel::quornet::service::AddressPtr;
using zel::quornet::service::AddressPtrLess;
using zel::quornet::service::NetGuid;
using zel::quornet::service::detail::findOrNull;

namespace {

const char* const kQuorNodeManagerSource = "Base/QuorNet/Source/quornet/node/detail/QuorNodeManager";

using EvAddNode = zel::quornet::service::detail::TargetedEvent<QuorNodeManagerImpl, AddressPtr>;

struct NodeEntry {
    boost::shared_ptr<InternalQuorNode> node;
    boost::shared_ptr<IQuorNode> proxy;
};

} // namespace

class QuorNodeManagerImpl : public zel::events::IEventHandler {
public:
    QuorNodeManagerImpl(zel::events::IEventService* pEventService, zel::quornet::peer::IPeerManager* pPeerManager,
                        const zel::quornet::service::IAddressResolver* pAddressResolver,
                        const boost::shared_ptr<IQuorNodeFactory>& spNodeFactory,
                        const boost::shared_ptr<IQuorNode>& spLocalNode)
        : m_eventService(pEventService),
          m_peerManager(pPeerManager),
          m_addressResolver(pAddressResolver),
          m_nodeFactory(spNodeFactory),
          m_localNode(spLocalNode),
          m_subscription(new zel::events::MultiEventSubscription<boost::mpl::vector<EvPeerAvailable>>())
    {
        zel::assert::assertNotNull(pEventService, "pEventService", kQuorNodeManagerSource, __LINE__);
        zel::assert::assertNotNull(pPeerManager, "pPeerManager", kQuorNodeManagerSource, __LINE__);
        zel::assert::assertNotNull(pAddressResolver, "pAddressResolver", kQuorNodeManagerSource, __LINE__);
        zel::assert::assertNotNull(spNodeFactory.get(), "spNodeFactory", kQuorNodeManagerSource, __LINE__);
        zel::assert::assertNotNull(spLocalNode.get(), "spLocalNode", kQuorNodeManagerSource, __LINE__);
        m_eventService->addEventHandler(this);
        m_eventService->subscribe(m_subscription);
    }

    ~QuorNodeManagerImpl() override
    {
        m_eventService->unsubscribe(m_subscription);
        m_eventService->removeEventHandler(this);
    }

    void addNode(const AddressPtr& address)
    {
        zel::assert::assertNotNull(address.get(), "spAddress", kQuorNodeManagerSource, __LINE__);
        if (*address == *m_localNode->getAddress()) {
            return;
        }
        m_eventService->dispatch(new EvAddNode(this, address));
    }

    boost::shared_ptr<IQuorNode> getNodeByModule(std::int32_t moduleNumber) const
    {
        return getNodeByAddress(m_addressResolver->getAddress(moduleNumber));
    }

    boost::shared_ptr<IQuorNode> getNodeByAddress(const AddressPtr& address) const
    {
        if (!address) {
            return nullptr;
        }
        if (*address == *m_localNode->getAddress()) {
            return m_localNode;
        }
        std::lock_guard<std::recursive_mutex> lock(m_addressLock);
        return findOrNull(m_byAddress, address);
    }

    boost::shared_ptr<IQuorNode> getNodeByGuid(const NetGuid& guid) const
    {
        if (guid == m_localNode->getGuid()) {
            return m_localNode;
        }
        std::lock_guard<std::recursive_mutex> lock(m_guidLock);
        return findOrNull(m_byGuid, guid);
    }

    bool handle(const zel::events::Event& event) override
    {
        if (const auto* add = dynamic_cast<const EvAddNode*>(&event)) {
            if (add->getTarget() == this) {
                if (m_nodes.find(add->getValue()) == m_nodes.end()) {
                    makeNode(add->getValue());
                }
                m_peerManager->addPeer(add->getValue());
            }
            return true;
        }
        if (const auto* available = dynamic_cast<const EvPeerAvailable*>(&event)) {
            const auto& peer = available->getPeer();
            if (peer && peer->getAddress() && m_nodes.find(peer->getAddress()) == m_nodes.end()) {
                makeNode(peer->getAddress());
                // The new node has not seen this event: hand it on once more.
                m_eventService->dispatch(event.clone());
            }
            return true;
        }
        if (const auto* up = dynamic_cast<const EvQuorNodeAvailable*>(&event)) {
            const NodeEntry* entry = entryOf(up->getNode());
            if (entry != nullptr) {
                enter(entry->proxy, up->getFlag() != 0);
                m_eventService->publish(new EvQuorNodeAvailable(entry->proxy, up->getFlag()));
            }
            return true;
        }
        if (const auto* down = dynamic_cast<const EvQuorNodeUnavailable*>(&event)) {
            const NodeEntry* entry = entryOf(down->getNode());
            if (entry != nullptr) {
                m_eventService->publish(new EvQuorNodeUnavailable(entry->proxy));
            }
            return true;
        }
        return false;
    }

private:
    void makeNode(const AddressPtr& address)
    {
        NodeEntry entry;
        entry.node = m_nodeFactory->create(address);
        entry.proxy.reset(QuorNodeProxy::createProxy(entry.node));
        m_nodes[address] = entry;
    }

    // The entry of a node this manager made (reports name the internal node).
    const NodeEntry* entryOf(const boost::shared_ptr<IQuorNode>& node) const
    {
        if (!node) {
            return nullptr;
        }
        const auto found = m_nodes.find(node->getAddress());
        return found == m_nodes.end() || found->second.node.get() != node.get() ? nullptr : &found->second;
    }

    void enter(const boost::shared_ptr<IQuorNode>& proxy, bool guidChanged)
    {
        std::lock_guard<std::recursive_mutex> guidLock(m_guidLock);
        if (guidChanged) {
            const AddressPtr address = proxy->getAddress();
            for (auto it = m_byGuid.begin(); it != m_byGuid.end(); ++it) {
                if (it->second->getAddress().get() == address.get()) {
                    m_byGuid.erase(it);
                    m_byGuid[proxy->getGuid()] = proxy;
                    return;
                }
            }
        }
        m_byGuid[proxy->getGuid()] = proxy;
        std::lock_guard<std::recursive_mutex> addressLock(m_addressLock);
        m_byAddress[proxy->getAddress()] = proxy;
    }

    zel::events::IEventService* m_eventService;
    zel::quornet::peer::IPeerManager* m_peerManager;
    const zel::quornet::service::IAddressResolver* m_addressResolver;
    boost::shared_ptr<IQuorNodeFactory> m_nodeFactory;
    boost::shared_ptr<IQuorNode> m_localNode;
    mutable std::recursive_mutex m_guidLock;
    std::map<NetGuid, boost::shared_ptr<IQuorNode>> m_byGuid;
    mutable std::recursive_mutex m_addressLock;
    std::map<AddressPtr, boost::shared_ptr<IQuorNode>, AddressPtrLess> m_byAddress;
    std::map<AddressPtr, NodeEntry, AddressPtrLess> m_nodes;
    boost::shared_ptr<zel::events::IEventSubscription> m_subscription;
};

QuorNodeManager::QuorNodeManager(zel::events::IEventService* pEventService,
                                 zel::quornet::peer::IPeerManager* pPeerManager,
                                 const zel::quornet::service::IAddressResolver* pAddressResolver,
                                 const boost::shared_ptr<IQuorNodeFactory>& spNodeFactory,
                                 const boost::shared_ptr<IQuorNode>& spLocalNode)
    : m_impl(new QuorNodeManagerImpl(pEventService, pPeerManager, pAddressResolver, spNodeFactory, spLocalNode))
{
}

QuorNodeManager::~QuorNodeManager()
{
    m_impl.reset();
}

void QuorNodeManager::addNode(const AddressPtr& address)
{
    m_impl->addNode(address);
}

void QuorNodeManager::addNodes(const std::vector<AddressPtr>& addresses)
{
    for (const AddressPtr& address : addresses) {
        m_impl->addNode(address);
    }
}

boost::shared_ptr<IQuorNode> QuorNodeManager::getNodeByModule(std::int32_t moduleNumber) const
{
    return m_impl->getNodeByModule(moduleNumber);
}

boost::shared_ptr<IQuorNode> QuorNodeManager::getNodeByAddress(const AddressPtr& address) const
{
    return m_impl->getNodeByAddress(address);
}

boost::shared_ptr<IQuorNode> QuorNodeManager::getNodeByGuid(const NetGuid& guid) const
{
    return m_impl->getNodeByGuid(guid);
}

} // namespace zel::quornet::node::detail
