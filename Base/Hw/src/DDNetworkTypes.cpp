/*
 * Makes one route list equal another by emptying it and appending the values in order.
 */
#include "Hw/DDNetworkTypes.h"

namespace zel::network {

void copyRoutes(const DDRouteList& from, DDRouteList& to)
{
    to.clear();
    for (auto* node = from.getHead(); node != nullptr; node = node->next) {
        to.addTail(node->value);
    }
}

} // namespace zel::network
