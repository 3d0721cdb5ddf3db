// zel::service::detail::ServiceEndPoint: the one IServiceEndPoint, the pair
// of a context's event dispatcher (not owned) and its message end point
// (shared). Immutable once made; read from any thread.
//
// It travels inside events (export key
// "{644ad716-4fad-426f-a10c-489622941572}", written through
// IServiceEndPoint): the dispatcher as a tracked polymorphic pointer, then
// the message end point as a polymorphic shared pointer. Read back, the end
// point shares the dispatcher's ownership with every other pointer of the
// archive to it (normally its message end point's dispatcher).
#ifndef ZELGENERAL_SERVICE_DETAIL_SERVICEENDPOINT_H
#define ZELGENERAL_SERVICE_DETAIL_SERVICEENDPOINT_H

#include <memory>

#include <boost/serialization/access.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/split_member.hpp>
#include <boost/serialization/void_cast.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelBasic/serialization/ResetHelper.h"
#include "ZelGeneral/activecxt/Messaging.h"
#include "ZelGeneral/activecxt/StdSharedPtrForm.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/service/IServiceEndPoint.h"

namespace zel::service::detail {

class ServiceEndPoint : public IServiceEndPoint {
public:
    // No dispatcher, no message end point.
    ServiceEndPoint() = default;
    ServiceEndPoint(zel::events::IEventDispatcher* eventDispatcher,
                    const std::shared_ptr<zel::messaging::IMessageEndPoint>& messageEndPoint)
        : m_eventDispatcher(eventDispatcher), m_messageEndPoint(messageEndPoint)
    {
    }

    zel::events::IEventDispatcher* getEventDispatcher() const override { return m_eventDispatcher; }
    const std::shared_ptr<zel::messaging::IMessageEndPoint>& getMessageEndPoint() const override
    {
        return m_messageEndPoint;
    }

    template <class Archive>
    void save(Archive& ar, const unsigned int /*version*/) const
    {
        boost::serialization::void_cast_register<ServiceEndPoint, IServiceEndPoint>();
        ar << m_eventDispatcher;
        zel::messaging::saveShared(ar, m_messageEndPoint);
    }
    template <class Archive>
    void load(Archive& ar, const unsigned int /*version*/)
    {
        boost::serialization::void_cast_register<ServiceEndPoint, IServiceEndPoint>();
        ar >> m_eventDispatcher;
        zel::serialization::ResetHelper<zel::events::IEventDispatcher> owner(m_readDispatcher, m_eventDispatcher);
        ar.reset(owner);
        zel::messaging::loadShared(ar, m_messageEndPoint);
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()

private:
    friend class boost::serialization::access;

    zel::events::IEventDispatcher* m_eventDispatcher = nullptr;
    std::shared_ptr<zel::messaging::IMessageEndPoint> m_messageEndPoint;
    // The dispatcher read back; empty for an end point made with one.
    boost::shared_ptr<zel::events::IEventDispatcher> m_readDispatcher;
};

} // namespace zel::service::detail

BOOST_CLASS_EXPORT_KEY2(zel::service::detail::ServiceEndPoint, "{644ad716-4fad-426f-a10c-489622941572}")

#endif
