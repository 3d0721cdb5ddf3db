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
    m_length = new LengthSensorCustomIo(82, kRigBoomNet, "Len", "B307", "Length");
    m_traverse = new LengthSensorCustomIo(75, kRigBoomNet, "Traverse", "B300", "TraversePos");
    new SwingYorkAngleCustomIo(62, kRigBoomNet, false, "SwingYoke", "B377");
    new AnalogOutBeckhoffCustomIo(85, kRigBoomNet, false, "Beck", "D177");
    kalder::DieselEngineInfo engine;
    kalder::KMConf::instance()->getDieselEngineInfo(engine);
    new ECMCustomIo(kRigEngineNet, BitMask128::ALL, 0, engine.engineFitted, engine.engineType2);
    DrillSim::createControlVariables();
    m_length->bindControlVariables();
    m_traverse->bindControlVariables();
}

void RaiseBoringRig::createModels()
{
    const kalder::KMConf& conf = *kalder::KMConf::instance();
    new ResolverSim(kRigBoomNet, conf);
    new RigSim(kRigBoomNet, *m_traverse, conf);
    new DrillSim(kRigBoomNet, conf, *m_length);
}
