#include "HelvikRig/RigIoTable.h"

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

// The lever axes of the two operator panels (panel 0 is operator panel 1):
// proportional axes with main, middle-position and twin signal, or digital
// axes with the positive and the negative switch (the third id unused).
struct RigLeverAxis {
    std::int32_t panel;
    const char* lever;
    const char* axis;
    bool digital;
    std::int32_t first;
    std::int32_t second;
    std::int32_t third;
    std::int32_t inverted;
};

const RigLeverAxis kRigLeverAxes[] = {
    {0, "Drill BaseSting", "Z", false, 409, -2, -2, 0}, {0, "Drill BaseSting", "X", false, 407, 410, -2, 0},
    {0, "Drill BaseSting", "Y", false, 408, 411, -2, 0}, {0, "Pipel. TopSting", "Z", false, 402, -2, -2, 0},
    {0, "Pipel. TopSting", "X", false, 400, 404, -2, 1}, {0, "Pipel. TopSting", "Y", false, 401, 405, -2, 1},
    {1, "Drill", "Z", false, 609, -2, -2, 0},            {1, "Drill", "X", false, 607, 610, -2, 0},
    {1, "Drill", "Y", false, 608, 611, -2, 0},           {1, "Pipeloader", "Z", false, 602, -2, -2, 0},
    {1, "Pipeloader", "X", false, 600, 604, -2, 1},      {1, "Pipeloader", "Y", false, 601, 605, -2, 1},
    {1, "Jog", "Z", false, 615, -2, -2, 0},              {1, "Jog", "X", false, 613, 616, -2, 0},
    {1, "Jog", "Y", false, 614, 617, -2, 0},             {0, "Jog Pos", "Z", false, 415, -2, -2, 0},
    {0, "Jog Pos", "X", false, 413, 416, -2, 0},         {0, "Jog Pos", "Y", false, 414, 417, -2, 0},
    {0, "Feed", "Z", true, 424, -2, -2, 0},              {0, "Feed", "X", true, 422, 423, -2, 0},
    {0, "Feed", "Y", true, 421, 420, -2, 0},             {1, "Feed", "Z", true, 624, -2, -2, 0},
    {1, "Feed", "X", true, 622, 623, -2, 0},             {1, "Feed", "Y", true, 621, 620, -2, 0},
};

} // namespace

void addRigLeverAxes()
{
    OpSim* opSim = OpSim::instance();
    for (const RigLeverAxis& a : kRigLeverAxes) {
        if (a.digital) {
            opSim->addDigitalLeverAxis(a.panel, a.lever, a.axis, a.first, a.second, a.inverted);
        } else {
            opSim->addLeverAxis(a.panel, a.lever, a.axis, a.first, a.second, a.third, a.inverted);
        }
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
