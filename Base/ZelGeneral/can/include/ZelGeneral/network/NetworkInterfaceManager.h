// NetworkInterfaceManager: the public face of the module's network
// interface lists (NetworkInterfaceManagerImpl), made with the
// NetworkInterfaceFactory.
//
//     IEthernetInterface* port = nullptr;
//     if (NetworkInterfaceManager::instance()->findEthernetInterface(0, port)) { ... }
#ifndef ZELGENERAL_NETWORK_NETWORKINTERFACEMANAGER_H
#define ZELGENERAL_NETWORK_NETWORKINTERFACEMANAGER_H

#include <memory>

#include "ZelGeneral/network/NetworkInterfaceManagerImpl.h"

namespace zel::network {

class NetworkInterfaceManager {
public:
    // The process-wide manager, created on first use under the singleton
    // mutex from the program's module performance description.
    static NetworkInterfaceManager* instance();

    NetworkInterfaceManager();
    explicit NetworkInterfaceManager(const NetworkControllerCounts& counts);
    ~NetworkInterfaceManager();
    NetworkInterfaceManager(const NetworkInterfaceManager&) = delete;
    NetworkInterfaceManager& operator=(const NetworkInterfaceManager&) = delete;

    void getInterfaces(NetworkInterfaceList& interfaces);
    void getEthernetInterfaces(EthernetInterfaceList& interfaces);
    void getWLANInterfaces(WLANInterfaceList& interfaces);
    bool findWLANInterface(std::int32_t instance, IWLANInterface*& interface);
    bool findEthernetInterface(std::int32_t instance, IEthernetInterface*& interface);

private:
    NetworkInterfaceFactory m_factory;
    std::unique_ptr<NetworkInterfaceManagerImpl> m_impl;
};

} // namespace zel::network

#endif
