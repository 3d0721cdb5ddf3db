// NullEventSubscriptionFilter: the filter that accepts every event, and
// nullFilter, its one shared instance, the filter of every subscription that
// names none. Writes no data; exported under
// "{47a24546-e537-4784-9188-455e5d3a1ef4}" with its base
// IEventSubscriptionFilter.
#ifndef ZELGENERAL_EVENT_NULLEVENTSUBSCRIPTIONFILTER_H
#define ZELGENERAL_EVENT_NULLEVENTSUBSCRIPTIONFILTER_H

#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelBasic/serialization/IInputArchive.h"
#include "ZelBasic/serialization/IOutputArchive.h"
#include "ZelGeneral/event/IEventSubscriptionFilter.h"

namespace zel::events {

class NullEventSubscriptionFilter : public IEventSubscriptionFilter {
public:
    bool accepts(const boost::intrusive_ptr<Event>& event) const override;

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<IEventSubscriptionFilter>(*this);
    }
};

// Built before main and kept to process exit; the same object on every call.
const boost::shared_ptr<IEventSubscriptionFilter>& nullFilter();

} // namespace zel::events

BOOST_CLASS_EXPORT_KEY2(zel::events::NullEventSubscriptionFilter, "{47a24546-e537-4784-9188-455e5d3a1ef4}")

#endif
