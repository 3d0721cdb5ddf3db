// The makers of NetGuids.
//
// NetGuidFactory: random version-4 UUIDs from its own MT19937 engine. The
// engine starts from the standard default seed and is then seeded again
// with the given 32-bit value; the process-wide factory (instance) takes
// that value from the high-resolution performance counter. Each create
// draws four 32-bit values, stores each least significant byte first, then
// sets the variant (byte 8: 10xxxxxx) and the version (byte 6: 0100xxxx).
// create changes the engine's state and takes no lock: callers of one
// factory serialize their calls.
//
// getLocalNodeGuid: this program's own NetGuid, drawn once from the
// process-wide factory on first use (under the singleton mutex) and the
// same for the whole run.
#ifndef ZELGENERAL_QUORNET_SERVICE_NETGUIDFACTORY_H
#define ZELGENERAL_QUORNET_SERVICE_NETGUIDFACTORY_H

#include <cstdint>
#include <memory>

#include "ZelGeneral/quornet/service/NetGuid.h"

namespace zel::quornet::service {

class INetGuidFactory {
public:
    virtual NetGuid create() = 0;
    virtual ~INetGuidFactory() = default;
};

namespace detail {
class NetGuidFactoryImpl;
}

class NetGuidFactory : public INetGuidFactory {
public:
    // Made on first use under the singleton mutex; never destroyed.
    static NetGuidFactory* instance();

    explicit NetGuidFactory(std::uint32_t seed);
    ~NetGuidFactory() override;
    NetGuidFactory(const NetGuidFactory&) = delete;
    NetGuidFactory& operator=(const NetGuidFactory&) = delete;

    NetGuid create() override;

private:
    std::unique_ptr<detail::NetGuidFactoryImpl> m_impl;
};

const NetGuid& getLocalNodeGuid();

} // namespace zel::quornet::service

#endif
