#include "ZelGeneral/network/NetworkInterfaceFactory.h"

#include "Hw/DDEthernetInterface.h"
#include "Hw/DDWLANInterface.h"
#include "ZelGeneral/network/EthernetInterface.h"
#include "ZelGeneral/network/WLANInterface.h"

namespace zel::network {

std::unique_ptr<IEthernetInterface> NetworkInterfaceFactory::createEthernetInterface(
    const InterfaceConfiguration& configuration)
{
    if (!DDEthernetInterface::isValidType(configuration.type)) {
        return nullptr;
    }
    return std::make_unique<EthernetInterface>(
        std::make_unique<DDEthernetInterface>(configuration.type, configuration.instance));
}

std::unique_ptr<IWLANInterface> NetworkInterfaceFactory::createWLANInterface(const InterfaceConfiguration& configuration)
{
    if (!DDWLANInterface::isValidType(configuration.type)) {
        return nullptr;
    }
    return std::make_unique<WLANInterface>(std::make_unique<DDWLANInterface>(configuration.type, configuration.instance));
}

} // namespace zel::network
