// EthernetInterface: an Ethernet port over its driver, which it owns. A
// missing driver is a failed check at construction; the interface then
// answers empty values.
#ifndef ZELGENERAL_NETWORK_ETHERNETINTERFACE_H
#define ZELGENERAL_NETWORK_ETHERNETINTERFACE_H

#include <memory>

#include "Hw/IDDEthernetInterface.h"
#include "ZelGeneral/network/DriverNetworkInterface.h"
#include "ZelGeneral/network/IEthernetInterface.h"

namespace zel::network {

class EthernetInterfaceStatistics : public IEthernetInterfaceStatistics {
public:
    // The driver is not owned; a missing one is a failed check.
    explicit EthernetInterfaceStatistics(IDDEthernetInterface* driver);
    // All zero without a driver.
    DDEthernetStatistics getStatistics() override;

private:
    IDDEthernetInterface* m_driver;
};

class EthernetInterface : public DriverNetworkInterface<IEthernetInterface, IDDEthernetInterface> {
public:
    explicit EthernetInterface(std::unique_ptr<IDDEthernetInterface> driver);

    std::int32_t getType() override;
    std::int32_t getState() override;
    IEthernetInterfaceStatistics& getStatistics() override { return *m_statistics; }

private:
    std::unique_ptr<EthernetInterfaceStatistics> m_statistics;
};

} // namespace zel::network

#endif
