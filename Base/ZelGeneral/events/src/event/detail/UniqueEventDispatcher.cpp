#include "ZelGeneral/event/detail/UniqueEventDispatcher.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/ByteHash.h"
#include "ZelBasic/Exceptions.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::events::detail::UniqueEventDispatcher)

namespace zel::events::detail {

std::uint32_t UniqueEventDispatcher::guidSeed(const boost::uuids::uuid& nodeGuid)
{
    std::uint32_t seed = 0;
    for (const std::uint8_t byte : nodeGuid) {
        seed ^= byte + 0x9E3779B9u + (seed << 6) + (seed >> 2);
    }
    return seed;
}

std::uint32_t UniqueEventDispatcher::addressHash(const void* object, std::uint32_t seed)
{
    std::ostringstream stream;
    stream << object;
    const std::string text = stream.str();
    return zel::bytes::hashBytes(text.data(), static_cast<std::int32_t>(text.size()), seed);
}

UniqueEventDispatcher::UniqueEventDispatcher(const boost::shared_ptr<IEventDispatcher>& spEventDispatcher,
                                             const boost::uuids::uuid& nodeGuid)
    : m_dispatcher(spEventDispatcher),
      m_nodeGuid(nodeGuid),
      m_hash(addressHash(spEventDispatcher.get(), guidSeed(nodeGuid)))
{
    zel::assert::assertNotNull(m_dispatcher.get(), "spEventDispatcher", "UniqueEventDispatcher", 58);
}

UniqueEventDispatcher::UniqueEventDispatcher() : m_dispatcher(), m_nodeGuid(), m_hash(0) {}

const boost::shared_ptr<IEventDispatcher>& UniqueEventDispatcher::getDispatcher() const
{
    if (!m_dispatcher) {
        throw zel::exception::IllegalStateException("UniqueEventDispatcher", 73, "No valid event dispatcher address.");
    }
    return m_dispatcher;
}

bool UniqueEventDispatcher::operator<(const UniqueEventDispatcher& other) const
{
    if (m_hash != other.m_hash) {
        return m_hash < other.m_hash;
    }
    return std::lexicographical_compare(m_nodeGuid.begin(), m_nodeGuid.end(), other.m_nodeGuid.begin(),
                                        other.m_nodeGuid.end());
}

} // namespace zel::events::detail
