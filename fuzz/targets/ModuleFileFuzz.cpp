// The module files: the same bytes read as "MOD_INFO.TXT" (part and serial
// numbers, part type) and as "MOD_PERF.TXT" (disk parts, controllers, display), both
// sealed by their checksum line.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "Hw/HwModuleInfo.h"
#include "Hw/HwModulePerformance.h"
#include "Hw/ModulePartTypeFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::quietReports();
    const std::string info = fuzz::writeScratchFile("MOD_INFO.TXT", data, size);
    const HwModuleInfo moduleInfo(info.c_str());
    moduleInfo.getPartNo();
    moduleInfo.getSerialNo();
    ModulePartTypeFile(info.c_str()).getPartType();

    const std::string performance = fuzz::writeScratchFile("MOD_PERF.TXT", data, size);
    const HwModulePerformance module(performance.c_str(), [] { return 7; });
    module.getDiskParts();
    module.getEthernetControllerCount(ETH_I8254X);
    module.getWlanControllerCount(static_cast<WLANInterfaceType>(0));
    module.getScreenResolution();
    return 0;
}
