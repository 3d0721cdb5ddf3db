// The module lists of a full rig (central net, boom net, resolver net)
// build without failed checks: every module in its type map and the name
// map, the DecT2 serial channels in the serial table, the fallbacks for
// units a net lacks, each type's with the line of its failed check.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "HelvikBase/HelvikModuleInfo.h"
#include "HelvikBase/Net.h"
#include "HelvikBase/Nets.h"
#include "HelvikTestSupport.h"

namespace {

struct RigUnits {
    RigUnits(std::initializer_list<HwUnitNo> units)
    {
        for (HwUnitNo unit : units) {
            list.addTail(unit);
        }
    }
    ZelList<HwUnitNo> list;
};

TEST(RigConfigurationTest, TheRigsModuleListsBuildWithoutFailedChecks)
{
    helviktest::Shell shell;
    UnitNumber unit{0};
    HelvikModuleInfo info{unit, ""};
    helviktest::Checks checks;

    RigUnits four{0, 1, 2, 3};
    RigUnits one{0};
    RigUnits two{0, 1};
    NetUnits central;
    central.unitsIoT2 = &four.list;
    central.unitsDecT2 = &four.list;
    central.unitsDecT3 = &one.list;
    central.unitsPowIo = &two.list;
    central.unitsPwmIo = &one.list;
    central.unitsMmiIo = &one.list;
    central.encoder = true;
    central.unitsMu = &one.list;
    central.unitsMuT2 = &two.list;
    NetUnits boom;
    boom.unitsIoT2 = &four.list;
    boom.unitsResolver = &one.list;
    NetUnits resolverNet;
    resolverNet.unitsResolver = &two.list;
    // The nets live to the end of the program, as the start-up's do.
    auto* net0 = new Net(nullptr, 0, central);
    auto* net1 = new Net(nullptr, 1, boom);
    auto* net5 = new Net(nullptr, 5, resolverNet);
    Nets::instance()->setNet(0, net0);
    Nets::instance()->setNet(1, net1);
    Nets::instance()->setNet(5, net5);
    EXPECT_EQ(0u, checks.count());

    // The first DecT2 and the first DecT3 have one name, as have the first
    // operator units of both types: the later one stands in the name map.
    EXPECT_EQ(14, net0->getModules().getCount());
    EXPECT_EQ(5, net1->getModules().getCount());
    EXPECT_EQ(2, net5->getModules().getCount());
    EXPECT_NE(nullptr, net0->getEncoder());
    EXPECT_EQ(nullptr, net1->getEncoder());
    ZelList<SimulatedSComItem*> serials;
    EXPECT_TRUE(net0->getSComItems().collectAll(serials));
    EXPECT_EQ(8, serials.count());
    SimulatedSComItem* serial = nullptr;
    EXPECT_TRUE(net0->getSComItems().findByModule(163, 42, serial));
    EXPECT_EQ(3, serial->getUnitNo());

    // Lookups of units a net lacks.
    IoT2* found = nullptr;
    EXPECT_FALSE(net1->find(4, found));
    EXPECT_EQ(0u, checks.count());
    EXPECT_FALSE(net1->get<IoT2>(4).isStarted());
    EXPECT_FALSE(net5->get<MmiIo>(0).isStarted());
    EXPECT_EQ(2u, checks.count());
    EXPECT_TRUE(net0->get<DecoderT2>(3).isStarted());
    OperatorUnit* mu = nullptr;
    EXPECT_TRUE(net0->findMu(OperatorUnit::kT2TypeCode, 1, mu));
    EXPECT_EQ(92, mu->getModuleNumber());
    EXPECT_FALSE(net0->findMu(OperatorUnit::kTypeCode, 1, mu));
    EXPECT_EQ(2u, checks.count());
}

TEST(RigConfigurationTest, EachTypesFallbackNamesTheTypesSource)
{
    helviktest::Shell shell;
    UnitNumber unit{0};
    HelvikModuleInfo info{unit, ""};
    auto* net = new Net(nullptr, 1, NetUnits());
    helviktest::Checks checks;
    net->get<Resolver>(3);
    net->get<DecoderT2>(3);
    net->get<DecoderT3>(3);
    net->get<IoT2>(3);
    net->get<IoDccm>(3);
    net->get<PowIo>(3);
    net->get<PwmIo>(3);
    net->get<MmiIo>(3);
    // Each report names its type's source with the unit, under a line of
    // its own.
    const std::vector<std::string> sources = {"Resolver.cpp(3)@", "DecoderT2.cpp(3)@", "DecoderT3.cpp(3)@",
                                              "IoT2.cpp(3)@",     "IoDccm.cpp(3)@",    "PowIo.cpp(3)@",
                                              "PwmIo.cpp(3)@",    "MmiIo.cpp(3)@"};
    const std::vector<std::string> texts = checks.texts();
    ASSERT_EQ(sources.size(), texts.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
        EXPECT_EQ(0u, texts[i].rfind(sources[i], 0)) << texts[i];
    }
}

} // namespace
