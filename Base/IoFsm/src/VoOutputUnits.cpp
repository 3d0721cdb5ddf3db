#include "IoFsm/VoOutputUnits.h"

#include <algorithm>

#include "Base/database/SystemConfigurationProvider.h"
#include "Base/io/AoutItem.h"
#include "Base/io/DigoutItem.h"
#include "Base/iotable/IIoTable.h"
#include "IoFsm/VoSignalParent.h"
#include "ProportionalOutputRecord.h"
#include "ZelBasic/ZelList.h"

namespace {

constexpr std::int32_t kLastOutputUnit = 7;

} // namespace

std::vector<std::int32_t> getConfiguredUnitIndexes(std::int32_t net, bool master)
{
    std::vector<std::int32_t> units;
    if (net == 1) {
        units.push_back(voOwnIndex());
    } else if (net == 0 && master) {
        ZelList<HwUnitNo> configured;
        SystemConfigurationProvider::instance()->getConfiguration().getConfiguredBoomUnits(configured);
        for (HwUnitNo unit : configured) {
            units.push_back(unit);
        }
    }
    return units;
}

std::vector<std::int32_t> getDecOutputUnits(std::int32_t net, bool master)
{
    std::vector<std::int32_t> units;
    const std::int32_t own = voOwnIndex();
    if (net == 1) {
        units.push_back(own);
    } else if (net == 0 && master) {
        ZelList<HwUnitNo> active;
        SystemConfigurationProvider::instance()->getConfiguration().getActiveBoomUnits(active);
        std::vector<std::int32_t> present;
        for (HwUnitNo unit : active) {
            present.push_back(unit);
        }
        for (std::int32_t m = std::max<std::int32_t>(own, 0); m <= kLastOutputUnit; ++m) {
            if (std::find(present.begin(), present.end(), m) != present.end()) {
                units.push_back(m);
            }
        }
    }
    return units;
}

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
