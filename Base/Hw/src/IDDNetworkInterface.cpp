#include "Hw/IDDNetworkInterface.h"

namespace zel::network {

IDDNetworkInterface::~IDDNetworkInterface() = default;

} // namespace zel::network
