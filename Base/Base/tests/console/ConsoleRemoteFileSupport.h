// Test helper of the console's remote file commands: the program's remote
// file load factory over two transports of the test's kind (network and
// CAN), a resolver that gives no module an address, so that every module
// is reached over CAN, and no peers. The console's set-up is made first;
// at the end the program has no factory again.
#ifndef BASE_TESTS_CONSOLE_CONSOLEREMOTEFILESUPPORT_H
#define BASE_TESTS_CONSOLE_CONSOLEREMOTEFILESUPPORT_H

#include <cstdint>

#include "Base/quornet/peer/DummyPeerManager.h"
#include "Base/remotefile/RemoteFileLoadFactory.h"
#include "ZelGeneral/quornet/service/IAddressResolver.h"
#include "console/ConsoleTestSupport.h"

namespace consoletest {

class NoAddressResolver : public zel::quornet::service::IAddressResolver {
public:
    zel::quornet::service::AddressPtr getAddress(std::int32_t) const override { return nullptr; }
    int getNodeCode(std::int32_t, std::int32_t) const override { return 0; }
    std::int32_t getModuleNumberOf(const zel::quornet::service::Address&) const override { return -1; }
};

// Made in the process the test runs its checks in; sets the console up
// before anything of its own.
template <class Provider>
struct RemoteFileSetUp {
    RemoteFileSetUp() { program(); }
    ~RemoteFileSetUp() { rir::remotefile::RemoteFileLoadFactory::install(nullptr); }

    Provider network;
    Provider can;
    NoAddressResolver resolver;
    zel::quornet::peer::DummyPeerManager peers;
    rir::remotefile::RemoteFileLoadFactory factory{network, can, resolver, peers};
};

} // namespace consoletest

#endif
