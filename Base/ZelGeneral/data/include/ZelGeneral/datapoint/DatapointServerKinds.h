// zel::datapoint::DatapointServerKinds<Server, Interface>: the fourteen
// kind getters of IDatapointServer written once. A server derives from it
// with itself as Server and, as Interface, IDatapointServer or the class
// it would otherwise derive from (an interface or proxy derived from
// IDatapointServer, whose constructors it passes on). The server offers
// one template for every kind, which each getter calls with its kind and
// configuration:
//
//     template <class K, class Config>
//     K& datapointOf(const Config& config);
//
// Config is DatapointConfig for the scalar kinds and VectorDatapointConfig
// for the vector kinds, so a server that serves the two apart overloads on
// it. A server that keeps datapointOf private befriends
// DatapointServerKinds. supports and getGroup stay the server's.
#ifndef ZELGENERAL_DATAPOINT_DATAPOINTSERVERKINDS_H
#define ZELGENERAL_DATAPOINT_DATAPOINTSERVERKINDS_H

#include "ZelGeneral/datapoint/DatapointConfig.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/datapoint/VectorDatapoints.h"

namespace zel::datapoint {

template <class Server, class Interface = IDatapointServer>
class DatapointServerKinds : public Interface {
public:
    using Interface::Interface;

#define ZEL_DATAPOINT_KIND_GETTER(Kind, Config)                                                                 \
    Kind& get##Kind(const Config& config) override                                                              \
    {                                                                                                           \
        return static_cast<Server&>(*this).template datapointOf<Kind>(config);                                  \
    }

    ZEL_DATAPOINT_KINDS(ZEL_DATAPOINT_KIND_GETTER)

#undef ZEL_DATAPOINT_KIND_GETTER
};

} // namespace zel::datapoint

#endif
