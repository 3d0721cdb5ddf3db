/*
 * Keeps one process-wide object that stands for the running program as a node. initializeLocalNode
 * stores the event registry and the address in it, and getLocalNode hands out a proxy around the
 * same object. Until these settings are stored, asking for the address or the dispatcher throws,
 * while the guid and the node id can be read at any time.
 */
#include "ZelGeneral/eventnet/LocalQuorNode.h"

#include <mutex>

#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/event/IEventRegistry.h"
#include "ZelGeneral/quornet/node/detail/QuorNodeProxy.h"
#include "ZelGeneral/quornet/service/NetGuidFactory.h"

namespace zel::quornet::node {

namespace {

const char* const kLocalQuorNodeSource = "Base/ZelGeneral/Source/quornet/node/LocalQuorNode";

// The program itself. Its two settings may be replaced from the start-up
// thread while other threads read them.
class LocalQuorNodeImpl : public IQuorNode {
public:
    static LocalQuorNodeImpl& instance()
    {
        // Never deleted, so the object is still there for code that runs during static
        // destruction. The language makes this first initialization safe between threads.
        static LocalQuorNodeImpl* const node = new LocalQuorNodeImpl();
        return *node;
    }

    void set(zel::events::IEventRegistry* registry, const zel::quornet::service::AddressPtr& address)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_registry = registry;
        m_address = address;
    }

    // Returns a copy of the pointer taken under the lock, so a later set does not change what the
    // caller holds.
    zel::quornet::service::AddressPtr getAddress() const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_address) {
            throw zel::exception::IllegalStateException(kLocalQuorNodeSource, __LINE__,
                                                        std::string("Local host address is not set"));
        }
        return m_address;
    }
    const zel::quornet::service::NetGuid& getGuid() const override { return zel::quornet::service::getLocalNodeGuid(); }
    std::int32_t getNodeId() const override { return -1; }
    zel::events::IEventDispatcher* getDispatcher() const override
    {
        // The registry pointer is copied under the lock and used after its release, so registry
        // code never runs while m_mutex is held.
        zel::events::IEventRegistry* registry = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            registry = m_registry;
        }
        if (registry == nullptr) {
            throw zel::exception::IllegalStateException(kLocalQuorNodeSource, __LINE__,
                                                        std::string("Event registry is not set"));
        }
        return registry->getLocalDispatcher();
    }

private:
    LocalQuorNodeImpl() = default;

    mutable std::mutex m_mutex;
    zel::events::IEventRegistry* m_registry = nullptr;
    zel::quornet::service::AddressPtr m_address;
};

} // namespace

// May be called again: both settings are replaced under one lock. A null setting makes the
// matching getter throw.
void initializeLocalNode(zel::events::IEventRegistry* registry, const zel::quornet::service::AddressPtr& address)
{
    LocalQuorNodeImpl::instance().set(registry, address);
}

const boost::shared_ptr<IQuorNode>& getLocalNode()
{
    // Never destroyed, and the proxy does not own the local node.
    static const boost::shared_ptr<IQuorNode>* const node =
        new boost::shared_ptr<IQuorNode>(detail::QuorNodeProxy::createProxy(
            boost::shared_ptr<IQuorNode>(&LocalQuorNodeImpl::instance(), [](IQuorNode*) {})));
    return *node;
}

} // namespace zel::quornet::node
