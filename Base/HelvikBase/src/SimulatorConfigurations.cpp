#include "HelvikBase/SimulatorConfigurations.h"

namespace {

constexpr std::int32_t kSimulatorVersionFormat = 4;

} // namespace

BaseConfigurationSet& simulatorConfigurations()
{
    static BaseConfigurationSet* set = [] {
        setVersionFormat(kSimulatorVersionFormat);
        return buildBaseConfigurations().release();
    }();
    return *set;
}
