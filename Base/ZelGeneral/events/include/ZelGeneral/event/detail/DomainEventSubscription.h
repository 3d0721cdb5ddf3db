// zel::events::detail::DomainEventSubscription: the subscription handed out
// by the subscription factory. A wrapped subscription decides on the event
// types; this one adds its own domain, filter and Qos (the registry's
// delivery rule applies domain, matches and filter in that order; matches
// here only asks the wrapped subscription). The QoS-wrapping flag is its
// own, not the wrapped subscription's.
//
// Serialized form (class version 0, export key
// "{9f7f2970-1686-4e11-9e74-b0353b9c5025}", written through an
// IEventSubscription pointer): the wrapped subscription as a polymorphic
// shared pointer, the domain as a tracked pointer, the filter as a
// polymorphic shared pointer, the Qos by value. The QoS flag does not
// travel. A subscription read without a wrapped subscription, domain or
// filter is refused (boost::archive::archive_exception).
#ifndef ZELGENERAL_EVENT_DETAIL_DOMAINEVENTSUBSCRIPTION_H
#define ZELGENERAL_EVENT_DETAIL_DOMAINEVENTSUBSCRIPTION_H

#include <boost/intrusive_ptr.hpp>
#include <boost/serialization/access.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <boost/serialization/split_member.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelBasic/serialization/IInputArchive.h"
#include "ZelBasic/serialization/IOutputArchive.h"
#include "ZelGeneral/event/AbstractEventSubscription.h"
#include "ZelGeneral/event/Domain.h"
#include "ZelGeneral/event/IEventSubscriptionFilter.h"
#include "ZelGeneral/event/Qos.h"

namespace zel::events::detail {

class DomainEventSubscription : public AbstractEventSubscription {
public:
    // The empty state of a subscription about to be read: no wrapped
    // subscription or filter, the Null domain, the default Qos.
    DomainEventSubscription();
    // A null wrapped subscription or filter throws AssertNotNullFailure
    // ("spEventSubscription", "spEventSubscriptionFilter"). The domain is
    // checked by the factory.
    DomainEventSubscription(const boost::shared_ptr<IEventSubscription>& spEventSubscription,
                            const boost::intrusive_ptr<Domain>& domain,
                            const boost::shared_ptr<IEventSubscriptionFilter>& spEventSubscriptionFilter,
                            const Qos& qos);

    bool matches(const Event& event) override;
    const boost::shared_ptr<IEventSubscriptionFilter>& getFilter() const override
    {
        return m_spEventSubscriptionFilter;
    }
    const boost::intrusive_ptr<Domain>& getDomain() const override { return m_domain; }
    const Qos& getQos() const override { return m_qos; }

    const boost::shared_ptr<IEventSubscription>& getEventSubscription() const { return m_spEventSubscription; }

private:
    friend class boost::serialization::access;

    template <class Archive>
    void save(Archive& ar, const unsigned int /*version*/) const
    {
        ar << boost::serialization::base_object<IEventSubscription>(*this);
        ar << m_spEventSubscription;
        Domain* domain = m_domain.get();
        ar << domain;
        ar << m_spEventSubscriptionFilter;
        ar << m_qos;
    }

    template <class Archive>
    void load(Archive& ar, const unsigned int /*version*/)
    {
        ar >> boost::serialization::base_object<IEventSubscription>(*this);
        ar >> m_spEventSubscription;
        Domain* domain = nullptr;
        ar >> domain;
        m_domain = domain;
        ar >> m_spEventSubscriptionFilter;
        ar >> m_qos;
        checkLoaded();
    }

    BOOST_SERIALIZATION_SPLIT_MEMBER()

    void checkLoaded() const;

    boost::shared_ptr<IEventSubscription> m_spEventSubscription;
    boost::intrusive_ptr<Domain> m_domain;
    boost::shared_ptr<IEventSubscriptionFilter> m_spEventSubscriptionFilter;
    Qos m_qos;
};

} // namespace zel::events::detail

BOOST_CLASS_EXPORT_KEY2(zel::events::detail::DomainEventSubscription, "{9f7f2970-1686-4e11-9e74-b0353b9c5025}")

#endif
