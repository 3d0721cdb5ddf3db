#include "HelvikRig/RigIoTable.h"

#include "HelvikBase/ItemDescriptor.h"
#include "HelvikBase/Nets.h"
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
    const char* const* groups = getRigModuleGroups(count);
    for (std::size_t i = 0; i < count; ++i) {
        nets->addModuleName(ZelString(groups[i]));
    }
}
