// The device driver of an Ethernet port, as the interface objects use it.
#ifndef HW_IDDETHERNETINTERFACE_H
#define HW_IDDETHERNETINTERFACE_H

#include <cstdint>

#include "Hw/DDNetworkTypes.h"
#include "Hw/IDDNetworkInterface.h"

namespace zel::network {

class IDDEthernetInterface : public IDDNetworkInterface {
public:
    virtual std::int32_t getState() const = 0;
    virtual DDEthernetStatistics getStatistics() const = 0;
};

} // namespace zel::network

#endif
