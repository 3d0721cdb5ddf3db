// zel::service::ServiceStatusEvent: the base of the events by which services
// announce their status (priority 2, id 0). A status event that names the
// service end point it speaks for answers it from getServiceEndPoint; the
// base names none.
//
// Serialized form (export key "{FFB3F862-4E7B-46e2-B992-66215A82004C}",
// class version 0): the Event part and nothing else.
#ifndef ZELGENERAL_SERVICE_SERVICESTATUSEVENT_H
#define ZELGENERAL_SERVICE_SERVICESTATUSEVENT_H

#include <boost/serialization/access.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/service/IServiceEndPoint.h"

namespace zel::service {

class ServiceStatusEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(ServiceStatusEvent, zel::events::Event)
public:
    ServiceStatusEvent() : Event(2, 0) {}
    ServiceStatusEvent(const ServiceStatusEvent& other) = default;

    // The end point of the service the event speaks for; empty here.
    virtual boost::shared_ptr<IServiceEndPoint> getServiceEndPoint() const
    {
        return boost::shared_ptr<IServiceEndPoint>();
    }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<zel::events::Event>(*this);
    }

private:
    friend class boost::serialization::access;
};

} // namespace zel::service

BOOST_CLASS_EXPORT_KEY2(zel::service::ServiceStatusEvent, "{FFB3F862-4E7B-46e2-B992-66215A82004C}")

#endif
