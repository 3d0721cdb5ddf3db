// The synchronous call over an event service with a thread of its own:
// replies matched by request id, the time-out, late replies, overlapping
// calls and the refusals.
#include <future>
#include <string>

#include <gtest/gtest.h>

#include "Hw/OsEventPool.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/BaseException.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/event/NullEventDispatcher.h"
#include "ZelGeneral/event/detail/EventDispatcherProxyFactory.h"
#include "ZelGeneral/event/detail/LocalEventDispatcherProxy.h"
#include "ZelGeneral/event/detail/RemoteEventDispatcherProxy.h"
#include "ZelGeneral/eventnet/EventDispatcherCall.h"
#include "ZelGeneral/quornet/service/NetGuidFactory.h"
#include "ZelGeneralTest/Recorder.h"
#include "event/RemoteTestSupport.h"
#include "thread/InstantOsEvents.h"

using remotetest::ProxyWorld;
using remotetest::PumpService;
using zel::events::Event;
using zel::events::IEventDispatcher;
using zel::events::detail::EventDispatcherCall;
using zel::events::detail::EventDispatcherReplyEvent;
using zel::events::detail::EventDispatcherRequestD;
using zel::events::detail::EventDispatcherRequestEvent;
using zel::events::detail::NullEventDispatcher;

namespace {

using SyncCallProxyFactory =
    zel::events::detail::EventDispatcherProxyFactory<zel::events::detail::RemoteEventDispatcherProxy,
                                                     zel::events::detail::LocalEventDispatcherProxy>;

// The answering side: keeps every request it receives and, when told to,
// answers at once with a reply of its own dispatcher.
class Responder : public IEventDispatcher {
public:
    explicit Responder(EventDispatcherCall& call) : m_call(call) {}

    void dispatch(const boost::intrusive_ptr<Event>& event) override
    {
        m_requests.add(event);
        if (answerAtOnce) {
            answer(*event);
        }
    }

    void answer(const Event& request) { m_call.reply(request, new EventDispatcherReplyEvent(answerWith)); }

    std::vector<boost::intrusive_ptr<Event>> waitFor(std::size_t count) { return m_requests.valuesOnce(count); }

    const EventDispatcherRequestD& request(std::size_t index)
    {
        return dynamic_cast<const EventDispatcherRequestD&>(*waitFor(index + 1).at(index));
    }

    bool answerAtOnce = true;
    boost::shared_ptr<IEventDispatcher> answerWith{new NullEventDispatcher()};

private:
    EventDispatcherCall& m_call;
    zeltest::Recorder<boost::intrusive_ptr<Event>> m_requests{remotetest::kPatience};
};

using threadtest::InstantPool;

boost::intrusive_ptr<Event> requestFor(std::int32_t process)
{
    return boost::intrusive_ptr<Event>(new EventDispatcherRequestEvent(ProcessIdent(process)));
}

class SynchronousCallTest : public ::testing::Test {
protected:
    SynchronousCallTest()
        : world(ProxyWorld::configure()),
          factory(zel::quornet::service::NetGuidFactory(5).create(), 0)
    {
    }

    ProxyWorld& world;
    SyncCallProxyFactory factory;
    PumpService service;
    zel::thread::OsEventPool pool{10, 2};
};

} // namespace

TEST_F(SynchronousCallTest, AReplyWithinTheTimeOutCompletesTheCall)
{
    EventDispatcherCall call(&service, &factory, &pool);
    Responder responder(call);
    EXPECT_EQ(1u, service.handlerCount());

    const boost::intrusive_ptr<Event> reply = call.call(&responder, requestFor(21));
    ASSERT_NE(nullptr, reply);
    EXPECT_TRUE(reply->isExactType()) << "a plain reply, without the request id";
    EXPECT_EQ(responder.answerWith, dynamic_cast<const EventDispatcherReplyEvent&>(*reply).getDispatcher());

    const EventDispatcherRequestD& sent = responder.request(0);
    EXPECT_EQ(21, sent.getProcessIdent().getProcessId());
    ASSERT_NE(nullptr, sent.getReplyTo());
    EXPECT_EQ(&service,
              dynamic_cast<const zel::events::detail::LocalEventDispatcherProxy&>(*sent.getReplyTo()).getTarget());

    EXPECT_EQ((std::vector<std::string>{"subscribe", "unsubscribe"}), service.registry.log());
    ASSERT_EQ(1u, service.registry.subscribed().size());
    EXPECT_EQ(&service, service.registry.subscribed()[0].receiver);
    EXPECT_EQ(service.registry.subscribed()[0].subscription, service.registry.unsubscribed().at(0));
    EXPECT_EQ(0u, pool.getCheckedOutCount());
}

TEST_F(SynchronousCallTest, TheCallObjectIsAHandlerForItsLife)
{
    {
        EventDispatcherCall call(&service, &factory, &pool);
        EXPECT_EQ(1u, service.handlerCount());
    }
    EXPECT_EQ(0u, service.handlerCount());
}

TEST_F(SynchronousCallTest, ARequestOfAnotherTypeIsRefusedBeforeAnythingIsSent)
{
    EventDispatcherCall call(&service, &factory, &pool);
    Responder responder(call);
    for (const boost::intrusive_ptr<Event>& request :
         {boost::intrusive_ptr<Event>(new EventDispatcherReplyEvent()), boost::intrusive_ptr<Event>()}) {
        try {
            call.call(&responder, request);
            FAIL() << "no exception";
        } catch (const zel::exception::BaseException& e) {
            EXPECT_EQ("wrong type.", e.getMessage());
            EXPECT_STREQ("ISynchronousCall", e.getFile());
        }
    }
    EXPECT_TRUE(service.registry.log().empty());
    EXPECT_TRUE(responder.waitFor(0).empty());
}

TEST_F(SynchronousCallTest, WithoutAReplyTheCallTimesOutAndALateReplyIsDropped)
{
    InstantPool instant;
    EventDispatcherCall call(&service, &factory, &instant);
    Responder responder(call);
    responder.answerAtOnce = false;
    try {
        call.call(&responder, requestFor(3));
        FAIL() << "no exception";
    } catch (const zel::exception::RequestTimeoutException& e) {
        EXPECT_EQ("Timed out waiting for event reply", e.getText());
        EXPECT_STREQ("ISynchronousCall", e.getFile());
    }
    EXPECT_EQ(4000u, instant.event.waitedFor);
    EXPECT_EQ(1u, instant.checkedIn);
    EXPECT_EQ((std::vector<std::string>{"subscribe", "unsubscribe"}), service.registry.log());

    responder.answer(responder.request(0));
    service.settle();
    EXPECT_FALSE(instant.event.isSet()) << "nobody waits for it any more";
    EXPECT_TRUE(service.failures().empty());
}

TEST_F(SynchronousCallTest, AReplyStoredAfterTheWaitEndedStillCounts)
{
    InstantPool instant;
    EventDispatcherCall call(&service, &factory, &instant);
    Responder responder(call);
    responder.answerAtOnce = false;
    instant.event.duringWait = [&] {
        responder.answer(responder.request(0));
        service.settle();
        instant.event.reset();
    };
    const boost::intrusive_ptr<Event> reply = call.call(&responder, requestFor(3));
    ASSERT_NE(nullptr, reply);
    EXPECT_EQ(responder.answerWith, dynamic_cast<const EventDispatcherReplyEvent&>(*reply).getDispatcher());
}

TEST_F(SynchronousCallTest, OverlappingCallsReceiveTheirOwnReplies)
{
    EventDispatcherCall call(&service, &factory, &pool);
    Responder responder(call);
    responder.answerAtOnce = false;
    auto first = std::async(std::launch::async, [&] { return call.call(&responder, requestFor(1)); });
    responder.waitFor(1);
    auto second = std::async(std::launch::async, [&] { return call.call(&responder, requestFor(2)); });
    responder.waitFor(2);

    const boost::shared_ptr<IEventDispatcher> forFirst(new NullEventDispatcher());
    const boost::shared_ptr<IEventDispatcher> forSecond(new NullEventDispatcher());
    const auto answer = [&](std::size_t index, const boost::shared_ptr<IEventDispatcher>& dispatcher) {
        call.reply(responder.request(index), new EventDispatcherReplyEvent(dispatcher));
    };
    answer(1, forSecond);
    answer(0, forFirst);
    EXPECT_EQ(forFirst, dynamic_cast<const EventDispatcherReplyEvent&>(*first.get()).getDispatcher());
    EXPECT_EQ(forSecond, dynamic_cast<const EventDispatcherReplyEvent&>(*second.get()).getDispatcher());
}

TEST_F(SynchronousCallTest, RequestIdsOfOnePairCountUpAcrossInstances)
{
    EventDispatcherCall one(&service, &factory, &pool);
    EventDispatcherCall two(&service, &factory, &pool);
    Responder responderOne(one);
    Responder responderTwo(two);
    one.call(&responderOne, requestFor(1));
    two.call(&responderTwo, requestFor(1));
    one.call(&responderOne, requestFor(1));
    const std::int32_t first = responderOne.request(0).getRequestId();
    EXPECT_GE(first, 1);
    EXPECT_EQ(first + 1, responderTwo.request(0).getRequestId());
    EXPECT_EQ(first + 2, responderOne.request(1).getRequestId());
}

TEST_F(SynchronousCallTest, ReplyNeedsAWrappedRequestAndAReply)
{
    EventDispatcherCall call(&service, &factory, &pool);
    EXPECT_EQ("pRequestEvent", failuretest::thrownVariable([&] {
                  call.reply(EventDispatcherRequestEvent(ProcessIdent(1)), new EventDispatcherReplyEvent());
              }));
    EventDispatcherRequestD request(EventDispatcherRequestEvent(ProcessIdent(1)));
    EXPECT_EQ("replyTo", failuretest::thrownVariable([&] { call.reply(request, new EventDispatcherReplyEvent()); }));
    request.setReplyTo(boost::shared_ptr<IEventDispatcher>(new NullEventDispatcher()));
    EXPECT_THROW(call.reply(request, new EventDispatcherRequestEvent()), zel::exception::BaseException);
}
