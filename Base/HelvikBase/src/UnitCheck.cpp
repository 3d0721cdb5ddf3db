#include "UnitCheck.h"

#include <type_traits>

#include "Base/iomodules/IoModuleTypes.h"
#include "HelvikBase/NetModuleTypes.h"
#include "HelvikBase/Nets.h"
#include "HelvikBase/SimulatedModuleHooks.h"
#include "ZelBasic/ModuleInfo.h"

namespace unitcheck {

const IoModuleType* ownerOfNet(std::int32_t net)
{
    std::int32_t typeCode = -1;
    anyNetModuleType([net, &typeCode](auto* type) {
        using Module = std::remove_pointer_t<decltype(type)>;
        constexpr simhooks::OwnNet ownNet = hooksOf<Module>().ownNet;
        if constexpr (ownNet.given()) {
            if (ownNet.get() == net) {
                typeCode = Module::kTypeCode;
            }
        }
        return typeCode >= 0;
    });
    return typeCode >= 0 ? ioModuleTypeOf(typeCode) : nullptr;
}

bool isConfigured(const SimulatedItem& item, const IoModuleType& type)
{
    ISimulatorUnits& units = SimulatorUnits::get();
    ZelList<HwUnitNo> list;
    const std::int32_t net = item.getNet();
    if (net == Nets::kCentralNet) {
        units.getCentralUnits(type.typeCode, list);
    } else if (isBoomNet(net)) {
        if (SimulatorUnits::isBoomActive(net - 1)) {
            units.getBoomUnits(type.typeCode, net - 1, list);
        }
    } else {
        const IoModuleType* owner = ownerOfNet(net);
        if (owner != nullptr && owner->typeCode == type.typeCode) {
            units.getOwnNetUnits(type.typeCode, list);
        }
    }
    ZelList<HwUnitNo>::Position position = nullptr;
    return list.find(item.getUnitNo(), position);
}

namespace {

// The module type of the modules of a type without its own module numbers
// in the module information.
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
    const std::int32_t moduleType = type.ownModuleNumbers ? type.typeCode : kNoModuleType;
    return isConfigured(item, type) && getModuleInfo()->getModuleTypeOf(item.getModuleNumber()) == moduleType;
}

} // namespace unitcheck
