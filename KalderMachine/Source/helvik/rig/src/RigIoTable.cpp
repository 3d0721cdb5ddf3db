#include "HelvikRig/RigIoTable.h"

#include <cstdint>

#include "HelvikBase/ItemDescriptor.h"
#include "HelvikBase/Nets.h"
#include "HelvikBase/oppanel/OpSim.h"
#include "KMConfiguration/KMConf.h"
#include "ZelBasic/BitMask128.h"
#include "ZelBasic/ZelString.h"

namespace {

const char* const kRigModuleGroups[] = {
    "D101 Analog output", "D101 Digital output", "D101 input",         "D102 input",          "D102 output",
    "D103 Analog output", "D103 Digital output", "D103 input",         "D104 Analog input",   "D104 Analog output",
    "D104 Digital input", "D104 Digital output", "D105 input",         "D105 output",         "D510 Analog input",
    "D510 Digital input", "D510 Output",         "D512 input",         "D512 output",         "D513 input",
    "D513 output",        "OP Left led",         "OP Right led",       "OP panel decoders",   "OP2 Left led",
    "Resolver input",
};

// The signals of one lever axis: a proportional axis's main and
// middle-position signal, a digital axis's positive and negative switch;
// -2 for none.
struct RigAxisSignals {
    std::int32_t main = -2;
    std::int32_t other = -2;
};

// One lever of an operator panel (panel 0 is operator panel 1) with its
// three axes: proportional axes without a twin signal, or digital axes;
// Z has only its main signal, X and Y may be inverted.
struct RigLever {
    std::int32_t panel = 0;
    const char* name = "";
    bool digital = false;
    RigAxisSignals z;
    RigAxisSignals x;
    RigAxisSignals y;
    bool invertedXY = false;
};

// The levers of the two panels, in the order their axes are added: panel,
// name, digital, the Z, X and Y signals, X and Y inverted.
const RigLever kRigLevers[] = {
    {0, "Drill BaseSting", false, {409}, {407, 410}, {408, 411}, false},
    {0, "Pipel. TopSting", false, {402}, {400, 404}, {401, 405}, true},
    {1, "Drill", false, {609}, {607, 610}, {608, 611}, false},
    {1, "Pipeloader", false, {602}, {600, 604}, {601, 605}, true},
    {1, "Jog", false, {615}, {613, 616}, {614, 617}, false},
    {0, "Jog Pos", false, {415}, {413, 416}, {414, 417}, false},
    {0, "Feed", true, {424}, {422, 423}, {421, 420}, false},
    {1, "Feed", true, {624}, {622, 623}, {621, 620}, false},
};

void addRigLeverAxis(OpSim& opSim, const RigLever& lever, const char* axis, const RigAxisSignals& signals,
                     bool inverted)
{
    const std::int32_t invertedValue = inverted ? 1 : 0;
    if (lever.digital) {
        opSim.addDigitalLeverAxis(lever.panel, lever.name, axis, signals.main, signals.other, invertedValue);
    } else {
        opSim.addLeverAxis(lever.panel, lever.name, axis, signals.main, signals.other, -2, invertedValue);
    }
}

} // namespace

void addRigLeverAxes()
{
    OpSim* opSim = OpSim::instance();
    for (const RigLever& lever : kRigLevers) {
        addRigLeverAxis(*opSim, lever, "Z", lever.z, false);
        addRigLeverAxis(*opSim, lever, "X", lever.x, lever.invertedXY);
        addRigLeverAxis(*opSim, lever, "Y", lever.y, lever.invertedXY);
    }
}

namespace {

long rigOptionValue(RigIoOption option, const kalder::IKMConfiguration& conf)
{
    switch (option) {
    case RigIoOption::DieselEngineType:
        return conf.getDieselEngineType();
    case RigIoOption::AirCompressor:
        return conf.isAirCompressorUsed() ? 1 : 0;
    case RigIoOption::PipeloaderPlungeMechanism:
        return conf.isPipeloaderPlungeMechanismUsed() ? 1 : 0;
    case RigIoOption::LubeSystem:
        return conf.getLubeSystemType();
    case RigIoOption::WaterSystem:
        return conf.getWaterSystemType();
    case RigIoOption::None:
        break;
    }
    return 0;
}

ItemDescriptor rigDescriptorOf(const RigIoRow& row)
{
    ItemDescriptor d;
    d.ioType = row.ioType;
    d.signalNumber = row.signal;
    d.net = row.net;
    d.unit = row.unit;
    d.channelCode = row.channel;
    d.boomOptionMask = row.boomTypes == 0 ? BitMask128::ALL : BitMask128(row.boomTypes);
    d.tag = row.tag;
    d.signalName = row.name;
    d.moduleText = row.group;
    return d;
}

} // namespace

const char* const* getRigModuleGroups(std::size_t& count)
{
    count = sizeof kRigModuleGroups / sizeof kRigModuleGroups[0];
    return kRigModuleGroups;
}

bool rigIoRowWanted(const RigIoRow& row, const kalder::IKMConfiguration& conf)
{
    return row.option == RigIoOption::None || rigOptionValue(row.option, conf) == row.optionValue;
}

void createRigIoTable()
{
    createRigIoTable(*kalder::KMConf::instance());
}

void createRigIoTable(const kalder::IKMConfiguration& conf)
{
    Nets* nets = Nets::instance();
    std::size_t count = 0;
    const RigIoRow* rows = getRigIoRows(count);
    for (std::size_t i = 0; i < count; ++i) {
        const RigIoRow& row = rows[i];
        if (!rigIoRowWanted(row, conf)) {
            continue;
        }
        const ItemDescriptor d = rigDescriptorOf(row);
        switch (row.kind) {
        case RigIoKind::AnalogInput:
            nets->addAnalogInput(d);
            break;
        case RigIoKind::DigitalInput:
            nets->addDigitalInput(d);
            break;
        case RigIoKind::AnalogOutput:
            nets->addAnalogOutput(d);
            break;
        case RigIoKind::DigitalOutput:
            nets->addDigitalOutput(d);
            break;
        }
    }
    addRigLeverAxes();
    const char* const* groups = getRigModuleGroups(count);
    for (std::size_t i = 0; i < count; ++i) {
        nets->addModuleName(ZelString(groups[i]));
    }
}
