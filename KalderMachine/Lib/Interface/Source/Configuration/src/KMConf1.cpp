/*
 * Declares the keys of SYSCONF.TXT with their ranges and defaults, and turns the stored numbers
 * into checked answers. The constructor only declares the items; their values arrive later, by
 * loading the file or decoding a frame. Getters therefore check the stored value again and fall
 * back to 0 when it is outside what they support.
 */
#include "KMConfiguration/KMConf1.h"

#include "ZelBasic/DebugInfo.h"

namespace {

constexpr std::int64_t kKMConf1VariantMask = 0x1AFF00;

} // namespace

KMConf1::KMConf1() : Configuration(kCfgId, "SYSCONF.TXT", kOptionCount)
{
    addItem(USE_DRILL_FEED_CONTROL, "USE_DRILL_FEED_CONTROL", 0, 1, 0);
    addItem(USE_AUTO_DRILLING, "USE_AUTO_DRILLING", 0, 1, 0);
    addItem(USE_AUTO_THREADING, "USE_AUTO_THREADING", 0, 1, 0);
    addItem(USE_MWD, "USE_MWD", 0, 1, 0);
    // Index 4 is skipped above, but it still counts in kOptionCount and keeps its place in the
    // packed frame.
    addItem(USE_OIL_LEAK_DETECTION, "USE_OIL_LEAK_DETECTION", 0, 1, 0);
    addItem(USE_AUSTRALIA_ALARMS, "USE_AUSTRALIA_ALARMS", 0, 1, 0);
    addItem(USE_AIR_COMPRESSOR, "USE_AIR_COMPRESSOR", 0, 1, 0);
    addItem(DIESEL_ENGINE_TYPE, "DIESEL_ENGINE_TYPE", 0, 2, 0);
    addItem(USE_CARD_LOGIN, "USE_CARD_LOGIN", 0, 1, 0);
    addItem(USE_PIPELOADER_PLUNGE_MECHANISM, "USE_PIPELOADER_PLUNGE_MECHANISM", 0, 1, 0);
    addItem(USE_VARDEN, "USE_VARDEN", 0, 1, 0);
    addItem(USE_WATER_SYSTEM, "USE_WATER_SYSTEM", 0, 2, 0);
    addItem(USE_LUBE_SYSTEM, "USE_LUBE_SYSTEM", 0, 2, 0);
    addItem(USE_LUBE_LOW_TEMP_SYSTEM, "USE_LUBE_LOW_TEMP_SYSTEM", 0, 1, 0);
}

KMConf1::~KMConf1() = default;

long KMConf1::getDieselEngineType() const
{
    const std::int32_t type = value(DIESEL_ENGINE_TYPE);
    if (type < 0 || type > 2) {
        // Unlike the system types, this check has no once-only flag, so it reports on each call
        // that finds a bad value.
        DebugInfo::reportAssertValue(__FILE__, __LINE__, type);
        return 0;
    }
    return type;
}

long KMConf1::systemType(Option option, std::atomic<bool>& reported) const
{
    const std::int32_t type = value(option);
    if (type == 0 || type == 1) {
        return type;
    }
    // The exchange sets the flag and returns its old value in one atomic step, so when several
    // threads find a stored 2 together, just one of them reports it.
    if (!reported.exchange(true)) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "%s %d is not supported", getItem(option).name.c_str(),
                                         type);
    }
    return 0;
}

long KMConf1::getWaterSystemType() const
{
    return systemType(USE_WATER_SYSTEM, m_waterReported);
}

long KMConf1::getLubeSystemType() const
{
    return systemType(USE_LUBE_SYSTEM, m_lubeReported);
}

std::int64_t KMConf1::getIoVariantMask(long moduleIndex) const
{
    if (moduleIndex == -1) {
        return 0;
    }
    if (moduleIndex < -1 || moduleIndex > 2) {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, moduleIndex);
        return 0;
    }
    return kKMConf1VariantMask;
}
