// zel::events::detail::UniqueEventDispatcher: a receiving dispatcher with an
// identity that is the same in every process: the network id of the node
// that made the subscription and a 32-bit hash of the dispatcher object,
// computed once on that node and afterwards only copied and serialized.
// The event registry keys its deliveries by it, so that one published
// event reaches each dispatcher once however many of its subscriptions
// match.
//
// Ordered by hash, then by node id byte by byte; two identities are the
// same when neither orders first. Written as a member only: the dispatcher
// as a shared pointer to a polymorphic IEventDispatcher (its class must be
// exported), the 16 node-id bytes as a binary block, the hash as an
// unsigned int; reading does not recompute the hash.
#ifndef ZELGENERAL_EVENT_DETAIL_UNIQUEEVENTDISPATCHER_H
#define ZELGENERAL_EVENT_DETAIL_UNIQUEEVENTDISPATCHER_H

#include <cstdint>

#include <boost/serialization/access.hpp>
#include <boost/serialization/binary_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/uuid/uuid.hpp>

#include "ZelBasic/serialization/IInputArchive.h"
#include "ZelBasic/serialization/IOutputArchive.h"
#include "ZelGeneral/event/IEventDispatcher.h"

namespace zel::events::detail {

class UniqueEventDispatcher {
public:
    // A null dispatcher throws AssertNotNullFailure ("spEventDispatcher").
    UniqueEventDispatcher(const boost::shared_ptr<IEventDispatcher>& spEventDispatcher,
                          const boost::uuids::uuid& nodeGuid);

    // The receiver; an identity read without one throws
    // IllegalStateException "No valid event dispatcher address.".
    const boost::shared_ptr<IEventDispatcher>& getDispatcher() const;
    const boost::uuids::uuid& getNodeGuid() const { return m_nodeGuid; }
    std::uint32_t getHash() const { return m_hash; }

    bool operator<(const UniqueEventDispatcher& other) const;
    bool operator==(const UniqueEventDispatcher& other) const { return !(*this < other) && !(other < *this); }
    bool operator!=(const UniqueEventDispatcher& other) const { return !(*this == other); }

    // The seed of the identity hashes of a node: its id's bytes combined
    // in order (h ^= b + 0x9E3779B9 + (h << 6) + (h >> 2)).
    static std::uint32_t guidSeed(const boost::uuids::uuid& nodeGuid);
    // The byte hash of the address as a standard stream writes a pointer.
    static std::uint32_t addressHash(const void* object, std::uint32_t seed);

private:
    friend class boost::serialization::access;
    friend class EventSubscriptionInfo;

    // For reading: no dispatcher, node id all zero, hash 0.
    UniqueEventDispatcher();

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & m_dispatcher;
        ar & boost::serialization::make_binary_object(m_nodeGuid.data, sizeof(m_nodeGuid.data));
        ar & m_hash;
    }

    boost::shared_ptr<IEventDispatcher> m_dispatcher;
    boost::uuids::uuid m_nodeGuid;
    std::uint32_t m_hash;
};

} // namespace zel::events::detail

BOOST_CLASS_EXPORT_KEY2(zel::events::detail::UniqueEventDispatcher, "zel::events::detail::UniqueEventDispatcher")

#endif
