// rir::remotefile::IRemoteFileLoadFactory: which transport reaches the
// files of a node (a module number), the network or the CAN bus. Each
// answer is the file handler provider of that transport; a file load made
// over the provider copies the node's files. The options value of a request
// is handed on unchanged with the chosen provider.
//
//   createCanLoad: the CAN provider.
//   createNetworkLoad: the network provider.
//   createLoadForNodes: the network provider when every node of the list is
//     reached over the network (an empty list too), else the CAN provider;
//     network tells which.
//   createLoadForNode: the provider chosen for that node.
#ifndef BASE_REMOTEFILE_IREMOTEFILELOADFACTORY_H
#define BASE_REMOTEFILE_IREMOTEFILELOADFACTORY_H

#include <cstdint>

#include "ZelBasic/ZelList.h"

namespace zel {
namespace remotefile {
class IRemoteFileHandlerProvider;
}
} // namespace zel

namespace rir {
namespace remotefile {

// The transport chosen for a load and the options it was asked with.
struct RemoteFileLoadChoice {
    zel::remotefile::IRemoteFileHandlerProvider* provider;
    bool network;
    std::int32_t options;
};

class IRemoteFileLoadFactory {
public:
    virtual RemoteFileLoadChoice createCanLoad(std::int32_t options) = 0;
    virtual RemoteFileLoadChoice createNetworkLoad(std::int32_t options) = 0;
    virtual RemoteFileLoadChoice createLoadForNodes(const ZelList<long int>& nodes, bool& network,
                                                    std::int32_t options) = 0;
    virtual RemoteFileLoadChoice createLoadForNode(long int node, bool& network, std::int32_t options) = 0;

protected:
    ~IRemoteFileLoadFactory() = default;
};

} // namespace remotefile
} // namespace rir

#endif
