#include "IoFsm/VoOutputUnits.h"

#include "Base/io/AoutItem.h"
#include "Base/io/DigoutItem.h"
#include "Base/iotable/IIoTable.h"
#include "IoFsm/VoDecT3Parts.h"
#include "IoFsm/VoSignalParent.h"
#include "ProportionalOutputRecord.h"

std::vector<VoOutputUnit> voOutputUnits(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber,
                                        const std::vector<std::int32_t>& indexes)
{
    const std::int32_t own = voOwnIndex();
    std::vector<VoOutputUnit> units;
    for (std::int32_t unit : indexes) {
        units.push_back({unit, voIoParent(table, unit, net, moduleNumber), unit == own});
    }
    return units;
}

std::vector<VoOutputUnit> voOutputUnits(zel::io::IIoTable& table, std::int32_t net, std::int32_t moduleNumber,
                                        bool master)
{
    return voOutputUnits(table, net, moduleNumber, getDecOutputUnits(net, master));
}

bool voBindDigitalOutput(zel::io::IIoTable& table, IoType type, std::int32_t channel, const VoOutputUnit& unit,
                         const ProcessIdent& process, DigoutItem& item)
{
    OutputDbTableItem entry;
    if ((item.isConfigured() && !unit.own) || !table.findOutput(type, channel, entry, unit.parent)) {
        return false;
    }
    item.configure(process, entry, unit.index);
    return true;
}

bool voBindAnalogOutput(zel::io::IIoTable& table, IoType type, std::int32_t channel, const VoOutputUnit& unit,
                        const ProcessIdent& process, AoutItem& item)
{
    OutputAnalogDbTableItem entry;
    if ((item.isConfigured() && !unit.own) ||
        !zel::iofsm::findProportionalOutput(table, type, channel, entry, unit.parent)) {
        return false;
    }
    item.configure(process, entry, unit.index);
    return true;
}
