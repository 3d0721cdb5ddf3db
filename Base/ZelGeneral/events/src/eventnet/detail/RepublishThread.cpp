/*
 * Lets filters record published events and replays them to a subscription on request. The public
 * calls only wrap their arguments in events for the service, and the handlers do the work, so the
 * filters, the stamp and the queue need no lock as long as the service runs one handler at a time.
 */
#include "ZelGeneral/eventnet/detail/RepublishThread.h"

#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/EventMetaData.h"
#include "ZelGeneral/event/QosWrapperEvent.h"
#include "ZelGeneral/event/detail/IEventSubscriptionAccessor.h"

namespace zel::events::detail {

RepublishThread::RepublishThread(IEventService* service) : m_service(service), m_filters(), m_nextStamp(0), m_queue()
{
    m_service->addEventHandler(this);
}

RepublishThread::~RepublishThread()
{
    m_service->removeEventHandler(this);
}

void RepublishThread::addFilter(IRepublishFilter* filter)
{
    m_service->dispatch(boost::intrusive_ptr<Event>(new AddRepublishFilterEvent(filter)));
}

void RepublishThread::republish(const boost::shared_ptr<IEventSubscription>& subscription,
                                const boost::shared_ptr<IEventDispatcher>& target, IEventDispatcher* replyTo)
{
    m_service->dispatch(boost::intrusive_ptr<Event>(new RepublishEvent(subscription, target, replyTo)));
}

void RepublishThread::push(const boost::intrusive_ptr<Event>& event)
{
    m_service->dispatch(boost::intrusive_ptr<Event>(new PushEventEvent(event)));
}

// A filter records only the events handled after this point; earlier ones are not passed to it.
void RepublishThread::handle(const AddRepublishFilterEvent& event)
{
    m_filters.push_back(event.getFilter());
}

void RepublishThread::handle(const PushEventEvent& event)
{
    // Stamps follow the order of handling, starting at 0, so the third event gets 2. Every filter
    // receives the same stamp for the same event.
    const TimeStampedEvent stamped{event.getEvent(), m_nextStamp};
    for (IRepublishFilter& filter : m_filters) {
        filter.record(stamped);
    }
    ++m_nextStamp;
}

void RepublishThread::handle(const RepublishEvent& event)
{
    const boost::shared_ptr<IEventSubscription>& subscription = event.getSubscription();
    // Drops entries left over if an exception cut an earlier replay short.
    m_queue.clear();
    for (IRepublishFilter& filter : m_filters) {
        filter.replay(m_queue);
    }
    while (!m_queue.empty()) {
        const boost::intrusive_ptr<Event> kept = m_queue.front().event;
        if (subscriptionAccepts(*subscription, kept)) {
            if (isQosEnabled(subscription)) {
                // The QoS value goes into the metadata of a wrapper. Writing it into the kept
                // event would change that event for others who hold it.
                boost::intrusive_ptr<Event> wrapper(new QosWrapperEvent(kept));
                wrapper->getMetaData().set<QosEntry>(QosKey, getQos(subscription));
                event.getTarget()->dispatch(wrapper);
            } else {
                event.getTarget()->dispatch(kept);
            }
        }
        m_queue.popFront();
    }
    // Sent even when nothing was replayed, because EventRepublisher flushes and releases its queue
    // only on this event.
    event.getReplyTo()->dispatch(boost::intrusive_ptr<Event>(new RepublishDoneEvent(subscription, event.getTarget())));
}

} // namespace zel::events::detail
