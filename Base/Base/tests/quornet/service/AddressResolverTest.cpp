// The module address resolvers: the simulated loop-back ports, the address
// file winning over them, the target's own end point, node codes and
// unknown modules.
#include "Base/quornet/service/AddressResolverFactory.h"

#include <gtest/gtest.h>

#include "Base/quornet/service/AddressTranslatorBuilder.h"
#include "config/ConfigTestSupport.h"
#include "file/FileTestSupport.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/FileParseException.h"
#include "ZelGeneral/quornet/service/ModuleAddress.h"

namespace {

using namespace zel::quornet::service;

// Stands in for having no address file: each address passes through unchanged, so the tests below
// see the resolver's own answers.
std::shared_ptr<IAddressTranslator> noTranslation()
{
    return std::make_shared<detail::NoTranslator>();
}

TEST(AddressResolverTest, TheSimulatedResolverUsesBasePortPlusModule)
{
    // The port is base plus module number, so module 7 gets 19000 + 7 = 19007 and module 121 gets
    // 19121.
    const AddressResolverSim resolver(noTranslation(), 19000);
    const std::pair<std::int32_t, const char*> modules[] = {
        {7, "127.0.0.1:19007"},  {10, "127.0.0.1:19010"}, {13, "127.0.0.1:19013"},
        {0, "127.0.0.1:19000"},  {3, "127.0.0.1:19003"},  {121, "127.0.0.1:19121"},
    };
    for (const auto& [module, text] : modules) {
        EXPECT_EQ(resolver.getAddress(module)->toString(), text);
        EXPECT_EQ(resolver.getModuleNumberOf(*resolver.getAddress(module)), module);
    }
    // Module 5 is not configured, although 19005 is a port the sum could give. The reverse lookup
    // answers -1 for it, while the forward lookup throws.
    EXPECT_EQ(resolver.getModuleNumberOf(EndPointIp4(127, 0, 0, 1, 19005)), -1);
    EXPECT_THROW(resolver.getAddress(5), zel::exception::NoSuchElementException);
    EXPECT_EQ(AddressResolverSim(noTranslation(), 19500).getAddress(4)->toString(), "127.0.0.1:19504");
    EXPECT_EQ(resolver.getModuleNumbers(),
              (std::vector<std::int32_t>{0, 1, 2, 3, 4, 7, 10, 11, 12, 13, 120, 121}));
}

TEST(AddressResolverTest, AnAddressFileMappingWinsOverTheSimulatedPort)
{
    AddressTable table;
    table[new EndPointIp4(192, 168, 100, 31, 19000)] = new EndPointIp4(10, 1, 2, 3, 4000);
    const AddressResolverSim resolver(std::make_shared<AddressTranslator>(table), 19000);
    EXPECT_EQ(resolver.getAddress(1)->toString(), "10.1.2.3:4000");
    EXPECT_EQ(resolver.getModuleNumberOf(EndPointIp4(10, 1, 2, 3, 4000)), 1);
    // The reverse lookup compares the port as well as the host: one port off the mapped end point
    // belongs to no module.
    EXPECT_EQ(resolver.getModuleNumberOf(EndPointIp4(10, 1, 2, 3, 4001)), -1);
    EXPECT_EQ(resolver.getAddress(2)->toString(), "127.0.0.1:19002");
}

TEST(AddressResolverTest, TheTargetResolverAnswersItsOwnModuleItself)
{
    AddressTable table;
    table[new EndPointIp4(192, 168, 100, 20, 19000)] = new EndPointIp4(10, 0, 0, 20, 19000);
    table[new EndPointIp4(192, 168, 100, 30, 19000)] = new EndPointIp4(10, 0, 0, 30, 19000);
    const AddressResolverTgt withFile(0, new EndPointIp4(127, 0, 0, 1, 19000),
                                      std::make_shared<AddressTranslator>(table));
    EXPECT_EQ(withFile.getAddress(0)->toString(), "127.0.0.1:19000");
    EXPECT_EQ(withFile.getAddress(10)->toString(), "10.0.0.20:19000");
    EXPECT_EQ(withFile.getModuleNumberOf(EndPointIp4(10, 0, 0, 20, 19000)), 10);

    // Without a mapping the target resolver gives the configured host, and the port stays 19000
    // because modules are told apart by host here, not by port.
    const AddressResolverTgt plain(0, new EndPointIp4(127, 0, 0, 1, 19000), noTranslation());
    EXPECT_EQ(plain.getAddress(10)->toString(), "192.168.100.20:19000");
    EXPECT_EQ(plain.getModuleNumberOf(EndPointIp4(192, 168, 100, 20, 19000)), 10);
    EXPECT_THROW(plain.getAddress(5), zel::exception::NoSuchElementException);
}

TEST(AddressResolverTest, NodeCodesCombineTheNodeNumbersOfTwoModules)
{
    const AddressResolverSim resolver(noTranslation(), 19000);
    // The order of the two modules matters: swapping 7 and 0 gives a different code. Either module
    // being unknown is expected to throw, as the first one does below.
    EXPECT_EQ(resolver.getNodeCode(7, 0), 20234);
    EXPECT_EQ(resolver.getNodeCode(0, 7), 17694);
    EXPECT_THROW(resolver.getNodeCode(5, 0), zel::exception::NoSuchElementException);
}

TEST(AddressResolverFactoryTest, BuildsOverTheAddressFileOfTheApplicationDisk)
{
    TestDisks disks;
    // With no file on the disk the factory still yields a working resolver, with the plain
    // simulated ports.
    const auto plain = AddressResolverFactory(true, &disks).create();
    EXPECT_EQ(plain->getAddress(3)->toString(), "127.0.0.1:19003");

    disks.write(1, "quoraddress.txt", "192.168.100.33:19000 127.0.0.1:20003\n");
    // A new factory is made after the write, so the file's content is picked up here. The mapping
    // applies to the simulated and the target resolver alike.
    const auto mapped = AddressResolverFactory(true, &disks).create();
    EXPECT_EQ(mapped->getAddress(3)->toString(), "127.0.0.1:20003");
    EXPECT_EQ(AddressResolverFactory(false, &disks).create()->getAddress(3)->toString(), "127.0.0.1:20003");

    // A malformed file counts as a missing one; its error is printed once in
    // the program, however many resolvers are made.
    PrintedText prints;
    // The first text has a port above 65535, the second fails already at its first number.
    for (const char* malformed : {"192.168.100.33:19000 127.0.0.1:70000\n", "999.1.1.1:99999 127.0.0.1:x\n"}) {
        disks.write(1, "quoraddress.txt", malformed);
        for (bool simulated : {true, false}) {
            // Both kinds fall back to their unmapped answer: the loop-back port for the simulated
            // one, the configured host for the target one.
            EXPECT_EQ(AddressResolverFactory(simulated, &disks).create()->getAddress(3)->toString(),
                      simulated ? "127.0.0.1:19003" : "192.168.100.33:19000")
                << malformed;
        }
    }
    const std::string printed = PrintedText::text();
    // Nothing is printed if an earlier test in the same process already used up the single
    // message. Otherwise it is the error of the first text, whose column 37 is the one just after
    // the last digit of 70000.
    EXPECT_TRUE(printed.empty() ||
                printed == "quoraddress.txt, line 1, column 37: Expected number in interval [0, 65535]\n"
                           "The address file is not used.\n")
        << printed;
}

TEST(AddressResolverFactoryTest, TheLocalEndPointIsTheLoopbackAtTheOwnModulesPort)
{
    const EndPointIp4 local = getLocalEndPoint(10);
    EXPECT_EQ(local.toString(), "127.0.0.1:19010");
    EXPECT_THROW(getLocalEndPoint(5), zel::exception::NoSuchElementException);
    const std::vector<EndPointIp4> accepted = getAcceptedPeers();
    // One end point for each of the twelve configured modules, in module order, so the first is
    // module 0 and the last module 121.
    ASSERT_EQ(accepted.size(), 12u);
    EXPECT_EQ(accepted.front().toString(), "127.0.0.1:19000");
    EXPECT_EQ(accepted.back().toString(), "127.0.0.1:19121");
}

} // namespace

namespace {

using namespace zel::quornet::service;

TEST(SystemAddressesTest, ModuleAddressesStandForTheirModulesEndPoints)
{
    const AddressPtr module(ModuleAddress::create(3));
    EXPECT_EQ(getSystemInternetAddressFactory()->create(module)->toString(), "127.0.0.1:19003");
    const AddressPtr endPoint(new EndPointIp4(10, 0, 0, 1, 5));
    // An address that is already an end point needs no resolving and comes back as it was given.
    EXPECT_EQ(getSystemInternetAddressFactory()->create(endPoint), endPoint);

    registerModuleAddressComparisons();
    // The second call checks that registering again does no harm to the comparisons tested below.
    registerModuleAddressComparisons();
    EXPECT_TRUE(*module == EndPointIp4(127, 0, 0, 1, 19003));
    EXPECT_TRUE(EndPointIp4(127, 0, 0, 1, 19003) == *module);
    EXPECT_TRUE(*module < EndPointIp4(127, 0, 0, 1, 19004));
    EXPECT_FALSE(EndPointIp4(127, 0, 0, 1, 19004) < *module);
}

} // namespace
