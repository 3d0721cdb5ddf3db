// Packets and channels: the header bytes, the refusal of short received
// packets, the flag words, and what a send queues (ids, time-out, flags).
#include <enet/enet.h>

#include <gtest/gtest.h>

#include "QuorNet/quornet/service/Packet.h"
#include "QuorNet/quornet/service/detail/Channel.h"
#include "QuorNet/quornet/service/detail/ChannelBuilder.h"
#include "QuorNet/quornet/service/detail/ServiceEventProcessor.h"
#include "QuorNet/quornet/service/detail/TransmissionCommand.h"
#include "QuorNetTest/ContextFakes.h"
#include "TransportFakes.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/memory/StopWatchPool.h"
#include "ZelGeneralTest/ManualClocks.h"

namespace {

using namespace zel::quornet::service;
using namespace zel::quornet::service::detail;

std::vector<std::uint8_t> bytesOf(const Packet& packet)
{
    const ENetPacket* enet = packet.getENetPacket();
    return std::vector<std::uint8_t>(enet->data, enet->data + enet->dataLength);
}

TEST(PacketTest, ANewPacketIsTheHeaderAndAZeroedPayload)
{
    PacketPtr empty(new Packet(0x04030201u, 0));
    EXPECT_EQ(bytesOf(*empty),
              (std::vector<std::uint8_t>{1, 2, 3, 4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(empty->getPayloadSize(), 0u);
    EXPECT_EQ(empty->getENetFlags(), 0u);

    PacketPtr packet(new Packet(7, 3));
    packet->setTransmissionId(0x0A0B0C0Du);
    packet->getPayload()[2] = 0x55;
    EXPECT_EQ(bytesOf(*packet),
              (std::vector<std::uint8_t>{7, 0, 0, 0, 0x0D, 0x0C, 0x0B, 0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0x55}));
    EXPECT_EQ(packet->getPacketId(), 7u);
    EXPECT_EQ(packet->getPayloadSize(), 3u);
}

TEST(PacketTest, AReceivedPacketShorterThanTheHeaderIsRefused)
{
    for (std::size_t length : {0u, 1u, 11u}) {
        ENetPacket* received = enet_packet_create(nullptr, length, 0);
        EXPECT_THROW(Packet{received}, zel::assert::AssertGreaterEqualFailure<unsigned>) << length;
    }
    const std::uint8_t header[12] = {9, 0, 0, 0};
    PacketPtr adopted(new Packet(enet_packet_create(header, sizeof header, 0)));
    EXPECT_EQ(adopted->getPacketId(), 9u);
    EXPECT_EQ(adopted->getPayloadSize(), 0u);
    EXPECT_STREQ(ooops().what(), "Failed to allocate ENetPacket.");
}

TEST(ChannelTest, FlagWordsChooseTheENetDelivery)
{
    for (std::uint32_t flags : {1u, 3u, 5u, 9u, 11u}) {
        EXPECT_EQ(enetFlagsOf(flags), std::uint32_t{ENET_PACKET_FLAG_RELIABLE}) << flags;
    }
    EXPECT_EQ(enetFlagsOf(10), std::uint32_t{ENET_PACKET_FLAG_UNSEQUENCED});
    for (std::uint32_t flags : {0u, 2u, 6u, 8u}) {
        EXPECT_EQ(enetFlagsOf(flags), 0u) << flags;
    }
}

TEST(TransmissionIdGeneratorTest, SkipsTheNoTransmissionMarker)
{
    TransmissionIdGenerator generator(0xFFFFFFFEu);
    EXPECT_EQ(generator.next(), 0xFFFFFFFEu);
    EXPECT_EQ(generator.next(), 0u);
    EXPECT_EQ(generator.next(), 1u);
}

// Records the commands that channels post.
class RecordingManager : public ITransmissionManager {
public:
    void process() override {}
    void add(const TransmissionCommandPtr& command) override { added.push_back(command); }
    void cancel(ENetPeer*) override {}
    std::vector<TransmissionCommandPtr> added;
};

class ChannelSendTest : public ::testing::Test {
protected:
    ChannelSendTest()
    {
        ServiceEventProcessor::Config config;
        config.spNetListeners = std::make_shared<NetListenerContainer>();
        config.pOsShell = zel::hw::OsShell::instance();
        config.pEventThread = &thread;
        processor = std::make_unique<ServiceEventProcessor>(config);
        builder.set("ServiceEventProcessor", static_cast<IServiceEventProcessor*>(processor.get()));
        builder.set("TransmissionManager", static_cast<ITransmissionManager*>(&manager));
        builder.set("TransmissionIdGenerator", generator);
        builder.set("StopWatchFactory", std::shared_ptr<IStopWatchFactory>(std::make_shared<StopWatchPool>(10, 0, clock)));
    }

    peertest::FakeThread thread;
    ManualTimeStamps clock{1000000};
    std::unique_ptr<ServiceEventProcessor> processor;
    RecordingManager manager;
    std::shared_ptr<TransmissionIdGenerator> generator = std::make_shared<TransmissionIdGenerator>(5);
    ChannelBuilder builder;
};

TEST_F(ChannelSendTest, ASendWithoutPeerQueuesNothingAndUsesNoId)
{
    auto channel = builder.create(CHANNEL_3);
    EXPECT_EQ(channel->getId(), CHANNEL_3);
    EXPECT_EQ(channel->getFlags(), 10u);
    EXPECT_EQ(channel->getPriority(), 128u);
    EXPECT_EQ(channel->getPeer(), nullptr);
    PacketPtr packet(new Packet(1, 4));
    packet->setTransmissionId(3);
    EXPECT_EQ(channel->send(packet, 100), 0xFFFFFFFFu);
    EXPECT_EQ(packet->getTransmissionId(), 0xFFFFFFFFu);
    processor->processEvents();
    EXPECT_TRUE(manager.added.empty());
    EXPECT_EQ(generator->next(), 5u);
}

TEST_F(ChannelSendTest, SendsQueueCommandsWithConsecutiveIdsThroughTheWorkerQueue)
{
    ENetPeer peer = quornettest::makePeer(19003);
    auto first = builder.create(CHANNEL_0);
    auto second = builder.create(CHANNEL_31);
    first->setPeer(&peer);
    second->setPeer(&peer);
    first->setFlags(5);
    second->setPriority(64);

    PacketPtr a(new Packet(1, 0));
    PacketPtr b(new Packet(2, 0));
    EXPECT_EQ(first->send(a, 0), 5u);
    thread.current = true;
    EXPECT_EQ(second->send(b, 1500), 6u);
    // Queued also from the worker thread itself, run only by processEvents.
    EXPECT_TRUE(manager.added.empty());
    processor->processEvents();
    ASSERT_EQ(manager.added.size(), 2u);

    const TransmissionCommand& reliable = *manager.added[0];
    EXPECT_EQ(reliable.packet, a);
    EXPECT_EQ(reliable.transmissionId, 5u);
    EXPECT_EQ(reliable.peer, &peer);
    EXPECT_EQ(reliable.channelId, 0u);
    EXPECT_EQ(reliable.priority, 128u);
    EXPECT_TRUE(reliable.active);
    EXPECT_EQ(reliable.stopWatch->getTimeout(), 889200000ull * 1000);
    EXPECT_EQ(a->getTransmissionId(), 5u);
    EXPECT_EQ(a->getENetFlags(), std::uint32_t{ENET_PACKET_FLAG_RELIABLE});

    const TransmissionCommand& unsequenced = *manager.added[1];
    EXPECT_EQ(unsequenced.channelId, 31u);
    EXPECT_EQ(unsequenced.priority, 64u);
    EXPECT_EQ(unsequenced.stopWatch->getTimeout(), 1500ull * 1000);
    EXPECT_EQ(b->getENetFlags(), std::uint32_t{ENET_PACKET_FLAG_UNSEQUENCED});

    first->clearPeer();
    EXPECT_EQ(first->getPeer(), nullptr);
}

TEST_F(ChannelSendTest, MissingCollaboratorsAreNamed)
{
    Channel::Config config;
    config.pServiceEventProcessor = processor.get();
    config.pTransmissionManager = &manager;
    config.spIdGenerator = generator;
    try {
        Channel channel(config);
        FAIL();
    } catch (const zel::assert::AssertNotNullFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find("config.spStopWatchFactory"), std::string::npos);
    }
    ChannelBuilder incomplete;
    EXPECT_THROW(incomplete.create(CHANNEL_0), zel::util::NoSuchPropertyException);
    incomplete.set("ServiceEventProcessor", 5);
    EXPECT_THROW(incomplete.create(CHANNEL_0), zel::util::BadPropertyTypeException);
}

} // namespace
