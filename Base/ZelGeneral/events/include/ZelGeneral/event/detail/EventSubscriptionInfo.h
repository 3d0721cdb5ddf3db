// zel::events::detail::EventSubscriptionInfo: the record of one
// subscription in the event registries: the node whose registry made it,
// the subscription, the dispatcher that receives its events (with its
// node-wide identity), and a key that identifies the subscription within
// its node (a hash of the node id and of the subscription object's
// address). Two records describe the same subscription when their node ids
// and keys are equal (operator==), whatever their dispatchers: the record
// of a cancellation names the registry's null dispatcher and still matches
// the records of the subscription.
//
// Serialized (class version 0, registered under its class name, never
// written as a key) as the 16 node-id bytes, the subscription as a shared
// pointer to a polymorphic IEventSubscription, the dispatcher identity and
// the key; reading recomputes nothing. A record read without a node id, a
// subscription or a dispatcher is refused
// (boost::archive::archive_exception), so that no such record reaches a
// registry.
#ifndef ZELGENERAL_EVENT_DETAIL_EVENTSUBSCRIPTIONINFO_H
#define ZELGENERAL_EVENT_DETAIL_EVENTSUBSCRIPTIONINFO_H

#include <cstdint>

#include <boost/serialization/access.hpp>
#include <boost/serialization/binary_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <boost/serialization/split_member.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/uuid/uuid.hpp>

#include "ZelBasic/serialization/IInputArchive.h"
#include "ZelBasic/serialization/IOutputArchive.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/event/IEventSubscription.h"
#include "ZelGeneral/event/detail/UniqueEventDispatcher.h"

namespace zel::events::detail {

class EventSubscriptionInfo {
public:
    // An all-zero node id throws AssertNotEqualFailure ("nodeGuid"); an
    // empty subscription or dispatcher throws AssertNotNullFailure
    // ("spEventSubscription", "spEventDispatcher").
    EventSubscriptionInfo(const boost::uuids::uuid& nodeGuid,
                          const boost::shared_ptr<IEventSubscription>& spEventSubscription,
                          const boost::shared_ptr<IEventDispatcher>& spEventDispatcher);

    const boost::uuids::uuid& getNodeGuid() const { return m_nodeGuid; }
    const boost::shared_ptr<IEventSubscription>& getSubscription() const { return m_spEventSubscription; }
    const UniqueEventDispatcher& getDispatcher() const { return m_dispatcher; }
    std::uint32_t getKey() const { return m_key; }

    // The same subscription: equal node ids and keys.
    bool operator==(const EventSubscriptionInfo& other) const
    {
        return m_nodeGuid == other.m_nodeGuid && m_key == other.m_key;
    }
    bool operator!=(const EventSubscriptionInfo& other) const { return !(*this == other); }

private:
    friend class boost::serialization::access;

    // For reading.
    EventSubscriptionInfo();

    template <class Archive>
    void save(Archive& ar, const unsigned int /*version*/) const
    {
        ar << boost::serialization::make_binary_object(const_cast<std::uint8_t*>(m_nodeGuid.data),
                                                       sizeof(m_nodeGuid.data));
        ar << m_spEventSubscription;
        ar << m_dispatcher;
        ar << m_key;
    }

    template <class Archive>
    void load(Archive& ar, const unsigned int /*version*/)
    {
        ar >> boost::serialization::make_binary_object(m_nodeGuid.data, sizeof(m_nodeGuid.data));
        ar >> m_spEventSubscription;
        ar >> m_dispatcher;
        ar >> m_key;
        checkLoaded();
    }

    BOOST_SERIALIZATION_SPLIT_MEMBER()

    void checkLoaded() const;

    boost::uuids::uuid m_nodeGuid;
    boost::shared_ptr<IEventSubscription> m_spEventSubscription;
    UniqueEventDispatcher m_dispatcher;
    std::uint32_t m_key;
};

} // namespace zel::events::detail

BOOST_CLASS_EXPORT_KEY2(zel::events::detail::EventSubscriptionInfo, "zel::events::detail::EventSubscriptionInfo")

#endif
