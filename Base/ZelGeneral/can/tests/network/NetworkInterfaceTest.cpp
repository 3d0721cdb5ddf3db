#include <gtest/gtest.h>

#include "Hw/DDEthernetInterface.h"
#include "Hw/DDWLANInterface.h"
#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/network/EthernetInterface.h"
#include "ZelGeneral/network/NetworkInterfaceManager.h"
#include "ZelGeneral/network/WLANInterface.h"

using namespace zel::network;

namespace {

// A PC driver that reports the given MAC address bytes.
class MacDriver : public DDEthernetInterface {
public:
    explicit MacDriver(std::vector<std::uint8_t> bytes) : DDEthernetInterface(1, 0), m_bytes(std::move(bytes)) {}
    DDMacBytes getMacAddress() const override
    {
        DDMacBytes mac(static_cast<long>(m_bytes.size()));
        for (std::size_t i = 0; i < m_bytes.size(); ++i) {
            mac[static_cast<long>(i)] = m_bytes[i];
        }
        return mac;
    }

private:
    std::vector<std::uint8_t> m_bytes;
};

std::vector<std::string> interfaceTexts(const RouteList& routes)
{
    std::vector<std::string> out;
    for (auto* node = routes.getHead(); node != nullptr; node = node->next) {
        out.push_back(std::string(node->value.destination.getText().c_str()) + "/" + node->value.mask.getText().c_str() +
                      "/" + node->value.gateway.getText().c_str());
    }
    return out;
}

} // namespace

TEST(NetworkInterfaceFactoryTest, OnlyKnownTypesGiveInterfaces)
{
    NetworkInterfaceFactory factory;
    for (std::int32_t type : {0, 10, -1}) {
        EXPECT_EQ(nullptr, factory.createEthernetInterface({0, type})) << type;
    }
    for (std::int32_t type : {0, 4}) {
        EXPECT_EQ(nullptr, factory.createWLANInterface({0, type})) << type;
    }
    std::unique_ptr<IEthernetInterface> port = factory.createEthernetInterface({3, 9});
    ASSERT_NE(nullptr, port);
    EXPECT_EQ(3, port->getInstance());
    EXPECT_EQ(9, port->getType());
    EXPECT_STREQ("Loopback", port->getName().c_str());
    EXPECT_EQ(-1, port->getState());
    EXPECT_EQ(0u, port->getStatistics().getStatistics().sentPackets);
    EXPECT_STREQ("00:00:00:00:00:00", port->getMacAddress().getText().c_str());
    std::unique_ptr<IWLANInterface> adapter = factory.createWLANInterface({1, 3});
    ASSERT_NE(nullptr, adapter);
    EXPECT_EQ(3, adapter->getControllerType());
    EXPECT_EQ(1, adapter->getInstance());
}

TEST(EthernetInterfaceTest, MacAddressTextNeedsSixBytes)
{
    EthernetInterface port(std::make_unique<MacDriver>(std::vector<std::uint8_t>{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}));
    EXPECT_STREQ("00:1A:2B:3C:4D:5E", port.getMacAddress().getText().c_str());
    EXPECT_EQ(0x5E, port.getMacAddress().getBytes()[5]);

    FailedChecks checks;
    EthernetInterface shortAddress(std::make_unique<MacDriver>(std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
    EXPECT_STREQ("", shortAddress.getMacAddress().getText().c_str());
    EXPECT_TRUE(checks.contains("(Invalid lenght of MAC Address: 5)"));
}

TEST(EthernetInterfaceTest, IpConfigurationAndRoutesRoundTripThroughTheDriver)
{
    EthernetInterface port(std::make_unique<DDEthernetInterface>(4, 0));
    RouteList routes;
    port.getRoutes(routes);
    EXPECT_EQ((std::vector<std::string>{"0.0.0.0/0.0.0.0/0.0.0.0"}), interfaceTexts(routes));

    port.setIpConfiguration({NetworkHostAddress(0xC0A8640A), NetworkHostAddress(0xFFFFFF00), NetworkHostAddress(0xC0A86401)});
    NetworkInterfaceAddresses configuration;
    port.getIpConfiguration(configuration);
    EXPECT_STREQ("192.168.100.10", configuration.ipAddress.getText().c_str());
    EXPECT_STREQ("255.255.255.0", configuration.netMask.getText().c_str());
    EXPECT_STREQ("192.168.100.1", configuration.defaultGateway.getText().c_str());
    EXPECT_EQ(0xC0A86401u, configuration.defaultGateway.getValue());

    RouteList given;
    given.addTail({NetworkHostAddress(0x0A000000), NetworkHostAddress(0xFF000000), NetworkHostAddress(0xC0A86401)});
    given.addTail({NetworkHostAddress(0), NetworkHostAddress(0), NetworkHostAddress(0xC0A864FE)});
    port.setRoutes(given);
    port.getRoutes(routes);
    EXPECT_EQ((std::vector<std::string>{"10.0.0.0/255.0.0.0/192.168.100.1", "0.0.0.0/0.0.0.0/192.168.100.254"}),
              interfaceTexts(routes));
}

TEST(EthernetInterfaceTest, MissingDriversAreReportedAndAnsweredHarmlessly)
{
    FailedChecks checks;
    EthernetInterface port(nullptr);
    EXPECT_TRUE(checks.contains("(EthernetInterface::m_pDeviceDriver)"));
    EXPECT_TRUE(checks.contains("(EthernetInterfaceStatistics::m_pDeviceDriver)"));
    port.setIpConfiguration({NetworkHostAddress(1), NetworkHostAddress(2), NetworkHostAddress(3)});
    NetworkInterfaceAddresses configuration;
    port.getIpConfiguration(configuration);
    EXPECT_EQ(0u, configuration.ipAddress.getValue());
    EXPECT_EQ(0u, port.getStatistics().getStatistics().receivedPackets);

    WLANInterface adapter(nullptr);
    EXPECT_TRUE(checks.contains("(WLANInterface::m_pDeviceDriver)"));
    adapter.configure(WlanSettings());
    EXPECT_EQ(-1, adapter.getLinkValue());
}

TEST(NetworkInterfaceSettingsTest, DefaultsAndConstruction)
{
    const WlanSettings defaults;
    EXPECT_EQ((std::vector<std::int32_t>{-1, -1, -1, 1}),
              (std::vector<std::int32_t>{defaults.infrastructureMode, defaults.authenticationMode,
                                         defaults.encryptionType, defaults.channel}));
    EXPECT_TRUE(defaults.ssid.isEmpty() && defaults.encryptionKey.isEmpty());
    const WlanSettings given(ZelString("rig-net"), ZelString("secret"), 1, 2, 3, 11);
    EXPECT_STREQ("rig-net", given.ssid.c_str());
    EXPECT_STREQ("secret", given.encryptionKey.c_str());
    EXPECT_EQ((std::vector<std::int32_t>{1, 2, 3, 11}),
              (std::vector<std::int32_t>{given.infrastructureMode, given.authenticationMode, given.encryptionType,
                                         given.channel}));

    const NetworkInterfaceAddresses none;
    EXPECT_TRUE(none.ipAddress.isInvalid() && none.netMask.isInvalid() && none.defaultGateway.isInvalid());
    const NetworkInterfaceAddresses set(NetworkHostAddress(ZelString("10.0.0.5")), NetworkHostAddress(0xFFFFFF00),
                                        NetworkHostAddress(ZelString("10.0.0.1")));
    EXPECT_STREQ("10.0.0.5", set.ipAddress.getText().c_str());
    EXPECT_STREQ("255.255.255.0", set.netMask.getText().c_str());
    EXPECT_STREQ("10.0.0.1", set.defaultGateway.getText().c_str());
}

TEST(WLANInterfaceTest, SettingsGoToTheDriverAndComeBackAsStatus)
{
    WLANInterface adapter(std::make_unique<DDWLANInterface>(1, 0));
    EXPECT_STREQ("Ralink_2501_USB", adapter.getName().c_str());
    WlanSettings settings;
    settings.setSsid(ZelString("rig-net"));
    settings.setInfrastructureMode(1);
    settings.setAuthenticationMode(2);
    settings.setEncryptionType(3);
    settings.setEncryptionKey(ZelString("secret"));
    settings.setChannel(4);
    adapter.configure(settings);
    const WlanSettings status = adapter.getStatus();
    EXPECT_STREQ("rig-net", status.ssid.c_str());
    EXPECT_STREQ("secret", status.encryptionKey.c_str());
    EXPECT_EQ((std::vector<std::int32_t>{1, 2, 3, 4}),
              (std::vector<std::int32_t>{status.infrastructureMode, status.authenticationMode, status.encryptionType,
                                         status.channel}));
    EXPECT_EQ(-1, adapter.getLinkValue());
    EXPECT_FALSE(adapter.getFirstFlag() || adapter.getSecondFlag());
}

TEST(NetworkInterfaceManagerTest, ListsInterfacesByTypeAndFindsTheFirstOfAnInstance)
{
    NetworkControllerCounts counts;
    counts.ethernet[ETH_NONE] = 1;
    counts.ethernet[ETH_3C905C_TX] = 1;
    counts.ethernet[ETH_R8139C] = -2;
    counts.ethernet[ETH_I82562] = 1;
    counts.wlan[WLAN_RALINK_2501_USB] = 2;
    NetworkInterfaceManager manager(counts);

    EthernetInterfaceList ports;
    manager.getEthernetInterfaces(ports);
    ASSERT_EQ(2, ports.count());
    EXPECT_EQ(1, ports.getHead()->value->getType());
    EXPECT_EQ(4, ports.getTail()->value->getType());
    EXPECT_EQ(0, ports.getTail()->value->getInstance());

    IEthernetInterface* found = nullptr;
    ASSERT_TRUE(manager.findEthernetInterface(0, found));
    EXPECT_EQ(ports.getHead()->value, found);
    EXPECT_FALSE(manager.findEthernetInterface(1, found));

    WLANInterfaceList adapters;
    manager.getWLANInterfaces(adapters);
    ASSERT_EQ(2, adapters.count());
    IWLANInterface* adapter = nullptr;
    ASSERT_TRUE(manager.findWLANInterface(1, adapter));
    EXPECT_EQ(adapters.getTail()->value, adapter);
    EXPECT_FALSE(manager.findWLANInterface(2, adapter));

    NetworkInterfaceList all;
    manager.getInterfaces(all);
    ASSERT_EQ(4, all.count());
    EXPECT_EQ(static_cast<INetworkInterface*>(ports.getHead()->value), all.getHead()->value);
    EXPECT_EQ(static_cast<INetworkInterface*>(adapters.getTail()->value), all.getTail()->value);
}
