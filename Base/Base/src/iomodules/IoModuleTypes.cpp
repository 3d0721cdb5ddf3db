#include "Base/iomodules/IoModuleTypes.h"

#include "Base/iomodules/DccmLayout.h"
#include "Base/iomodules/DecT2Layout.h"
#include "Base/iomodules/DecT3Layout.h"
#include "Base/iomodules/IoT2Layout.h"
#include "Base/iomodules/MmiIoLayout.h"
#include "Base/iomodules/MuLayout.h"
#include "Base/iomodules/PowIoLayout.h"
#include "Base/iomodules/PwmIoLayout.h"
#include "Base/iomodules/ResolverLayout.h"

namespace {

// The order of module creation and of a boom's module numbers: each type's
// IoModuleDescriptionOf, from its layout header above.
#define KALDER_IO_MODULE_ADDRESS(Name, constant, code, centralPlace) IoModuleDescriptionOf<constant>::kType,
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
