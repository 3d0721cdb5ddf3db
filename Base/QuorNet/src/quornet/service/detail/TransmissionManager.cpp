/*
 * Sends queued packets in order of priority. Each command is held twice: a heap gives the sending
 * order, and a list lets commands be found by ENet peer, which a heap cannot do. Cancelling only
 * marks a command inactive; the next processing pass takes it off the heap unsent and then clears
 * the list. There is no lock, so adding, cancelling and processing belong on one thread.
 */
#include "QuorNet/quornet/service/detail/TransmissionManager.h"

#include <queue>
#include <vector>

#include "QuorNet/quornet/service/detail/Channel.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/util/PooledList.h"

namespace zel::quornet::service::detail {

namespace {

// Orders the heap so that its top is the command to send first.
struct SendsLater {
    bool operator()(const TransmissionCommandPtr& a, const TransmissionCommandPtr& b) const
    {
        const auto priorityA = static_cast<std::int32_t>(a->priority);
        const auto priorityB = static_cast<std::int32_t>(b->priority);
        // std::priority_queue puts the greatest element on top, so "greater" has to mean "later":
        // priority 0 goes before 1, and at equal priority id 5 goes before id 6.
        if (priorityA != priorityB) {
            return priorityA > priorityB;
        }
        return static_cast<std::int32_t>(a->transmissionId) > static_cast<std::int32_t>(b->transmissionId);
    }
};

bool isDue(const TransmissionCommand& command)
{
    // After a reconnect the channel holds another ENet peer, or none, so a command made for the
    // old connection is dropped. A command without a channel skips this test.
    return command.active && !command.stopWatch->isExpired() &&
           (command.channel == nullptr || command.channel->getPeer() == command.peer);
}

} // namespace

class TransmissionManagerImpl {
public:
    explicit TransmissionManagerImpl(zel::enet::IENetPeerApi* peerApi) : m_peerApi(peerApi)
    {
        zel::assert::assertNotNull(peerApi, "config.pENetPeerApi", "TransmissionManager", __LINE__);
    }

    // Each command is looked at once (its channel's peer under the
    // channel's lock, its stop watch), sent when due, and done with either
    // way.
    void process()
    {
        while (!m_queue.empty()) {
            const TransmissionCommandPtr command = m_queue.top();
            m_queue.pop();
            if (isDue(*command)) {
                // ENet owns the packet once a send succeeds, so our ownership is given up first. A
                // negative result means ENet did not take it, and ownership comes back so that the
                // packet is still released.
                command->packet->setOwner(false);
                if (m_peerApi->send(command->peer, static_cast<std::uint8_t>(command->channelId),
                                    command->packet->getENetPacket()) < 0) {
                    command->packet->setOwner(true);
                }
            }
            command->active = false;
        }
        // The heap is empty by now, so the commands it held are inactive and leave the list
        // together.
        m_pending.remove_if([](const TransmissionCommandPtr& command) { return !command->active; });
    }

    void add(const TransmissionCommandPtr& command)
    {
        m_pending.push_back(command);
        m_queue.push(command);
    }

    void cancel(ENetPeer* peer)
    {
        for (const TransmissionCommandPtr& command : m_pending) {
            if (command->peer == peer) {
                // The command stays in both containers until process() reaches it, where isDue()
                // refuses it.
                command->active = false;
            }
        }
    }

private:
    zel::enet::IENetPeerApi* m_peerApi;
    zel::util::PooledList<TransmissionCommandPtr> m_pending;
    std::priority_queue<TransmissionCommandPtr, std::vector<TransmissionCommandPtr>, SendsLater> m_queue;
};

TransmissionManager::TransmissionManager(zel::enet::IENetPeerApi* pENetPeerApi)
    : m_impl(std::make_unique<TransmissionManagerImpl>(pENetPeerApi))
{
}

TransmissionManager::~TransmissionManager() = default;

void TransmissionManager::process()
{
    m_impl->process();
}

void TransmissionManager::add(const TransmissionCommandPtr& command)
{
    m_impl->add(command);
}

void TransmissionManager::cancel(ENetPeer* peer)
{
    m_impl->cancel(peer);
}

} // namespace zel::quornet::service::detail
