#include "Hw/DDEthernetInterface.h"

#include "Hw/HwModulePerformance.h"

namespace zel {
namespace network {

DDEthernetInterface::DDEthernetInterface(std::int32_t controllerType, std::int32_t instance)
    : DDNetworkPort(controllerType, instance, HwModulePerformance::getEthernetTypeName(controllerType))
{
    routes().addTail(DDRoute());
}

} // namespace network
} // namespace zel
