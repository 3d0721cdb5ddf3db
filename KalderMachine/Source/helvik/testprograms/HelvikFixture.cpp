// helvik_fixture: Helvik with a small fixture table in place of the rig's:
// one digital input of IoT2 unit 0 on the central net and one on the boom
// net, entered through the add operations of Nets. Once entered it prints
// "Fixture item <signal> on net <net>: placed" (or "missing") for each.
#include <cstdio>

#include "HelvikBase/IoType.h"
#include "HelvikBase/ItemDescriptor.h"
#include "HelvikBase/Net.h"
#include "HelvikBase/Nets.h"
#include "ZelGeneral/can/FrameworkHooks.h"
#include "helvik/HelvikEntry.h"
#include "helvik/HelvikRigSteps.h"

namespace {

constexpr std::int32_t kFixtureConnector = 108;

struct FixtureRow {
    std::int32_t signal;
    std::int32_t net;
    const char* tag;
    const char* name;
    const char* group;
};

constexpr FixtureRow kFixtureRows[] = {
    {9001, 0, "S901", "FIXTURE_CENTRAL_SWITCH", "D510 Digital input"},
    {9002, 1, "S902", "FIXTURE_BOOM_SWITCH", "D101 Digital input"},
};

class FixtureRig : public HelvikRigSteps {
public:
    void registerButtonBitmaps() override {}
    void createTable() override
    {
        Nets* nets = Nets::instance();
        for (const FixtureRow& row : kFixtureRows) {
            ItemDescriptor d;
            d.ioType = VoIoT2DigitalIn;
            d.signalNumber = row.signal;
            d.net = row.net;
            d.unit = 0;
            d.channelCode = kFixtureConnector;
            d.tag = row.tag;
            d.signalName = row.name;
            d.moduleText = row.group;
            nets->addDigitalInput(d);
            nets->addModuleName(ZelString(row.group));
        }
        for (const FixtureRow& row : kFixtureRows) {
            Net* net = nullptr;
            SimulatedDiginItem* item = nullptr;
            const bool placed = nets->getNet(row.net, net) && net->getInputs().findDigitalInput(row.signal, item);
            std::printf("Fixture item %d on net %d: %s\n", static_cast<int>(row.signal), static_cast<int>(row.net),
                        placed ? "placed" : "missing");
        }
    }
    void createModeObjects(bool) override {}
    void createModels() override {}
};

} // namespace

int main(int argc, char** argv)
{
    installFrameworkHooks();
    FixtureRig rig;
    runHelvik(argc, argv, rig);
}
