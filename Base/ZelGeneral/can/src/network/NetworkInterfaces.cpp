#include "ZelGeneral/network/IEthernetInterface.h"
#include "ZelGeneral/network/INetworkInterface.h"
#include "ZelGeneral/network/NetworkInterfaceFactory.h"
#include "ZelGeneral/network/NetworkInterfaceManagerImpl.h"

namespace zel::network {

INetworkInterface::~INetworkInterface() = default;
IEthernetInterfaceStatistics::~IEthernetInterfaceStatistics() = default;
INetworkInterfaceFactory::~INetworkInterfaceFactory() = default;
INetworkInterfaceManager::~INetworkInterfaceManager() = default;

} // namespace zel::network
