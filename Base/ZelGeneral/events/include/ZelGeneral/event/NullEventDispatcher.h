// zel::events::detail::NullEventDispatcher: the dispatcher that drops every
// event. Serialized through a pointer to IEventDispatcher without data
// (export key "{90e9d3cc-bdda-4436-9ce0-eeeb6b11fbfc}", class version 0).
#ifndef ZELGENERAL_EVENT_NULLEVENTDISPATCHER_H
#define ZELGENERAL_EVENT_NULLEVENTDISPATCHER_H

#include <boost/serialization/access.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/void_cast.hpp>

#include "ZelBasic/serialization/IInputArchive.h"
#include "ZelBasic/serialization/IOutputArchive.h"
#include "ZelGeneral/event/IEventDispatcher.h"

namespace zel::events::detail {

class NullEventDispatcher : public IEventDispatcher {
public:
    void dispatch(const boost::intrusive_ptr<Event>& event) override;

    template <class Archive>
    void serialize(Archive& /*ar*/, const unsigned int /*version*/)
    {
        boost::serialization::void_cast_register<NullEventDispatcher, IEventDispatcher>();
    }
};

} // namespace zel::events::detail

BOOST_CLASS_EXPORT_KEY2(zel::events::detail::NullEventDispatcher, "{90e9d3cc-bdda-4436-9ce0-eeeb6b11fbfc}")

#endif
