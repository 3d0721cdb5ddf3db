#include "Base/iomodules/IoModuleTypes.h"

// clang-format off
#define KALDER_IO_MODULE_HEADER(Name) Base/iomodules/descriptions/Name.h
// clang-format on
#include "Base/iomodules/IoModuleTypeHeaders.h"
#undef KALDER_IO_MODULE_HEADER

namespace {

// The order of module creation and of a boom's module numbers.
#define KALDER_IO_MODULE_ADDRESS(Name, constant, code, centralPlace) kIoModuleDescription##Name,
const IoModuleType* const kAllTypes[] = {KALDER_IO_MODULE_TYPES(KALDER_IO_MODULE_ADDRESS)};
#undef KALDER_IO_MODULE_ADDRESS

} // namespace

IoModuleTypeList allIoModuleTypes() { return {kAllTypes, sizeof kAllTypes / sizeof kAllTypes[0]}; }

const IoModuleType* ioModuleTypeOf(std::int32_t typeCode)
{
    for (const IoModuleType* type : kAllTypes) {
        if (type->typeCode == typeCode) {
            return type;
        }
    }
    return nullptr;
}

const IoModuleType* ioModuleTypeOfChannel(std::int32_t ioType)
{
    for (const IoModuleType* type : kAllTypes) {
        if (type->hasChannelType(ioType)) {
            return type;
        }
    }
    return nullptr;
}

const IoModuleType* ioModuleTypeOfModule(std::int32_t moduleNumber)
{
    for (const IoModuleType* type : kAllTypes) {
        if (moduleNumber >= type->firstModuleNumber && moduleNumber < type->firstModuleNumber + type->units) {
            return type;
        }
    }
    return nullptr;
}
