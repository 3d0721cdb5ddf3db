// zel::service::detail::ServiceRegistryStartedEvent: a service registry
// announces itself to a node that became available: the service end point
// of its context (empty by default; priority 2, id 0).
//
// Serialized (export key "{5972192F-FB9C-4aef-8548-46BE90633B2C}", class
// version 0): the Event part, then the end point as a polymorphic shared
// pointer (a ServiceEndPoint; an empty one as the null pointer).
#ifndef ZELGENERAL_SERVICE_DETAIL_SERVICEREGISTRYSTARTEDEVENT_H
#define ZELGENERAL_SERVICE_DETAIL_SERVICEREGISTRYSTARTEDEVENT_H

#include <boost/serialization/access.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/service/IServiceEndPoint.h"

namespace zel::service::detail {

class ServiceRegistryStartedEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(ServiceRegistryStartedEvent, zel::events::Event)
public:
    ServiceRegistryStartedEvent() : Event(2, 0) {}
    explicit ServiceRegistryStartedEvent(const boost::shared_ptr<IServiceEndPoint>& endPoint)
        : Event(2, 0), m_endPoint(endPoint)
    {
    }
    ServiceRegistryStartedEvent(const ServiceRegistryStartedEvent& other) = default;

    const boost::shared_ptr<IServiceEndPoint>& getEndPoint() const { return m_endPoint; }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<zel::events::Event>(*this);
        ar & m_endPoint;
    }

private:
    friend class boost::serialization::access;

    boost::shared_ptr<IServiceEndPoint> m_endPoint;
};

} // namespace zel::service::detail

BOOST_CLASS_EXPORT_KEY2(zel::service::detail::ServiceRegistryStartedEvent, "{5972192F-FB9C-4aef-8548-46BE90633B2C}")

#endif
