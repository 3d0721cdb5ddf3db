#include "helvik/RaiseBoringRig.h"

#include "Gui/GuiBitmaps.h"
#include "HelvikBase/Nets.h"
#include "HelvikRig/AnalogOutBeckhoffCustomIo.h"
#include "HelvikRig/DrillSim.h"
#include "HelvikRig/ECMCustomIo.h"
#include "HelvikRig/LengthSensorCustomIo.h"
#include "HelvikRig/RBOpSimSetup.h"
#include "HelvikRig/ResolverSim.h"
#include "HelvikRig/RigIoTable.h"
#include "HelvikRig/RigSim.h"
#include "HelvikRig/SwingYorkAngleCustomIo.h"
#include "Hw/PrintList.h"
#include "KMConfiguration/KMConf.h"

namespace {

constexpr std::uint16_t kRigBoomNet = 1;
// The 29-bit net of display 0.
constexpr std::uint16_t kRigEngineNet = Nets::kFirstDisplayNet;

// The simulator makes the nets that the master's configuration names: a
// master whose start found no App1 within its wait disables boom 0, and its
// net is then left out. The rig's I/O and models on a net left out are not
// made, with a line that says so.
bool rigNetThere(std::uint16_t slot, const char* what)
{
    Net* net = nullptr;
    if (Nets::instance()->getNet(slot, net)) {
        return true;
    }
    printText("The rig's net %u is left out of the configuration: %s not simulated", static_cast<unsigned>(slot), what);
    return false;
}

} // namespace

void RaiseBoringRig::registerButtonBitmaps() { ::registerButtonBitmaps(); }

void RaiseBoringRig::createTable()
{
    createRigIoTable();
    printText("KalderMachine IO Table!");
}

void RaiseBoringRig::createModeObjects(bool opSim)
{
    if (opSim) {
        setupOperatorPanelMode();
    } else {
        createCustomIos();
    }
}

void RaiseBoringRig::createCustomIos()
{
    if (rigNetThere(kRigBoomNet, "the boom's sensors, the analog output module and the rig's models are")) {
        m_length = new LengthSensorCustomIo(82, kRigBoomNet, "Len", "B307", "Length");
        m_traverse = new LengthSensorCustomIo(75, kRigBoomNet, "Traverse", "B300", "TraversePos");
        new SwingYorkAngleCustomIo(62, kRigBoomNet, false, "SwingYoke", "B377");
        new AnalogOutBeckhoffCustomIo(85, kRigBoomNet, false, "Beck", "D177");
    }
    if (rigNetThere(kRigEngineNet, "the engine is")) {
        kalder::DieselEngineInfo engine;
        kalder::KMConf::instance()->getDieselEngineInfo(engine);
        new ECMCustomIo(kRigEngineNet, BitMask128::ALL, 0, engine.engineFitted, engine.engineType2);
    }
    DrillSim::createControlVariables();
    if (m_length != nullptr) {
        m_length->bindControlVariables();
        m_traverse->bindControlVariables();
    }
}

void RaiseBoringRig::createModels()
{
    // The models run on the boom net's sensors.
    if (m_length == nullptr) {
        return;
    }
    const kalder::KMConf& conf = *kalder::KMConf::instance();
    new ResolverSim(kRigBoomNet, conf);
    new RigSim(kRigBoomNet, *m_traverse, conf);
    new DrillSim(kRigBoomNet, conf, *m_length);
}
