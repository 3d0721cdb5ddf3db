// Conversions between the interface objects' addresses and routes and the
// 32-bit values of the drivers.
#ifndef ZELGENERAL_NETWORK_DRIVERCONVERSIONS_H
#define ZELGENERAL_NETWORK_DRIVERCONVERSIONS_H

#include "Hw/DDNetworkTypes.h"
#include "ZelGeneral/network/NetworkHostAddress.h"

namespace zel::network {

inline DDRouteList toDriverRoutes(const RouteList& routes)
{
    DDRouteList values;
    for (auto* node = routes.getHead(); node != nullptr; node = node->next) {
        DDRoute route;
        route.destination = node->value.destination.getValue();
        route.mask = node->value.mask.getValue();
        route.gateway = node->value.gateway.getValue();
        values.addTail(route);
    }
    return values;
}

inline void fromDriverRoutes(const DDRouteList& values, RouteList& routes)
{
    routes.clear();
    for (auto* node = values.getHead(); node != nullptr; node = node->next) {
        routes.addTail(Route{NetworkHostAddress(node->value.destination), NetworkHostAddress(node->value.mask),
                             NetworkHostAddress(node->value.gateway)});
    }
}

} // namespace zel::network

#endif
