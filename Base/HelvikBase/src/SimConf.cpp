#include "HelvikBase/SimConf.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Singleton.h"

namespace {

const char kSimConfSource[] = "SimConf";
constexpr std::int32_t kZeroMachineTypeCheck = 40;

} // namespace

SimConf* SimConf::instance()
{
    return Singleton<SimConf>::getInstance();
}

SimConf::SimConf()
{
    for (BitMask128& mask : m_masks) {
        mask = BitMask128::ALL;
    }
}

void SimConf::setMachineType(const BitMask128& mask)
{
    if (mask.isZero()) {
        DebugInfo::reportAssertFormatted(kSimConfSource, kZeroMachineTypeCheck, "Zero is not a legal machine type");
        return;
    }
    m_masks[0] = mask;
}

void SimConf::setBoomOptions(const BitMask128& mask, std::int32_t boom)
{
    if (boom < 0 || boom >= kBooms) {
        DebugInfo::reportAssertValue(kSimConfSource, __LINE__, boom);
        return;
    }
    m_masks[1 + boom] = mask;
}

const BitMask128& SimConf::getBoomOptions(std::int32_t boom) const
{
    if (boom < 0 || boom >= kBooms) {
        DebugInfo::reportAssertValue(kSimConfSource, __LINE__, boom);
        return BitMask128::ALL;
    }
    return m_masks[1 + boom];
}
