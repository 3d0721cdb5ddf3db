// NetworkInterfaceFactory: makes the interface object and its PC driver for
// an interface type and instance. Unknown types give no interface.
#ifndef ZELGENERAL_NETWORK_NETWORKINTERFACEFACTORY_H
#define ZELGENERAL_NETWORK_NETWORKINTERFACEFACTORY_H

#include <cstdint>
#include <memory>

#include "ZelGeneral/network/IEthernetInterface.h"
#include "ZelGeneral/network/IWLANInterface.h"

namespace zel::network {

struct InterfaceConfiguration {
    std::int32_t instance = 0;
    std::int32_t type = 0;
};

class INetworkInterfaceFactory {
public:
    virtual ~INetworkInterfaceFactory();
    // Null for a type outside 1 to 9.
    virtual std::unique_ptr<IEthernetInterface> createEthernetInterface(const InterfaceConfiguration& configuration) = 0;
    // Null for a type outside 1 to 3.
    virtual std::unique_ptr<IWLANInterface> createWLANInterface(const InterfaceConfiguration& configuration) = 0;
};

class NetworkInterfaceFactory : public INetworkInterfaceFactory {
public:
    std::unique_ptr<IEthernetInterface> createEthernetInterface(const InterfaceConfiguration& configuration) override;
    std::unique_ptr<IWLANInterface> createWLANInterface(const InterfaceConfiguration& configuration) override;
};

} // namespace zel::network

#endif
