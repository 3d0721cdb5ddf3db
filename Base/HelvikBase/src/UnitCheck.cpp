#include "UnitCheck.h"

#include "Base/iomodules/IoModuleTypes.h"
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

namespace {

// The module type of the DCCM's modules in the module information.
constexpr std::int32_t kNoModuleType = -1;

} // namespace

const IoModuleType* moduleTypeOf(std::int32_t ioType, IoChannelSet IoModuleType::*kind)
{
    for (const IoModuleType* type : allIoModuleTypes()) {
        if ((type->*kind).holds(ioType)) {
            return type;
        }
    }
    return nullptr;
}

bool fits(const SimulatedItem& item, const IoModuleType& type)
{
    const std::int32_t moduleType = type.typeCode == IO_MODULE_IODCCM ? kNoModuleType : type.typeCode;
    return isConfigured(item, unitFamilyOf(type.typeCode)) &&
        getModuleInfo()->getModuleTypeOf(item.getModuleNumber()) == moduleType;
}

} // namespace unitcheck
