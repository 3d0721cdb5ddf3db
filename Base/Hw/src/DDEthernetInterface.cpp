/*
 * Builds a network port named after its controller type, with one default-constructed route
 * already in its route list.
 */
#include "Hw/DDEthernetInterface.h"

#include "Hw/HwModulePerformance.h"

namespace zel::network {

DDEthernetInterface::DDEthernetInterface(std::int32_t controllerType, std::int32_t instance)
    : DDNetworkPort(controllerType, instance, HwModulePerformance::getEthernetTypeName(controllerType))
{
    routes().addTail(DDRoute());
}

} // namespace zel::network
