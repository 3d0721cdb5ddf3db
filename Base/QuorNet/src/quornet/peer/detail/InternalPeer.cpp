#include "QuorNet/quornet/peer/detail/InternalPeer.h"

#include "ZelBasic/AssertionFailure.h"

namespace zel::quornet::peer::detail {

namespace {
const char* const kInternalPeerSource = "Base/QuorNet/Source/quornet/peer/detail/InternalPeer";
}

InternalPeer::InternalPeer(const zel::quornet::service::AddressPtr& spAddress,
                           const std::shared_ptr<IPacketReceiverManager>& spPacketReceiverManager,
                           const std::shared_ptr<IChannelManager>& spChannelManager,
                           const std::shared_ptr<PeerFsm>& spPeerFsm,
                           const std::shared_ptr<PeerFsmData>& spPeerFsmData)
    : m_address(spAddress),
      m_packetReceiverManager(spPacketReceiverManager),
      m_channelManager(spChannelManager),
      m_peerFsm(spPeerFsm),
      m_peerFsmData(spPeerFsmData)
{
    zel::assert::assertNotNull(spAddress.get(), "spAddress", kInternalPeerSource, __LINE__);
    zel::assert::assertNotNull(spPacketReceiverManager.get(), "spPacketReceiverManager", kInternalPeerSource, __LINE__);
    zel::assert::assertNotNull(spChannelManager.get(), "spChannelManager", kInternalPeerSource, __LINE__);
    zel::assert::assertNotNull(spPeerFsm.get(), "spPeerFsm", kInternalPeerSource, __LINE__);
    zel::assert::assertNotNull(spPeerFsmData.get(), "spPeerFsmData", kInternalPeerSource, __LINE__);
    m_packetReceiverManager->setPeer(this);
    // The data must not keep its own peer alive.
    m_peerFsmData->start(std::shared_ptr<IPeer>(this, [](IPeer*) {}));
}

InternalPeer::~InternalPeer()
{
    m_peerFsmData.reset();
    m_peerFsm.reset();
    m_channelManager.reset();
    m_packetReceiverManager.reset();
}

bool InternalPeer::isAvailable() const
{
    return m_peerFsmData->isAvailable();
}

std::shared_ptr<zel::quornet::service::IChannel> InternalPeer::createChannel(std::uint32_t flags,
                                                                             std::uint32_t priority)
{
    return m_channelManager->createChannel(flags, priority);
}

void InternalPeer::addPacketReceiver(IPacketReceiver* receiver)
{
    m_packetReceiverManager->addReceiver(receiver);
}

void InternalPeer::removePacketReceiver(IPacketReceiver* receiver) noexcept
{
    m_packetReceiverManager->removeReceiver(receiver);
}

zel::quornet::service::NetGuid InternalPeer::getGuid() const
{
    return m_peerFsmData->getGuid();
}

void InternalPeer::setReconnectable(bool reconnectable)
{
    m_peerFsmData->setReconnectable(reconnectable);
}

} // namespace zel::quornet::peer::detail
