#include "UnitCheck.h"

#include <type_traits>

#include "Base/iomodules/IoModuleTypes.h"
#include "HelvikBase/Nets.h"
#include "ZelBasic/ModuleInfo.h"

namespace unitcheck {

namespace {

// Whether a simulated module type has a net of its own.
template <class Module, class = void>
struct HasOwnNet : std::false_type {
};
template <class Module>
struct HasOwnNet<Module, std::void_t<decltype(Module::kOwnNet)>> : std::true_type {
};

} // namespace

const IoModuleType* ownerOfNet(std::int32_t net)
{
    std::int32_t typeCode = -1;
    Net::anyModuleType([net, &typeCode](auto* type) {
        using Module = std::remove_pointer_t<decltype(type)>;
        if constexpr (HasOwnNet<Module>::value) {
            if (Module::kOwnNet == net) {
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
