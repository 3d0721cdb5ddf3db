#include "ZelGeneral/activecxt/ACMessageEndPoint.h"

#include <boost/serialization/void_cast.hpp>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/SerializationException.h"
#include "ZelBasic/serialization/ResetHelper.h"
#include "ZelGeneral/activecxt/MessageEvents.h"
#include "ZelGeneral/event/EventMetaData.h"

BOOST_CLASS_EXPORT_IMPLEMENT(zel::activecxt::detail::ACMessageEndPoint)

namespace zel {
namespace activecxt {
namespace detail {

using namespace zel::messaging;

ACMessageEndPoint::ACMessageEndPoint(zel::events::IEventDispatcher* dispatcher,
                                     const boost::shared_ptr<zel::quornet::node::IQuorNode>& node)
    : m_dispatcher(dispatcher), m_node(node)
{
    zel::assert::assertNotNull(dispatcher, "dispatcher", __FILE__, __LINE__);
}

void ACMessageEndPoint::deliver(const std::shared_ptr<IMessage>& message, const std::shared_ptr<MessageInfo>& info,
                                const std::shared_ptr<IMessageEndPoint>& sender)
{
    zel::assert::assertNotNull(message.get(), "message", __FILE__, __LINE__);
    zel::assert::assertNotNull(info.get(), "info", __FILE__, __LINE__);
    const boost::intrusive_ptr<zel::events::Event> event(new MessageCarrierEvent(sender, message, info));
    event->getMetaData().set<zel::events::QosEntry>(zel::events::QosKey, message->getQos());
    m_dispatcher->dispatch(event);
}

void ACMessageEndPoint::messageNotHandled(const std::shared_ptr<MessageInfo>& info,
                                          const std::shared_ptr<IMessageEndPoint>& receiver)
{
    m_dispatcher->dispatch(boost::intrusive_ptr<zel::events::Event>(new MessageNotHandledEvent(info, receiver)));
}

void ACMessageEndPoint::save(zel::serialization::IOutputArchive& ar, const unsigned int /*version*/) const
{
    boost::serialization::void_cast_register<ACMessageEndPoint, IMessageEndPoint>();
    ar << m_dispatcher;
    ar << m_node;
}

void ACMessageEndPoint::load(zel::serialization::IInputArchive& ar, const unsigned int /*version*/)
{
    boost::serialization::void_cast_register<ACMessageEndPoint, IMessageEndPoint>();
    ar >> m_dispatcher;
    zel::serialization::ResetHelper<zel::events::IEventDispatcher> owner(m_readDispatcher, m_dispatcher);
    ar.reset(owner);
    ar >> m_node;
    if (m_dispatcher == nullptr) {
        throw zel::exception::SerializationException(__FILE__, __LINE__, "Message end point without dispatcher");
    }
}

} // namespace detail
} // namespace activecxt
} // namespace zel
