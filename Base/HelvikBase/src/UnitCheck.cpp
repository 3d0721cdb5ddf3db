#include "UnitCheck.h"

#include "HelvikBase/Nets.h"

#include "ZelBasic/ModuleInfo.h"

namespace unitcheck {

bool isConfigured(const SimulatedItem& item, UnitFamily family)
{
    ISimulatorUnits& units = SimulatorUnits::get();
    ZelList<HwUnitNo> list;
    const std::int32_t net = item.getNet();
    if (net == Nets::kCentralNet) {
        units.getCentralUnits(family, list);
    } else if (isBoomNet(net)) {
        if (SimulatorUnits::isBoomActive(net - 1)) {
            units.getBoomUnits(family, net - 1, list);
        }
    } else if (net == Nets::kResolverNet && family == UnitFamily::Resolver) {
        units.getResolverNetUnits(list);
    }
    ZelList<HwUnitNo>::Position position = nullptr;
    return list.find(item.getUnitNo(), position);
}

bool fits(const SimulatedItem& item, const TypeFamily& family)
{
    return isConfigured(item, family.family) &&
           getModuleInfo()->getModuleTypeOf(item.getModuleNumber()) == family.moduleType;
}

} // namespace unitcheck
