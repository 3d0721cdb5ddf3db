// zel::events::detail::SubscriptionSet: the event registry's store of
// subscription records, with a cache per event class of the records whose
// subscription wants that class. A record is tested against a class once,
// on the first event of the class after the record was added; a record
// whose subscription is being republished is left untested (and not
// delivered to) until its replay has ended. Used on the registry's thread
// only; no lock.
#ifndef ZELGENERAL_EVENT_DETAIL_SUBSCRIPTIONSET_H
#define ZELGENERAL_EVENT_DETAIL_SUBSCRIPTIONSET_H

#include <map>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/uuid/uuid.hpp>

#include "ZelBasic/TypeInfo.h"
#include "ZelGeneral/event/detail/EventSubscriptionInfo.h"

namespace zel::events {

class Event;

namespace detail {

class IEventRepublisher;

class SubscriptionSet {
public:
    using InfoPtr = boost::shared_ptr<EventSubscriptionInfo>;
    using Infos = std::vector<InfoPtr>;

    SubscriptionSet();

    void add(const InfoPtr& info);
    // Every record that describes the same subscription (equal node id and
    // key), however often it was added.
    void remove(const EventSubscriptionInfo& info);
    // Every record of that node.
    void removeNode(const boost::uuids::uuid& nodeGuid);
    // Whether this very record object was added (identity, not contents).
    bool contains(const InfoPtr& info) const;
    // Appends the records whose subscription wants the event's class, in
    // the order added; true when there was one.
    bool collect(IEventRepublisher& republisher, const boost::intrusive_ptr<Event>& event, Infos& out);

    const Infos& getAll() const { return m_all; }

private:
    struct ClassEntry {
        Infos matched;
        Infos unclassified;
    };

    template <class Predicate>
    void removeIf(Predicate predicate);

    Infos m_all;
    std::map<zel::util::TypeInfo, ClassEntry> m_byClass;
};

} // namespace detail
} // namespace zel::events

#endif
