// rir::remotefile::IRemoteFileLoadFactory: hands out the file loads that
// copy files to and from other nodes (module numbers), each over the remote
// file factory of the transport that reaches them, the network or the CAN
// bus. The options value of a request is given unchanged to the new load
// (not zero: the copies go through packed files where both sides can).
//
//   createCanLoad: a load over CAN.
//   createNetworkLoad: a load over the network.
//   createLoadForNodes: a load over the network when every node of the list
//     is reached over the network (an empty list too), else over CAN;
//     network tells which.
//   createLoadForNode: the load over the transport chosen for that node.
#ifndef BASE_REMOTEFILE_IREMOTEFILELOADFACTORY_H
#define BASE_REMOTEFILE_IREMOTEFILELOADFACTORY_H

#include <cstdint>
#include <memory>

#include "ZelBasic/ZelList.h"
#include "ZelGeneral/remotefile/IRemoteFileLoad.h"

namespace rir::remotefile {

class IRemoteFileLoadFactory {
public:
    using LoadPtr = std::shared_ptr<zel::remotefile::IRemoteFileLoad>;

    virtual LoadPtr createCanLoad(std::int32_t options) = 0;
    virtual LoadPtr createNetworkLoad(std::int32_t options) = 0;
    virtual LoadPtr createLoadForNodes(const ZelList<long int>& nodes, bool& network, std::int32_t options) = 0;
    virtual LoadPtr createLoadForNode(long int node, bool& network, std::int32_t options) = 0;

protected:
    ~IRemoteFileLoadFactory() = default;
};

} // namespace rir::remotefile

#endif
