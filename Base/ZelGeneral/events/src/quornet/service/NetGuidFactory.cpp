/*
 * Makes 16-byte GUIDs from a Mersenne Twister engine that is seeded with one 32-bit number. The
 * public factory passes create() on to its implementation object, and the process's factory takes
 * its seed from the process's random source. The local node's GUID is drawn from that factory when
 * its holder is constructed; callers get a reference into the holder.
 */
#include "ZelGeneral/quornet/service/NetGuidFactory.h"

#include <atomic>
#include <cstddef>
#include <random>

#include "ZelBasic/Singleton.h"
#include "ZelGeneral/util/Random.h"

namespace zel::quornet::service {

namespace detail {

class NetGuidFactoryImpl {
public:
    explicit NetGuidFactoryImpl(std::uint32_t seed) { m_engine.seed(seed); }

    NetGuid create()
    {
        NetGuid guid;
        for (std::size_t group = 0; group < 4; ++group) {
            const std::uint32_t value = static_cast<std::uint32_t>(m_engine());
            for (std::size_t byte = 0; byte < 4; ++byte) {
                // Lowest byte first, whatever the machine's byte order: 0x11223344 is stored as 44
                // 33 22 11.
                guid.data[group * 4 + byte] = static_cast<std::uint8_t>(value >> (8 * byte));
            }
        }
        // The top two bits become the RFC 4122 variant 10: 0xFF turns into 0xBF.
        guid.data[8] = static_cast<std::uint8_t>((guid.data[8] & 0x3Fu) | 0x80u);
        // The high nibble becomes version 4, a random GUID: 0xAB turns into 0x4B.
        guid.data[6] = static_cast<std::uint8_t>((guid.data[6] & 0x0Fu) | 0x40u);
        return guid;
    }

private:
    std::mt19937 m_engine;
};

} // namespace detail

namespace {

// Seeded with one number of the process's random source.
class ProcessNetGuidFactory : public NetGuidFactory {
public:
    ProcessNetGuidFactory()
        : NetGuidFactory(static_cast<std::uint32_t>(zel::math::Random::instance()->next()))
    {
    }
};

struct LocalNodeGuid {
    LocalNodeGuid() : guid(NetGuidFactory::instance()->create()) {}
    const NetGuid guid;
};

} // namespace

NetGuidFactory* NetGuidFactory::instance()
{
    return Singleton<ProcessNetGuidFactory>::getInstance();
}

NetGuidFactory::NetGuidFactory(std::uint32_t seed) : m_impl(new detail::NetGuidFactoryImpl(seed)) {}

NetGuidFactory::~NetGuidFactory() = default;

NetGuid NetGuidFactory::create()
{
    return m_impl->create();
}

const NetGuid& getLocalNodeGuid()
{
    return Singleton<LocalNodeGuid>::getInstance()->guid;
}

} // namespace zel::quornet::service
