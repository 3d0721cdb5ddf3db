#include "HelvikBase/HelvikModuleInfo.h"

#include <cstdlib>
#include <string>

#include "ZelBasic/CommandLineArgumentAccessor.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleNumbers.h"

namespace {

const char kBaseSource[] = "BaseModuleInfo";
constexpr std::int32_t kUnknownNetCheck = 394;

// The base's node lists: net 0 central, net 1 the booms.
std::int32_t nodeListOf(std::int32_t net)
{
    if (net == 0) {
        return 0;
    }
    return net >= 1 && net <= 4 ? 1 : -1;
}

} // namespace

std::int32_t UnitNumber::getOsUnitNumber() const
{
    if (m_osUnitNumber < 0) {
        std::int32_t number = 0;
        for (int i = 1; i < CommandLineArgumentAccessor::getCount(); ++i) {
            const std::string argument = CommandLineArgumentAccessor::getArgument(i);
            if (!argument.empty() && argument.find_first_not_of("0123456789") == std::string::npos) {
                number = static_cast<std::int32_t>(std::strtol(argument.c_str(), nullptr, 10));
                break;
            }
        }
        m_osUnitNumber = number;
    }
    return m_osUnitNumber;
}

namespace helvikdetail {

std::uint32_t UnitIdentity::getSwitchSetting() const
{
    return m_unit.getValue() == 1 ? 1u : 0u;
}

std::uint16_t UnitIdentity::getIdentityNumber() const
{
    const std::int32_t number = m_unit.getOsUnitNumber();
    if (number < 0) {
        return 0;
    }
    return number > 0xFFFF ? 0xFFFF : static_cast<std::uint16_t>(number);
}

} // namespace helvikdetail

HelvikModuleInfo::HelvikModuleInfo(const UnitNumber& unit)
    : UnitIdentityHolder(unit), BaseModuleInfo(controlunit::kSimulatorType, &identity)
{
}

HelvikModuleInfo::HelvikModuleInfo(const UnitNumber& unit, const char* argumentText)
    : UnitIdentityHolder(unit), BaseModuleInfo(controlunit::kSimulatorType, &identity, argumentText)
{
}

ZelString HelvikModuleInfo::getNetName(std::int32_t netCode) const
{
    if (netCode == controlunit::kIoSimulatorModule || netCode == controlunit::kPanelSimulatorModule) {
        netCode = 0;
    }
    const bool known = (netCode >= 0 && netCode <= 3) || netCode == controlunit::kCciModule ||
                       (netCode >= controlunit::kFirstDisplayModule && netCode <= controlunit::kFirstDisplayModule + 2);
    if (!known) {
        DebugInfo::reportAssertValue(kBaseSource, kUnknownNetCheck, netCode);
        return ZelString("UNKNOWN");
    }
    return BaseModuleInfo::getNetName(netCode);
}

std::int32_t HelvikModuleInfo::getNodeNumber(std::int32_t net, std::int32_t moduleNumber) const
{
    const std::int32_t list = nodeListOf(net);
    return list < 0 ? 0 : BaseModuleInfo::getNodeNumber(list, moduleNumber);
}

bool HelvikModuleInfo::getNodeNumbers(std::int32_t net, ZelMap<std::int32_t, std::int32_t>& map) const
{
    const std::int32_t list = nodeListOf(net);
    return list >= 0 && BaseModuleInfo::getNodeNumbers(list, map);
}
