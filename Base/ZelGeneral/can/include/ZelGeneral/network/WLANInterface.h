// WLANInterface: a WLAN adapter over its driver, which it owns. A missing
// driver is a failed check at construction; the interface then answers
// empty values.
#ifndef ZELGENERAL_NETWORK_WLANINTERFACE_H
#define ZELGENERAL_NETWORK_WLANINTERFACE_H

#include <memory>

#include "Hw/IDDWLANInterface.h"
#include "ZelGeneral/network/DriverNetworkInterface.h"
#include "ZelGeneral/network/IWLANInterface.h"

namespace zel::network {

class WLANInterface : public DriverNetworkInterface<IWLANInterface, IDDWLANInterface> {
public:
    explicit WLANInterface(std::unique_ptr<IDDWLANInterface> driver);

    WlanSettings getStatus() override;
    std::int32_t getControllerType() override;
    std::int32_t getLinkValue() override;
    void configure(const WlanSettings& settings) override;
    bool getFirstFlag() override;
    bool getSecondFlag() override;
};

} // namespace zel::network

#endif
