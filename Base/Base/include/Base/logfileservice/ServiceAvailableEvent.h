// zel::service::ServiceAvailableEvent<Tag>: the announcement that the
// service named by the tag type is available, with the service end point of
// the active context that serves it. The logs publish it for their file
// services through the program's service registry client; a client on any
// node subscribes to it there and sends its orders to the end point.
//
// Each instance travels between nodes under an export key of its own (the
// tag's header names it): the ServiceStatusEvent part, then the end point as
// a polymorphic shared pointer.
#ifndef BASE_LOGFILESERVICE_SERVICEAVAILABLEEVENT_H
#define BASE_LOGFILESERVICE_SERVICEAVAILABLEEVENT_H

#include <boost/serialization/access.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelGeneral/service/ServiceStatusEvent.h"

namespace zel::service {

template <class Tag>
class ServiceAvailableEvent : public ServiceStatusEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(ServiceAvailableEvent<Tag>, ServiceStatusEvent)
public:
    // No end point, for reading from an archive.
    ServiceAvailableEvent() = default;
    explicit ServiceAvailableEvent(const boost::shared_ptr<IServiceEndPoint>& endPoint) : m_endPoint(endPoint) {}
    ServiceAvailableEvent(const ServiceAvailableEvent& other) = default;

    boost::shared_ptr<IServiceEndPoint> getServiceEndPoint() const override { return m_endPoint; }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        ar & boost::serialization::base_object<ServiceStatusEvent>(*this);
        ar & m_endPoint;
    }

private:
    friend class boost::serialization::access;

    boost::shared_ptr<IServiceEndPoint> m_endPoint;
};

} // namespace zel::service

#endif
