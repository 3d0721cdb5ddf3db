#include "HelvikBase/SdoModuleOutputs.h"

#include "HelvikBase/Outputs.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kSdoModuleOutputsSource[] = "HelvikBase/Source/SdoModuleOutputs";

} // namespace

bool SdoModuleOutputs::digital(int index) const
{
    if (index < 0 || index >= count() || !isDigital(index)) {
        DebugInfo::reportAssertValue(kSdoModuleOutputsSource, __LINE__, index);
        return false;
    }
    return m_values[static_cast<std::size_t>(index)] != 0;
}

std::int32_t SdoModuleOutputs::analog(int index) const
{
    if (index < 0 || index >= count() || !isAnalog(index)) {
        DebugInfo::reportAssertValue(kSdoModuleOutputsSource, __LINE__, index);
        return 0;
    }
    return m_values[static_cast<std::size_t>(index)];
}

void SdoModuleOutputs::clear()
{
    for (std::int32_t& value : m_values) {
        value = 0;
    }
}

void SdoModuleOutputs::publish(Outputs& outputs, std::int32_t moduleNumber, const std::int32_t* codes) const
{
    publishByMode(outputs, moduleNumber, *this, codes, count());
}
