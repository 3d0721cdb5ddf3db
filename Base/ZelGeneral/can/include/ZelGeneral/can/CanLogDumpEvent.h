// zel::can::CanLogDumpEvent: tells the CAN logging to dump its log. No
// fields of its own; event integers 2 and 0. Exported under its class name.
#ifndef ZELGENERAL_CAN_CANLOGDUMPEVENT_H
#define ZELGENERAL_CAN_CANLOGDUMPEVENT_H

#include <boost/serialization/access.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>

#include "ZelGeneral/event/Event.h"

namespace zel::can {

class CanLogDumpEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(CanLogDumpEvent, zel::events::Event)
public:
    CanLogDumpEvent() : Event(2, 0) {}
    CanLogDumpEvent(const CanLogDumpEvent& other) = default;
    ~CanLogDumpEvent() override;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<zel::events::Event>(*this);
    }
};

} // namespace zel::can

BOOST_CLASS_EXPORT_KEY2(zel::can::CanLogDumpEvent, "::zel::can::CanLogDumpEvent")

#endif
