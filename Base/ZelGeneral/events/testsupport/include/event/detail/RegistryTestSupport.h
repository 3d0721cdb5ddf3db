// Test doubles of the event registry's tests: an event service that runs
// on the test's own thread, a recording dispatcher, a subscription with a
// settable domain, filter and Qos, a filter that counts, a republisher, a
// registry and a network node that record what is asked of them, and
// NetGuids.
#ifndef ZELGENERAL_TESTS_EVENT_DETAIL_REGISTRYTESTSUPPORT_H
#define ZELGENERAL_TESTS_EVENT_DETAIL_REGISTRYTESTSUPPORT_H

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <stdexcept>
#include <typeinfo>
#include <utility>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <boost/serialization/access.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/split_member.hpp>
#include <boost/shared_ptr.hpp>

#include "ZelBasic/TypeInfo.h"
#include "ZelBasic/serialization/IInputArchive.h"
#include "ZelBasic/serialization/IOutputArchive.h"
#include "ZelGeneral/activecxt/EventProcessor.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/AbstractEventSubscription.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/EventMetaData.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/event/IEventRegistry.h"
#include "ZelGeneral/event/IRepublishFilter.h"
#include "ZelGeneral/event/NullEventSubscriptionFilter.h"
#include "ZelGeneral/event/PriorityEventQueue.h"
#include "ZelGeneral/event/QosWrapperEvent.h"
#include "ZelGeneral/event/detail/IEventRepublisher.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/quornet/node/IQuorNode.h"
#include "ZelGeneral/quornet/service/NetGuid.h"
#include "ZelGeneralTest/Recorder.h"
#include "event/TestNode.h"

namespace registrytest {

using zel::events::Event;
using EventPtr = boost::intrusive_ptr<Event>;

// A NetGuid whose bytes are all the given value.
inline zel::quornet::service::NetGuid guid(std::uint8_t value)
{
    zel::quornet::service::NetGuid id;
    std::fill(id.begin(), id.end(), value);
    return id;
}

// An event service whose handlers run when the test pumps it, on the
// test's thread, in the order of a context's queue (priority, then
// arrival); dispatchAndWait pumps at once.
class ManualEventService : public zel::events::IEventService {
public:
    void dispatch(const EventPtr& event) override { m_queue.push(event); }
    zel::thread::IThread* getThread() const override { return nullptr; }
    bool isOwnThread() const override { return true; }
    void dispatchAndWait(const EventPtr& event) override
    {
        dispatch(event);
        pump();
    }
    void addEventHandler(zel::events::IEventHandler* h) override { m_processor.addHandler(h); }
    void removeEventHandler(zel::events::IEventHandler* h) noexcept override { m_processor.removeHandler(h); }

    // Delivers the next queued event; false when none was queued.
    bool pumpOne()
    {
        if (m_queue.empty()) {
            return false;
        }
        const EventPtr event = m_queue.top().getEvent();
        m_queue.pop();
        m_processor.push(event);
        m_processor.processAll(false);
        return true;
    }
    // Delivers everything queued, also what the handlers queue meanwhile.
    void pump()
    {
        while (pumpOne()) {
        }
    }
    bool idle() const { return m_queue.empty(); }

private:
    zel::events::PriorityEventQueue m_queue;
    zel::activecxt::detail::EventProcessor m_processor;
};

// Records what it is given, from any thread.
class RecordingDispatcher : public zel::events::IEventDispatcher {
public:
    void dispatch(const EventPtr& event) override { m_events.add(event); }
    std::vector<EventPtr> events() { return m_events.values(); }
    // The events, each unwrapped when it came in a QosWrapperEvent.
    std::vector<Event*> delivered()
    {
        std::vector<Event*> out;
        for (const EventPtr& event : events()) {
            const auto* wrapper = dynamic_cast<const zel::events::detail::QosWrapperEvent*>(event.get());
            out.push_back(wrapper != nullptr ? wrapper->getWrapped().get() : event.get());
        }
        return out;
    }
    void clear() { m_events.clear(); }
    // True when at least count events came within 5 s.
    bool waitFor(std::size_t count) { return m_events.waitFor(count); }

private:
    zeltest::Recorder<EventPtr> m_events;
};

// Throws on every dispatch.
class ThrowingDispatcher : public zel::events::IEventDispatcher {
public:
    void dispatch(const EventPtr& /*event*/) override { throw std::runtime_error("receiver gone"); }
};

// Accepts events while its flag says so, and counts the events it is asked
// about.
class CountingFilter : public zel::events::IEventSubscriptionFilter {
public:
    explicit CountingFilter(bool accepting) : m_accepting(accepting) {}
    bool accepts(const EventPtr& /*event*/) const override
    {
        ++m_asked;
        return m_accepting;
    }
    int asked() const { return m_asked; }

private:
    bool m_accepting;
    mutable int m_asked = 0;
};

// A subscription to the listed classes and their descendants, in a domain,
// with a filter and a Qos; it counts its matches calls. Travels as
// "test.TestSubscription" with its domain and Qos (not its classes).
class TestSubscription : public zel::events::AbstractEventSubscription {
public:
    TestSubscription() : m_domain(zel::events::nullDomain()), m_filter(zel::events::nullFilter()) {}
    TestSubscription(std::initializer_list<zel::util::TypeInfo> types,
                     const boost::intrusive_ptr<zel::events::Domain>& domain,
                     const zel::events::Qos& qos = zel::events::Qos(),
                     const boost::shared_ptr<zel::events::IEventSubscriptionFilter>& filter = zel::events::nullFilter())
        : m_types(types), m_domain(domain), m_filter(filter), m_qos(qos)
    {
    }

    bool matches(const Event& event) override
    {
        ++m_matchesCalls;
        return std::any_of(m_types.begin(), m_types.end(),
                           [&event](const zel::util::TypeInfo& type) { return event.inheritanceDistance(type) >= 0; });
    }
    const boost::shared_ptr<zel::events::IEventSubscriptionFilter>& getFilter() const override { return m_filter; }
    const boost::intrusive_ptr<zel::events::Domain>& getDomain() const override { return m_domain; }
    const zel::events::Qos& getQos() const override { return m_qos; }

    int matchesCalls() const { return m_matchesCalls; }

private:
    friend class boost::serialization::access;

    template <class Archive>
    void save(Archive& ar, const unsigned int /*version*/) const
    {
        ar << boost::serialization::base_object<zel::events::IEventSubscription>(*this);
        const zel::events::Domain* domain = m_domain.get();
        ar << domain;
        ar << m_qos;
    }
    template <class Archive>
    void load(Archive& ar, const unsigned int /*version*/)
    {
        ar >> boost::serialization::base_object<zel::events::IEventSubscription>(*this);
        zel::events::Domain* domain = nullptr;
        ar >> domain;
        m_domain = domain;
        ar >> m_qos;
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()

    std::vector<zel::util::TypeInfo> m_types;
    boost::intrusive_ptr<zel::events::Domain> m_domain;
    boost::shared_ptr<zel::events::IEventSubscriptionFilter> m_filter;
    zel::events::Qos m_qos;
    int m_matchesCalls = 0;
};

inline boost::shared_ptr<TestSubscription> subscription(std::initializer_list<zel::util::TypeInfo> types,
                                                        const boost::intrusive_ptr<zel::events::Domain>& domain,
                                                        const zel::events::Qos& qos = zel::events::Qos())
{
    return boost::shared_ptr<TestSubscription>(new TestSubscription(types, domain, qos));
}

// Records the republisher's calls; isRepublishing answers for the
// subscriptions put into republishing.
class RecordingRepublisher : public zel::events::detail::IEventRepublisher {
public:
    void addFilter(zel::events::IRepublishFilter* filter) override { filters.push_back(filter); }
    void republish(const boost::shared_ptr<zel::events::IEventSubscription>& subscription,
                   const boost::shared_ptr<zel::events::IEventDispatcher>& target) override
    {
        republished.emplace_back(subscription.get(), target.get());
    }
    bool isRepublishing(zel::events::IEventSubscription* subscription) override
    {
        return republishing.count(subscription) != 0;
    }
    void publish(const EventPtr& event) override { published.push_back(event); }

    std::vector<zel::events::IRepublishFilter*> filters;
    std::vector<std::pair<zel::events::IEventSubscription*, zel::events::IEventDispatcher*>> republished;
    std::set<zel::events::IEventSubscription*> republishing;
    std::vector<EventPtr> published;
};

using nodetest::TestNode;

// Logs the calls it gets ("subscribe", "unsubscribe", "filter", "local"
// ...); the call named in throwOn throws once.
class RecordingRegistry : public zel::events::IEventRegistry {
public:
    void subscribe(const boost::shared_ptr<zel::events::IEventSubscription>& subscription,
                   zel::events::IEventDispatcher* /*receiver*/) override
    {
        log("subscribe");
        subscriptions.push_back(subscription);
    }
    void subscribe(zel::events::IEventSubscription* /*subscription*/,
                   zel::events::IEventDispatcher* /*receiver*/) override
    {
        log("subscribe plain");
    }
    void unsubscribe(const boost::shared_ptr<zel::events::IEventSubscription>& /*subscription*/) noexcept override
    {
        log("unsubscribe");
    }
    void unsubscribe(zel::events::IEventSubscription* /*subscription*/) noexcept override { log("unsubscribe plain"); }
    zel::events::IEventDispatcher* getProcessDispatcher(const ProcessIdent& /*process*/) override
    {
        log("process");
        return &dispatcher;
    }
    zel::events::IEventDispatcher* getNodeDispatcher(const zel::quornet::service::AddressPtr& /*node*/) override
    {
        log("node");
        return &dispatcher;
    }
    zel::events::IEventDispatcher* getNodeDispatcher(std::int32_t /*moduleId*/) override
    {
        log("module");
        return &dispatcher;
    }
    zel::events::IEventDispatcher* getLocalDispatcher() override
    {
        log("local");
        return &dispatcher;
    }
    void addRepublishFilter(zel::events::IRepublishFilter* filter) override
    {
        log("filter");
        filters.emplace_back(filter);
    }

    std::vector<std::string> calls;
    std::string throwOn;
    std::vector<boost::shared_ptr<zel::events::IEventSubscription>> subscriptions;
    std::vector<std::unique_ptr<zel::events::IRepublishFilter>> filters;
    RecordingDispatcher dispatcher;

private:
    void log(const std::string& call)
    {
        if (call == throwOn) {
            throwOn.clear();
            throw std::runtime_error("refused " + call);
        }
        calls.push_back(call);
    }
};

// Tells when it is deleted.
class WatchedFilter : public zel::events::IRepublishFilter {
public:
    explicit WatchedFilter(bool& deleted) : m_deleted(deleted) {}
    ~WatchedFilter() override { m_deleted = true; }
    void record(const zel::events::TimeStampedEvent& /*event*/) override {}
    void replay(zel::events::ITimeStampedEventInserter& /*inserter*/) override {}

private:
    bool& m_deleted;
};

} // namespace registrytest

BOOST_CLASS_EXPORT_KEY2(registrytest::TestSubscription, "test.TestSubscription")

#endif
