#include "Hw/HwModuleInfo.h"

#include <atomic>

#include "Hw/OshApplicationFolders.h"
#include "ModuleFileReader.h"
#include "ZelBasic/Singleton.h"

namespace {

std::atomic<HwModuleInfo*> s_hwModuleInfo{nullptr};

} // namespace

IHwModuleInfo::~IHwModuleInfo() = default;

HwModuleInfo* HwModuleInfo::instance()
{
    return createOnce(s_hwModuleInfo, [] { return new HwModuleInfo(OSH_makeApplicationPath("MOD_INFO.TXT").c_str()); });
}

void HwModuleInfo::resetForTesting()
{
    delete s_hwModuleInfo.exchange(nullptr);
}

HwModuleInfo::HwModuleInfo(const char* fileName)
{
    ZelString partNo;
    ZelString serialNo;
    zel::hw::ModuleFileReader reader(fileName, ": ", true);
    while (reader.nextLine()) {
        reader.getValue("PartNo", partNo);
        reader.getValue("SerialNo", serialNo);
    }
    if (reader.isSealed()) {
        m_partNo = partNo;
        m_serialNo = serialNo;
    }
}
