#include "Hw/IDDNetworkInterface.h"

namespace zel {
namespace network {

IDDNetworkInterface::~IDDNetworkInterface() = default;

} // namespace network
} // namespace zel
