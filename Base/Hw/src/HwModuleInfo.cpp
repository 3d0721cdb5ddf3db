#include "Hw/HwModuleInfo.h"

#include <atomic>
#include <cstdlib>

#include "Hw/OshApplicationFolders.h"
#include "ModuleFileReader.h"
#include "ZelBasic/Singleton.h"

namespace {

std::atomic<HwModuleInfo*> s_hwModuleInfo{nullptr};

} // namespace

IHwModuleInfo::~IHwModuleInfo() = default;

HwModuleInfo* HwModuleInfo::instance()
{
    HwModuleInfo* info = s_hwModuleInfo.load(std::memory_order_acquire);
    if (info != nullptr) {
        return info;
    }
    lockSingletonMutex();
    info = s_hwModuleInfo.load(std::memory_order_acquire);
    if (info == nullptr) {
        info = new HwModuleInfo(OSH_makeApplicationPath("MOD_INFO.TXT").c_str());
        s_hwModuleInfo.store(info, std::memory_order_release);
    }
    unlockSingletonMutex();
    return info;
}

void HwModuleInfo::resetForTesting()
{
    delete s_hwModuleInfo.exchange(nullptr);
}

HwModuleInfo::HwModuleInfo(const char* fileName) : m_partType(0)
{
    ZelString partNo;
    ZelString serialNo;
    ZelString partType;
    zel::hw::ModuleFileReader reader(fileName, ": ", true);
    while (reader.nextLine()) {
        reader.getValue("PartNo", partNo);
        reader.getValue("SerialNo", serialNo);
        reader.getValue("PartType", partType);
    }
    if (reader.isSealed()) {
        m_partNo = partNo;
        m_serialNo = serialNo;
        m_partType = static_cast<std::int32_t>(std::strtol(partType.c_str(), nullptr, 10));
    }
}
