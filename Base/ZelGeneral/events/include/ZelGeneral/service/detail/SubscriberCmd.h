// zel::service::detail::SubscriberCmd<Tag>: the message that hands a
// subscriber of service status events to a service registry: its
// subscription and its dispatcher. AddSubscriberCmdTag: a client of the
// same program to its own registry; AddRemoteSubscriberCmdTag: a registry
// to the registry of another node. The receiver takes the subscriber's node
// from the sending end point. Copies share both pointees.
//
// The remote form crosses nodes inside a message carrier, so both forms are
// exported (class version 0): the IMessage part (no data), then the
// subscription and the dispatcher as polymorphic shared pointers, so both
// must be of exported classes.
//   SubscriberCmd<AddSubscriberCmdTag>        "{FDC33EAB-875B-4E2C-8E3E-46B6EF0B653C}"
//   SubscriberCmd<AddRemoteSubscriberCmdTag>  "{3AB68DA8-A870-4C86-BAF9-A8A639C197BA}"
#ifndef ZELGENERAL_SERVICE_DETAIL_SUBSCRIBERCMD_H
#define ZELGENERAL_SERVICE_DETAIL_SUBSCRIBERCMD_H

#include <boost/serialization/access.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <boost/serialization/void_cast.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelGeneral/activecxt/Messaging.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/event/IEventSubscription.h"

namespace zel::service::detail {

struct AddSubscriberCmdTag {
};
struct AddRemoteSubscriberCmdTag {
};

template <class Tag>
class SubscriberCmd : public zel::messaging::IMessage {
public:
    // Empty, for reading from an archive.
    SubscriberCmd() = default;
    SubscriberCmd(const boost::shared_ptr<zel::events::IEventSubscription>& subscription,
                  const boost::shared_ptr<zel::events::IEventDispatcher>& dispatcher)
        : m_subscription(subscription), m_dispatcher(dispatcher)
    {
    }

    const boost::shared_ptr<zel::events::IEventSubscription>& getSubscription() const { return m_subscription; }
    const boost::shared_ptr<zel::events::IEventDispatcher>& getDispatcher() const { return m_dispatcher; }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        boost::serialization::void_cast_register<SubscriberCmd, zel::messaging::IMessage>();
        ar & m_subscription;
        ar & m_dispatcher;
    }

private:
    friend class boost::serialization::access;

    boost::shared_ptr<zel::events::IEventSubscription> m_subscription;
    boost::shared_ptr<zel::events::IEventDispatcher> m_dispatcher;
};

using AddSubscriberCmd = SubscriberCmd<AddSubscriberCmdTag>;
using AddRemoteSubscriberCmd = SubscriberCmd<AddRemoteSubscriberCmdTag>;

} // namespace zel::service::detail

BOOST_CLASS_EXPORT_KEY2(zel::service::detail::AddSubscriberCmd, "{FDC33EAB-875B-4E2C-8E3E-46B6EF0B653C}")
BOOST_CLASS_EXPORT_KEY2(zel::service::detail::AddRemoteSubscriberCmd, "{3AB68DA8-A870-4C86-BAF9-A8A639C197BA}")

#endif
