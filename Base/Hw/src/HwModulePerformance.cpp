#include "Hw/HwModulePerformance.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Hw/ModulePartTypeFile.h"
#include "Hw/OshApplicationFolders.h"
#include "ModuleFileReader.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"

namespace {

const char kHwModulePerformanceSource[] = "HwModulePerformance";

const char* const kEthernetNames[ETH_TYPE_COUNT] = {"No ethernet card", "3C905C_TX", "I82559ER", "R8139C",
                                                    "I82562",           "I8254X",    "I82575",   "R8168",
                                                    "Auto",             "Loopback"};
const char* const kWlanNames[WLAN_TYPE_COUNT] = {"No WLAN card", "Ralink_2501_USB", "Ralink_2870_USB"};

std::atomic<HwModulePerformance*> s_hwModulePerformance{nullptr};

std::int32_t toNumber(const ZelString& text)
{
    return static_cast<std::int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

std::int32_t backlightCode(const ZelString& text)
{
    if (text == "240HZ") {
        return BL_240HZ;
    }
    if (text == "7.8KHZ") {
        return BL_7_8KHZ;
    }
    if (text == "21KHZ") {
        return BL_21KHZ;
    }
    DebugInfo::reportAssertFormatted(kHwModulePerformanceSource, 142, "Unknown backlight frequency: %s", text.c_str());
    return BL_UNKNOWN;
}

// The Ethernet type of a computer module without a named controller.
int ethernetTypeOfPartType(std::int32_t partType)
{
    if ((partType >= 3 && partType <= 7) || partType == 11) {
        return ETH_R8139C;
    }
    if (partType >= 14 && partType <= 20) {
        return -1;
    }
    if (partType >= 8 && partType <= 23) {
        return ETH_I82562;
    }
    return -1;
}

template <std::size_t N>
int findName(const char* const (&names)[N], const ZelString& text)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (text == names[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

struct HwModulePerformance::RawValues {
    ZelString diskParts;
    ZelString lan;
    ZelString lan2;
    ZelString wlan;
    ZelString ethController;
    ZelString eth2Controller;
    ZelString wlanController;
    bool sealed = false;
};

HwModulePerformance* HwModulePerformance::instance()
{
    return createOnce(s_hwModulePerformance, [] {
        const ZelString path = OSH_makeApplicationPath("MOD_PERF.TXT");
        return new HwModulePerformance(path.c_str(), [] { return ModulePartTypeFile::instance()->getPartType(); });
    });
}

void HwModulePerformance::resetForTesting()
{
    delete s_hwModulePerformance.exchange(nullptr);
}

HwModulePerformance::HwModulePerformance(const char* fileName, std::function<std::int32_t()> partType)
    : m_diskParts(1), m_moreThanOneDiskPart(false), m_ethernet(), m_wlan(), m_backlightFrequency(BL_UNKNOWN)
{
    RawValues raw;
    read(fileName, raw);
    if (raw.sealed) {
        apply(raw, partType);
    }
}

void HwModulePerformance::read(const char* fileName, RawValues& raw)
{
    struct Field {
        const char* key;
        ZelString* value;
    };
    const Field fields[] = {
        {"CPU-Card", &m_cpuCard},
        {"Video-Type", &m_videoType},
        {"Screen-Resolution", &m_screenResolution},
        {"CF-partnumber", &m_cfPartNumber},
        {"Key-Interface-Type", &m_keyInterfaceType},
        {"DiskParts", &raw.diskParts},
        {"LAN", &raw.lan},
        {"LAN2", &raw.lan2},
        {"WLAN", &raw.wlan},
        {"ETH-Controller", &raw.ethController},
        {"ETH2-Controller", &raw.eth2Controller},
        {"WLAN-Controller", &raw.wlanController},
    };
    zel::hw::ModuleFileReader reader(fileName, ": \n", false);
    while (reader.nextLine()) {
        for (const Field& field : fields) {
            reader.getValue(field.key, *field.value);
        }
        ZelString frequency;
        if (reader.getValue("BL-Frequency", frequency)) {
            m_backlightFrequency = backlightCode(frequency);
        }
    }
    raw.sealed = reader.isSealed();
}

void HwModulePerformance::apply(const RawValues& raw, const std::function<std::int32_t()>& partType)
{
    const std::int32_t diskParts = toNumber(raw.diskParts);
    m_diskParts = diskParts < 1 ? 1 : diskParts;
    m_moreThanOneDiskPart = m_diskParts > 1;
    m_screenResolution.toUpper();
    if (toNumber(raw.lan) > 0) {
        const int named = findName(kEthernetNames, raw.ethController);
        if (named >= 0) {
            m_ethernet[named] = 1;
            m_ethernet[ETH_LOOPBACK] = 1;
        } else {
            const int derived = ethernetTypeOfPartType(partType ? partType() : 0);
            if (derived >= 0) {
                m_ethernet[derived] = 1;
            }
        }
    }
    if (toNumber(raw.lan2) > 0) {
        const int second = findName(kEthernetNames, raw.eth2Controller);
        if (second >= 0) {
            ++m_ethernet[second];
        }
    }
    if (toNumber(raw.wlan) > 0) {
        const int wlan = findName(kWlanNames, raw.wlanController);
        if (wlan >= 0) {
            m_wlan[wlan] = 1;
        }
    }
}

std::int32_t HwModulePerformance::getEthernetControllerCount(EthernetInterfaceType type) const
{
    return type >= 0 && type < ETH_TYPE_COUNT ? m_ethernet[type] : 0;
}

std::int32_t HwModulePerformance::getWlanControllerCount(WLANInterfaceType type) const
{
    return type >= 0 && type < WLAN_TYPE_COUNT ? m_wlan[type] : 0;
}

const char* HwModulePerformance::getEthernetTypeName(std::int32_t type)
{
    return type >= 0 && type < ETH_TYPE_COUNT ? kEthernetNames[type] : "";
}

const char* HwModulePerformance::getWlanTypeName(std::int32_t type)
{
    return type >= 0 && type < WLAN_TYPE_COUNT ? kWlanNames[type] : "";
}
