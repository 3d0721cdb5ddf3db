/*
 * Checks two network driver classes through their getters: what a newly made driver reports, and
 * that settings given to it come back unchanged. The tests build route lists with one helper, hand
 * them to a driver and flatten what it returns into plain numbers, so that a whole list is
 * compared in one expectation. Each test makes its own drivers, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "Hw/DDEthernetInterface.h"
#include "Hw/DDWLANInterface.h"

using namespace zel::network;

namespace {

DDRouteList routesOf(std::initializer_list<DDRoute> routes)
{
    DDRouteList list;
    for (const DDRoute& route : routes) {
        list.addTail(route);
    }
    return list;
}

// Follows the node links from the head and puts three numbers per route in the order destination,
// mask, gateway. An empty list gives an empty vector.
std::vector<std::uint32_t> flatten(const DDRouteList& routes)
{
    std::vector<std::uint32_t> values;
    for (auto* node = routes.getHead(); node != nullptr; node = node->next) {
        values.insert(values.end(), {node->value.destination, node->value.mask, node->value.gateway});
    }
    return values;
}

} // namespace

TEST(DDEthernetInterfaceTest, NewDriverReportsItsTypeAndUnknownState)
{
    DDEthernetInterface driver(4, 1);
    EXPECT_STREQ("I82562", driver.getName().c_str());
    EXPECT_EQ(4, driver.getControllerType());
    EXPECT_EQ(1, driver.getInstance());
    EXPECT_EQ(-1, driver.getState());
    const DDMacBytes mac = driver.getMacAddress();
    ASSERT_EQ(6, mac.getSize());
    for (std::uint8_t byte : mac) {
        EXPECT_EQ(0, byte);
    }
    // The list starts with a route of nines to show that getRoutes replaces old contents: one
    // all-zero route is left, not two routes.
    DDRouteList routes = routesOf({{9, 9, 9}});
    driver.getRoutes(routes);
    EXPECT_EQ((std::vector<std::uint32_t>{0, 0, 0}), flatten(routes));
    EXPECT_EQ(0u, driver.getIpAddress());
    EXPECT_EQ(0u, driver.getStatistics().receivedPackets);
    EXPECT_STREQ("Loopback", DDEthernetInterface(9, 0).getName().c_str());
    EXPECT_STREQ("", DDEthernetInterface(12, 0).getName().c_str());
}

TEST(DDEthernetInterfaceTest, RecordsConfigurationAndRoutesAsCopies)
{
    DDEthernetInterface driver(1, 0);
    driver.setIpConfiguration(0xC0A8640A, 0xFFFFFF00, 0xC0A86401);
    EXPECT_EQ(0xC0A8640Au, driver.getIpAddress());
    EXPECT_EQ(0xFFFFFF00u, driver.getNetworkMask());
    EXPECT_EQ(0xC0A86401u, driver.getGateway());

    DDRouteList given = routesOf({{1, 2, 3}, {4, 5, 6}});
    driver.setRoutes(given);
    // Emptying the caller's list before reading back shows that the driver keeps its own copy of
    // the routes.
    given.clear();
    DDRouteList out;
    driver.getRoutes(out);
    EXPECT_EQ((std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6}), flatten(out));
}

TEST(DDWLANInterfaceTest, ConfigureIsStoredAndTheLinkStaysUnknown)
{
    DDWLANInterface driver(2, 0);
    EXPECT_STREQ("Ralink_2870_USB", driver.getName().c_str());
    EXPECT_EQ(-1, driver.getFirstSettingValue());
    EXPECT_EQ(0, driver.getLastSettingValue());
    // Unlike the Ethernet driver, which starts with one zero route, this one gives an empty list,
    // so the route put in here must be gone afterwards.
    DDRouteList routes = routesOf({{1, 1, 1}});
    driver.getRoutes(routes);
    EXPECT_TRUE(routes.isEmpty());

    driver.configure("net", 1, 2, 3, "key", 4);
    EXPECT_STREQ("net", driver.getFirstSettingText().c_str());
    EXPECT_STREQ("key", driver.getSecondSettingText().c_str());
    EXPECT_EQ(1, driver.getFirstSettingValue());
    EXPECT_EQ(2, driver.getSecondSettingValue());
    EXPECT_EQ(3, driver.getThirdSettingValue());
    EXPECT_EQ(4, driver.getLastSettingValue());
    EXPECT_EQ(-1, driver.getLinkValue());
    EXPECT_FALSE(driver.getFirstFlag() || driver.getSecondFlag());

    driver.setIpConfiguration(1, 2, 3);
    driver.setRoutes(routesOf({{7, 8, 9}}));
    driver.getRoutes(routes);
    EXPECT_EQ((std::vector<std::uint32_t>{7, 8, 9}), flatten(routes));
    EXPECT_EQ(3u, driver.getGateway());
}
