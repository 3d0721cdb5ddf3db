#include "Base/iomodules/MuLayout.h"

#include "Base/iomodules/IoModuleTypes.h"

const IoModuleType ioModuleMu = mu::kType;
const IoModuleType ioModuleMuT2 = mu::kT2Type;
