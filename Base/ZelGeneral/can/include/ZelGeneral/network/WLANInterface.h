// WLANInterface: a WLAN adapter over its driver, which it owns. A missing
// driver is a failed check at construction; the interface then answers
// empty values.
#ifndef ZELGENERAL_NETWORK_WLANINTERFACE_H
#define ZELGENERAL_NETWORK_WLANINTERFACE_H

#include <memory>

#include "Hw/IDDWLANInterface.h"
#include "ZelGeneral/network/IWLANInterface.h"

namespace zel {
namespace network {

class WLANInterface : public IWLANInterface {
public:
    explicit WLANInterface(std::unique_ptr<IDDWLANInterface> driver);

    void setIpConfiguration(const NetworkInterfaceAddresses& configuration) override;
    void getIpConfiguration(NetworkInterfaceAddresses& configuration) override;
    void setRoutes(const RouteList& routes) override;
    void getRoutes(RouteList& routes) override;
    const MACAddress& getMacAddress() override { return m_macAddress; }
    ZelString getName() override;
    std::int32_t getInstance() override;
    WlanSettings getStatus() override;
    std::int32_t getControllerType() override;
    std::int32_t getLinkValue() override;
    void configure(const WlanSettings& settings) override;
    bool getFirstFlag() override;
    bool getSecondFlag() override;

private:
    MACAddress m_macAddress;
    std::unique_ptr<IDDWLANInterface> m_driver;
};

} // namespace network
} // namespace zel

#endif
