/*
 * Checks how message services number requests and replies, match a reply to its request, let
 * unanswered requests lapse and report messages nobody took. Most tests join two services by stub
 * event services that just store what is dispatched: send or reply puts a carrier event into the
 * receiver's queue, and drain hands it to the receiving service, which calls the handlers. So no
 * message moves until the test says so, and the clock is moved by hand as well. The end point
 * tests add copies read back from an archive, and the last test runs two real contexts on their
 * own threads.
 */
#include "ZelGeneral/activecxt/ACMessageService.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hw/OsEventPool.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/ITimeStampProvider.h"
#include "ZelBasic/Singleton.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/activecxt/ACEventServiceImpl.h"
#include "ZelGeneral/activecxt/ACEventServiceProxy.h"
#include "ZelGeneral/activecxt/ACMessageEndPoint.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/MessageEvents.h"
#include "ZelGeneral/activecxt/StdSharedPtrForm.h"
#include "ZelGeneral/datapoint/MultiDatapointServer.h"
#include "ZelGeneral/event/EventMetaData.h"
#include "ZelGeneral/event/detail/EventDispatcherProxyFactory.h"
#include "ZelGeneral/event/detail/LocalEventDispatcherProxy.h"
#include "ZelGeneral/event/detail/RemoteEventDispatcherProxy.h"
#include "ZelGeneral/quornet/service/ModuleAddress.h"
#include "ZelGeneral/quornet/service/NetGuidFactory.h"
#include "ZelGeneral/thread/IThread.h"
#include "ZelGeneral/thread/WorkerThreadPostOffice.h"
#include "ZelGeneralTest/ManualClocks.h"
#include "activecxt/ContextFixture.h"
#include "event/ArchiveBytes.h"
#include "event/RemoteTestSupport.h"
#include "thread/FakeThread.h"

namespace {

using namespace zel::messaging;
using zel::activecxt::detail::ACMessageEndPoint;
using zel::activecxt::detail::ACMessageService;
using zel::events::Event;

// The one message type used here. The handlers below cast to it without a check, so a message of
// another type must not be sent to them.
class TextMessage : public IMessage {
public:
    explicit TextMessage(const std::string& text) : text(text) {}
    std::string text;
};

std::shared_ptr<IMessage> textMessage(const std::string& value)
{
    return std::make_shared<TextMessage>(value);
}

using threadtest::FakeThread;

// Keeps what is dispatched; the test hands carrier events to the service.
class QueueingEventService : public zel::events::IEventService {
public:
    explicit QueueingEventService(FakeThread& thread) : m_thread(thread) {}
    // Stores the event and calls nobody, so a test can look at the queue before it lets the
    // delivery happen.
    void dispatch(const boost::intrusive_ptr<Event>& event) override { events.push_back(event); }
    zel::thread::IThread* getThread() const override { return &m_thread; }
    // Doesn't wait, in spite of its name: a test would hang here, since it is the same thread that
    // drains the queue later.
    void dispatchAndWait(const boost::intrusive_ptr<Event>& event) override { dispatch(event); }
    void addEventHandler(zel::events::IEventHandler* h) override { handlers.push_back(h); }
    // Leaves the list alone, so handlers shows what was ever added and not what is registered now.
    void removeEventHandler(zel::events::IEventHandler*) noexcept override {}

    std::vector<boost::intrusive_ptr<Event>> events;
    std::vector<zel::events::IEventHandler*> handlers;

private:
    FakeThread& m_thread;
};

// Writes each message it is offered into a log shared by the handlers of a test, so one list shows
// who was called, in which order and with which ids. The answer is fixed at construction and tells
// the service whether the message counts as taken.
class NamedMessageHandler : public IMessageHandler {
public:
    NamedMessageHandler(const std::string& name, std::vector<std::string>& log, bool answer)
        : m_name(name), m_log(log), m_answer(answer)
    {
    }
    bool handle(IMessage& message, const MessageInfo& info, const std::shared_ptr<IMessageEndPoint>&) override
    {
        // An entry reads name:text:id/reply-to id. The request "ping" with the id 1 gives
        // "server:ping:1/0", as a request has the reply-to id 0; its answer gives
        // "replies:pong:1/1".
        m_log.push_back(m_name + ":" + static_cast<TextMessage&>(message).text + ":" +
                        std::to_string(info.getMessageId()) + "/" + std::to_string(info.getReplyToId()));
        return m_answer;
    }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
    bool m_answer;
};

// Two services A and B on stub event services; deliveries are handed over
// explicitly, as a context's thread would.
class ACMessageServiceTest : public ::testing::Test {
protected:
    ACMessageServiceTest()
        : queueA(thread),
          queueB(thread),
          serviceA(&thread, &queueA, std::make_shared<ACMessageEndPoint>(&queueA), &time, 1000),
          serviceB(&thread, &queueB, std::make_shared<ACMessageEndPoint>(&queueB), &time, 1000)
    {
    }

    // Hands every queued carrier of the stub to its service; returns the
    // other events.
    std::vector<boost::intrusive_ptr<Event>> drain(QueueingEventService& queue, ACMessageService& service)
    {
        std::vector<boost::intrusive_ptr<Event>> others;
        std::vector<boost::intrusive_ptr<Event>> events;
        // The queue is emptied before the first event is handled, because handling may dispatch
        // into the same queue, and a push_back would invalidate the loop's iterators. What is
        // added meanwhile waits for the next drain.
        events.swap(queue.events);
        for (const auto& event : events) {
            // An event the service doesn't recognise as its own is handed back to the test; the
            // reports about messages nobody took are found this way.
            if (!service.handle(*event)) {
                others.push_back(event);
            }
        }
        return others;
    }

    // Starts out as the current thread, so that the services accept calls from the test. Setting
    // current to false turns the test into a foreign thread.
    FakeThread thread{"FakeThread", true};
    ManualTimeStamps time{1000, 5000};
    QueueingEventService queueA;
    QueueingEventService queueB;
    ACMessageService serviceA;
    ACMessageService serviceB;
    std::vector<std::string> log;
};

TEST_F(ACMessageServiceTest, RequestAndReplyAreNumberedAndTheReplyReachesItsHandler)
{
    NamedMessageHandler server("server", log, true);
    NamedMessageHandler replies("replies", log, true);
    NamedMessageHandler general("general", log, true);
    serviceB.addMessageHandler(&server);
    serviceA.addMessageHandler(&general);
    // The service has registered itself with its event service; that is how the carriers reach it
    // in a real context.
    ASSERT_EQ(queueA.handlers, std::vector<zel::events::IEventHandler*>{&serviceA});

    const auto request = serviceA.send(textMessage("ping"), serviceB.getEndPoint(), &replies);
    EXPECT_EQ(request->getMessageId(), 1);
    EXPECT_FALSE(request->isReply());
    ASSERT_EQ(queueB.events.size(), 1u);
    EXPECT_EQ(queueB.events[0]->getMetaData().get<zel::events::QosEntry>(zel::events::QosKey),
              zel::events::Qos(1, 1));
    drain(queueB, serviceB);

    serviceB.reply(textMessage("pong"), *request, serviceA.getEndPoint());
    // The first reply used up the pending request, so this second one finds no reply handler and
    // goes to the general handler. B counts its own messages, hence 2/1: its second message, in
    // answer to request 1.
    serviceB.reply(textMessage("pong again"), *request, serviceA.getEndPoint());
    drain(queueA, serviceA);
    EXPECT_EQ(log, (std::vector<std::string>{"server:ping:1/0", "replies:pong:1/1", "general:pong again:2/1"}));
    EXPECT_EQ(serviceA.getPendingCount(), 0u);
    // A's numbers count what A itself sends; the two replies it received didn't move them on.
    EXPECT_EQ(serviceA.send(textMessage("next"), serviceB.getEndPoint(), nullptr)->getMessageId(), 2);
}

TEST_F(ACMessageServiceTest, ReplyFromAnotherEndPointDoesNotReachTheReplyHandler)
{
    NamedMessageHandler replies("replies", log, true);
    NamedMessageHandler general("general", log, true);
    serviceA.addMessageHandler(&general);
    QueueingEventService queueC(thread);
    ACMessageService intruder(&thread, &queueC, std::make_shared<ACMessageEndPoint>(&queueC), &time, 1000);

    const auto request = serviceA.send(textMessage("ping"), serviceB.getEndPoint(), &replies);
    // The replying service is new and numbers from 1 as B does, so its reply carries the same 1/1
    // as the real one. What tells them apart is the end point it comes from.
    intruder.reply(textMessage("forged"), *request, serviceA.getEndPoint());
    drain(queueA, serviceA);
    // The stray reply must not use the request up, or the real answer below would lose its
    // handler.
    EXPECT_EQ(serviceA.getPendingCount(), 1u);
    serviceB.reply(textMessage("pong"), *request, serviceA.getEndPoint());
    drain(queueA, serviceA);
    EXPECT_EQ(log, (std::vector<std::string>{"general:forged:1/1", "replies:pong:1/1"}));
}

// The end point of a context whose event service proxy travels, as the
// contexts' own end points do, and copies of end points read back from an
// archive, as they arrive from other nodes. The dispatcher proxies know the
// node; what is sent to a copy read back goes nowhere.
class TravellingEndPointTest : public ACMessageServiceTest {
protected:
    using TravelProxyFactory =
        zel::events::detail::EventDispatcherProxyFactory<zel::events::detail::RemoteEventDispatcherProxy,
                                                         zel::events::detail::LocalEventDispatcherProxy>;

    // One context: its event service, the proxy in front of it and its end
    // point.
    struct Context {
        // Builds from the inside out: the proxy needs the service and the end point needs the
        // proxy, so the order of the three members matters. The service's events are not processed
        // in this test; what counts is which context an end point stands for.
        explicit Context(TravellingEndPointTest& test)
            : service(&test.thread, &test.office, Singleton<zel::thread::SingletonOsEventPool>::getInstance(),
                      zel::datapoint::SingletonMultiDatapointServer::instance(), &test.registry, &test.group),
              proxy(&service, &test.factory),
              endPoint(std::make_shared<ACMessageEndPoint>(&proxy))
        {
        }

        zel::activecxt::detail::ACEventServiceImpl service;
        zel::activecxt::detail::ACEventServiceProxy proxy;
        std::shared_ptr<IMessageEndPoint> endPoint;
    };

    TravellingEndPointTest()
        : world(remotetest::ProxyWorld::configureForwarding()),
          guid(zel::quornet::service::NetGuidFactory(33).create()),
          factory(guid, 0),
          office(nullptr, ProcessIdent())
    {
        world.nodes.add(guid, zel::quornet::service::ModuleAddress::create(4));
    }

    // Sends an end point through an archive and returns the object built from it. The result is a
    // different object that stands for the same context, so comparing pointers can't tell whether
    // two end points belong together.
    static std::shared_ptr<IMessageEndPoint> readBack(const std::shared_ptr<IMessageEndPoint>& endPoint)
    {
        const std::string data = eventtest::write(
            [&](zel::serialization::IOutputArchive& ar) { zel::messaging::saveShared(ar, endPoint); });
        std::shared_ptr<IMessageEndPoint> copy;
        eventtest::read(data, [&](zel::serialization::IInputArchive& ar) { zel::messaging::loadShared(ar, copy); });
        return copy;
    }

    remotetest::ProxyWorld& world;
    zel::quornet::service::NetGuid guid;
    TravelProxyFactory factory;
    zel::activecxt::detail::WorkerThreadPostOffice office;
    actxtest::RecordingLogGroup group;
    remotetest::RecordingRegistry registry;
};

// A reply comes from the context the request went to whatever object its
// sender is: the context's own end point or a copy read back, either way.
// A copy of another context's end point is someone else.
TEST_F(TravellingEndPointTest, ReplyFromTheSameContextReachesTheReplyHandlerWhateverObjectItsSenderIs)
{
    Context server(*this);
    Context other(*this);
    const std::shared_ptr<IMessageEndPoint> copy = readBack(server.endPoint);
    ASSERT_NE(copy, server.endPoint);
    // One pairing: where the request goes, which end point the reply comes from, and whether the
    // reply handler should get it or the general one.
    struct Case {
        const char* name;
        std::shared_ptr<IMessageEndPoint> destination;
        std::shared_ptr<IMessageEndPoint> sender;
        bool toReplyHandler;
    };
    const std::vector<Case> cases = {
        {"copy answers for the context", server.endPoint, copy, true},
        {"copy of the copy", server.endPoint, readBack(copy), true},
        {"context answers for a copy", copy, server.endPoint, true},
        {"two copies", copy, readBack(server.endPoint), true},
        {"copy of another context", server.endPoint, readBack(other.endPoint), false},
        {"another context itself", copy, other.endPoint, false},
    };
    NamedMessageHandler replies("replies", log, true);
    NamedMessageHandler general("general", log, true);
    serviceA.addMessageHandler(&general);
    for (const Case& test : cases) {
        log.clear();
        const auto request = serviceA.send(textMessage("ping"), test.destination, &replies);
        // Each case has a new replying service, so the reply's own id is 1 each time, while the
        // request ids go on counting from case to case.
        ACMessageService replier(&thread, &queueB, test.sender, &time, 1000);
        replier.reply(textMessage("pong"), *request, serviceA.getEndPoint());
        drain(queueA, serviceA);
        EXPECT_EQ(log, std::vector<std::string>{(test.toReplyHandler ? "replies:pong:1/" : "general:pong:1/") +
                                                std::to_string(request->getMessageId())})
            << test.name;
        EXPECT_EQ(serviceA.getPendingCount(), test.toReplyHandler ? 0u : 1u) << test.name;
        // In the cases where the general handler gets the reply, the request stays pending.
        // Withdrawing the reply handler clears it; otherwise the last case would count two pending
        // requests instead of one.
        serviceA.removeMessageHandler(&replies);
    }
    serviceA.removeMessageHandler(&general);
}

TEST_F(ACMessageServiceTest, UnansweredRequestExpires)
{
    NamedMessageHandler replies("replies", log, true);
    NamedMessageHandler general("general", log, true);
    serviceA.addMessageHandler(&general);
    const auto request = serviceA.send(textMessage("ping"), serviceB.getEndPoint(), &replies);
    time.advance(999);
    serviceA.send(textMessage("other"), serviceB.getEndPoint(), nullptr);
    // After 999 of the 1000 units the request is still waiting. The second message was sent
    // without a reply handler and isn't counted.
    EXPECT_EQ(serviceA.getPendingCount(), 1u);
    time.advance(1);
    // At exactly 1000 the request has lapsed, so the answer is treated like any other message and
    // goes to the general handler. It isn't lost.
    serviceB.reply(textMessage("late"), *request, serviceA.getEndPoint());
    drain(queueA, serviceA);
    EXPECT_EQ(serviceA.getPendingCount(), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"general:late:1/1"}));
}

TEST_F(ACMessageServiceTest, EveryHandlerIsOfferedTheMessageAndNoTakerIsReportedOnce)
{
    NamedMessageHandler first("first", log, true);
    NamedMessageHandler second("second", log, true);
    serviceB.addMessageHandler(&first);
    serviceB.addMessageHandler(&second);
    serviceA.send(textMessage("both"), serviceB.getEndPoint(), nullptr);
    drain(queueB, serviceB);
    // The first handler answers true and the second is called all the same: an answer decides
    // whether the message counts as taken, not who else sees it.
    EXPECT_EQ(log, (std::vector<std::string>{"first:both:1/0", "second:both:1/0"}));
    EXPECT_TRUE(queueA.events.empty());

    serviceB.removeMessageHandler(&first);
    serviceB.removeMessageHandler(&second);
    const auto info = serviceA.send(textMessage("nobody"), serviceB.getEndPoint(), nullptr);
    drain(queueB, serviceB);
    // The report travels back to the sender's queue. A's message service doesn't take it, so it
    // comes out among the other events.
    const auto notHandled = drain(queueA, serviceA);
    ASSERT_EQ(notHandled.size(), 1u);
    // A plain pointer into notHandled, which keeps the event alive for the checks below.
    const auto* event = dynamic_cast<const MessageNotHandledEvent*>(notHandled[0].get());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->getInfo()->getMessageId(), info->getMessageId());
    EXPECT_EQ(event->getReceiver(), serviceB.getEndPoint());
}

// A handler may be known from send alone or from addMessageHandler as well, and in both cases one
// removal must clear it from the pending requests. Its late reply then goes to the general
// handler.
TEST_F(ACMessageServiceTest, RemovedReplyHandlerIsWithdrawnFromItsPendingRequests)
{
    NamedMessageHandler general("general", log, true);
    serviceA.addMessageHandler(&general);
    // Either way it was known to the service, its removal withdraws it.
    for (const bool registered : {false, true}) {
        log.clear();
        auto replies = std::make_unique<NamedMessageHandler>("replies", log, true);
        if (registered) {
            serviceA.addMessageHandler(replies.get());
        }
        const auto request = serviceA.send(textMessage("ping"), serviceB.getEndPoint(), replies.get());
        const auto other = serviceA.send(textMessage("other"), serviceB.getEndPoint(), &general);
        serviceA.removeMessageHandler(replies.get());
        // The handler is really deleted here, so a pointer left behind in a pending request would
        // be called after its object is gone.
        replies.reset();
        // The request that remains is the one whose reply handler is general; the removal must not
        // touch it.
        EXPECT_EQ(serviceA.getPendingCount(), 1u) << registered;
        serviceB.reply(textMessage("pong"), *request, serviceA.getEndPoint());
        serviceB.reply(textMessage("pong other"), *other, serviceA.getEndPoint());
        drain(queueA, serviceA);
        // B numbers its replies as A numbers its requests.
        const std::string requestIds = std::to_string(request->getMessageId()) + "/" +
                                       std::to_string(request->getMessageId());
        // In the first round the requests are 1 and 2 and the replies 1/1 and 2/2; the second
        // round goes on with 3/3 and 4/4, since the services live through both.
        const std::string otherIds = std::to_string(other->getMessageId()) + "/" + std::to_string(other->getMessageId());
        EXPECT_EQ(log, (std::vector<std::string>{"general:pong:" + requestIds, "general:pong other:" + otherIds}))
            << registered;
        EXPECT_EQ(serviceA.getPendingCount(), 0u) << registered;
    }
}

// Removes (and deletes) the handler named, then answers as told.
class RemovingHandler : public IMessageHandler {
public:
    RemovingHandler(ACMessageService& service, std::vector<std::string>& log) : m_service(service), m_log(log) {}
    bool handle(IMessage&, const MessageInfo&, const std::shared_ptr<IMessageEndPoint>&) override
    {
        m_log.push_back("remover");
        // Removal comes before deletion, and both happen while the service is still going through
        // its handlers for this very message. The service must therefore not call the victim from
        // a list it copied earlier.
        m_service.removeMessageHandler(victim.get());
        victim.reset();
        // Declines, so that this handler doesn't make the message count as taken.
        return false;
    }
    std::unique_ptr<NamedMessageHandler> victim;

private:
    ACMessageService& m_service;
    std::vector<std::string>& m_log;
};

// Handlers are offered a message in the order they were added: remover, victim, last. The victim
// would have answered true, so both its missing log entry and the report to the sender show that
// it was left out.
TEST_F(ACMessageServiceTest, HandlerRemovedByAnEarlierOneIsNotOfferedTheMessage)
{
    RemovingHandler remover(serviceB, log);
    remover.victim = std::make_unique<NamedMessageHandler>("victim", log, true);
    NamedMessageHandler last("last", log, false);
    serviceB.addMessageHandler(&remover);
    serviceB.addMessageHandler(remover.victim.get());
    serviceB.addMessageHandler(&last);
    serviceA.send(textMessage("first"), serviceB.getEndPoint(), nullptr);
    drain(queueB, serviceB);
    EXPECT_EQ(log, (std::vector<std::string>{"remover", "last:first:1/0"}));
    // Nobody took it: the sender hears so.
    ASSERT_EQ(drain(queueA, serviceA).size(), 1u);
}

TEST_F(ACMessageServiceTest, ForeignThreadMaySendNothing)
{
    const auto request = serviceA.send(textMessage("ping"), serviceB.getEndPoint(), nullptr);
    // From here on the test counts as a foreign thread. Both send and reply must refuse by
    // exception, before they queue anything.
    thread.current = false;
    EXPECT_THROW(serviceA.send(textMessage("x"), serviceB.getEndPoint(), nullptr),
                 zel::exception::NotSupportedOperationException);
    EXPECT_EQ("ACMessageService(77): ACMessageService::reply only allowed to be invoked from owning thread.",
              failuretest::thrownText<zel::exception::NotSupportedOperationException>(
                  [&] { serviceA.reply(textMessage("x"), *request, serviceB.getEndPoint()); }));
    thread.current = true;
    EXPECT_EQ(queueB.events.size(), 1u);
    // The refused send used up no number: ping had 1, and this message gets 2.
    EXPECT_EQ(serviceA.send(textMessage("y"), serviceB.getEndPoint(), nullptr)->getMessageId(), 2);
}

// Request and reply between two real contexts, each on its own thread.
TEST(ACMessageServiceContextTest, ContextsExchangeRequestAndReply)
{
    actxtest::RecordingLogGroup group;
    auto client = actxtest::makeContext("ActxClient", group);
    auto server = actxtest::makeContext("ActxServer", group);

    class Echo : public IMessageHandler {
    public:
        explicit Echo(IMessageService& service) : m_service(service) {}
        bool handle(IMessage& message, const MessageInfo& info, const std::shared_ptr<IMessageEndPoint>& sender) override
        {
            // Handlers run on the server's thread, which is the one allowed to call reply. The
            // info passed on ties the answer to the request, and sender is the client's end point.
            m_service.reply(textMessage(static_cast<TextMessage&>(message).text + "!"), info, sender);
            return true;
        }

    private:
        IMessageService& m_service;
    } echo(*server->getMessageService());

    class Collect : public IMessageHandler {
    public:
        explicit Collect(zel::thread::IThread& thread) : m_thread(thread) {}
        bool handle(IMessage& message, const MessageInfo&, const std::shared_ptr<IMessageEndPoint>&) override
        {
            // The thread is checked at the moment of the call; a reply delivered on another thread
            // gives "wrong thread" in place of the text and fails the comparison.
            answers.add(m_thread.isCurrentThread() ? static_cast<TextMessage&>(message).text : "wrong thread");
            return true;
        }
        actxtest::Recorder<std::string> answers;

    private:
        zel::thread::IThread& m_thread;
    } collect(*client->getThread());

    server->getMessageService()->addMessageHandler(&echo);
    // Sending is allowed just on the client's own thread, so the test dispatches a number event
    // and lets this handler do the sending there. Other events are declined, as the message
    // carriers pass through the same event service.
    actxtest::FunctionHandler trigger([&](const Event& event) {
        if (dynamic_cast<const actxtest::NumberEvent*>(&event) == nullptr) {
            return false;
        }
        client->getMessageService()->send(textMessage("hello"), server->getMessageService()->getEndPoint(), &collect);
        return true;
    });
    client->getEventService()->addEventHandler(&trigger);
    // The handlers are in place before either loop starts, so the request can't arrive at a server
    // that has nobody to answer it.
    client->start();
    server->start();
    client->getEventService()->dispatch(actxtest::number(1));
    ASSERT_TRUE(collect.answers.waitFor(1));
    // "hello" went to the server, came back with the "!" added by the echo, and was taken on the
    // client's thread.
    EXPECT_EQ(collect.answers.values(), std::vector<std::string>{"hello!"});
    // The test thread belongs to neither context, so a direct call is refused here with a real
    // thread, as it was above with the fake one.
    EXPECT_THROW(client->getMessageService()->send(textMessage("x"), server->getMessageService()->getEndPoint(), nullptr),
                 zel::exception::NotSupportedOperationException);
    // The trigger refers to locals of this test and ends before the client, so it is withdrawn
    // first.
    client->getEventService()->removeEventHandler(&trigger);
}

} // namespace
