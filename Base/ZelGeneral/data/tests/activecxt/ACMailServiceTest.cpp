/*
 * Checks that mails sent to a context's process reach its mail handlers as events on the context's
 * own thread, and how adding and removing handlers behaves. Most tests run a real context: they
 * change the handlers from the test thread, call settle so that the change has taken effect, and
 * then send timer mails whose ids tell them apart. Recorders carry the results back to the waiting
 * test thread. The last test has no running loop; it takes the service over and calls
 * processEvents itself.
 */
#include "ZelGeneral/activecxt/ACMailService.h"

#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Hw/OsEventPool.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Singleton.h"
#include "ZelGeneral/activecxt/ACEventServiceImpl.h"
#include "ZelGeneral/activecxt/ACEventServiceProxy.h"
#include "ZelGeneral/activecxt/ACTimerService.h"
#include "ZelGeneral/activecxt/IMailService.h"
#include "ZelGeneral/activecxt/MailHandlerEvents.h"
#include "ZelGeneral/datapoint/MultiDatapointServer.h"
#include "ZelGeneral/event/MailEventFactory.h"
#include "ZelGeneral/event/SingleMailHandler.h"
#include "ZelGeneral/event/SystemEventDispatcherProxyFactory.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/thread/IThread.h"
#include "ZelGeneral/thread/WorkerThreadPostOffice.h"
#include "ZelGeneral/thread/ZelWorkerThread.h"
#include "activecxt/ContextFixture.h"
#include "thread/FakeThread.h"

namespace {

using namespace actxtest;
using zel::activecxt::detail::TimerMailEvent;

class TimerMailRecorder : public zel::mail::SingleMailHandler<TimerMailEvent> {
public:
    explicit TimerMailRecorder(zel::thread::IThread& thread) : m_thread(thread) {}
    void handle(const TimerMailEvent& event) override
    {
        // A mail handled on the wrong thread is recorded as -1 and not dropped, so it spoils the
        // expected list: the mail 7 gives 7 on the context's thread and -1 on another.
        ids.add(m_thread.isCurrentThread() ? static_cast<int>(event.getMessage().getTimerId()) : -1);
    }
    Recorder<int> ids;

private:
    zel::thread::IThread& m_thread;
};

// Keeps the last mail event it was offered.
class KeepingHandler : public zel::mail::SingleMailHandler<TimerMailEvent> {
public:
    void handle(const TimerMailEvent& event) override
    {
        // The event arrives as a plain reference; taking a counted pointer to it keeps it alive
        // after the call has returned.
        kept = boost::intrusive_ptr<const zel::events::Event>(&event);
        // This comes after kept is set, because it ends the test's wait and the test then looks at
        // kept.
        offered.add(1);
    }
    boost::intrusive_ptr<const zel::events::Event> kept;
    Recorder<int> offered;
};

class ACMailServiceTest : public ::testing::Test {
protected:
    ACMailServiceTest() : context(makeContext("ActxMailContext", group)) { context->start(); }

    // Packs the id into a timer mail and sends it to the process ident of the context's thread,
    // the way a mail from elsewhere would come. It may be called from another thread, as the
    // sender in the first test does.
    void mailTimerId(int id)
    {
        ZelTimerMail message;
        message.setTimerId(static_cast<std::uint32_t>(id));
        ZelMail mail;
        message.toMail(mail);
        const ProcessIdent receiver =
            dynamic_cast<zel::thread::ZelWorkerThread&>(*context->getThread()).getProcessIdent();
        MailServer::instance()->send(receiver, mail);
    }

    RecordingLogGroup group;
    // Declared after group, so the context ends first and its log group is still there while it
    // does.
    std::unique_ptr<zel::activecxt::ActiveContext> context;
};

TEST_F(ACMailServiceTest, MailsReachTheHandlersOnTheContextThreadInOrder)
{
    TimerMailRecorder recorder(*context->getThread());
    context->getMailService()->addMailHandler(&recorder);
    // Without this wait the first mails could arrive before the handler is in place.
    settle(*context);
    std::thread sender([&] {
        for (int id = 1; id <= 5; ++id) {
            mailTimerId(id);
        }
    });
    sender.join();
    ASSERT_TRUE(recorder.ids.waitFor(5));
    EXPECT_EQ(recorder.ids.values(), (std::vector<int>{1, 2, 3, 4, 5}));
    context->getMailService()->removeMailHandler(&recorder);
    // The recorder is a local and goes before the context does, so the removal must be complete
    // before the test returns.
    settle(*context);
}

TEST_F(ACMailServiceTest, MailEventKeptBeyondItsContextIsReleasedSafely)
{
    KeepingHandler keeper;
    context->getMailService()->addMailHandler(&keeper);
    settle(*context);
    mailTimerId(9);
    ASSERT_TRUE(keeper.offered.waitFor(1));
    context->getMailService()->removeMailHandler(&keeper);
    settle(*context);
    context.reset();
    ASSERT_TRUE(keeper.kept);
    // The last step is the point of the test: the event is released when its context is long gone.
    // No value is compared; the release just has to work.
    keeper.kept.reset();
}

TEST_F(ACMailServiceTest, HandlerAddedTwiceIsOfferedEachMailTwiceUntilOneRemoval)
{
    TimerMailRecorder recorder(*context->getThread());
    context->getMailService()->addMailHandler(&recorder);
    context->getMailService()->addMailHandler(&recorder);
    settle(*context);
    mailTimerId(7);
    ASSERT_TRUE(recorder.ids.waitFor(2));
    context->getMailService()->removeMailHandler(&recorder);
    settle(*context);
    mailTimerId(8);
    ASSERT_TRUE(recorder.ids.waitFor(3));
    // Gives a surplus second 8 the time to arrive; waitFor(3) alone would be content with the
    // first one.
    settle(*context);
    EXPECT_EQ(recorder.ids.values(), (std::vector<int>{7, 7, 8}));
    // Two additions need two removals; the one above took away just one of them.
    context->getMailService()->removeMailHandler(&recorder);
    settle(*context);
}

TEST_F(ACMailServiceTest, NonMailEventsNeverReachMailHandlers)
{
    Recorder<int> calls;
    // Accepts whatever it is offered and doesn't look at the type, unlike a SingleMailHandler. So
    // if calls stays empty, it was the service that held the number event back.
    class AnyEventMailHandler : public zel::events::IEventHandler {
    public:
        explicit AnyEventMailHandler(Recorder<int>& calls) : m_calls(calls) {}
        bool handle(const zel::events::Event&) override
        {
            m_calls.add(1);
            return true;
        }

    private:
        Recorder<int>& m_calls;
    } handler(calls);
    context->getMailService()->addMailHandler(&handler);
    settle(*context);
    context->getEventService()->dispatch(number(1));
    settle(*context);
    EXPECT_TRUE(calls.values().empty());
    context->getMailService()->removeMailHandler(&handler);
    settle(*context);
}

TEST_F(ACMailServiceTest, NullMailHandlerIsRefused)
{
    EXPECT_THROW(context->getMailService()->addMailHandler(nullptr), zel::assert::AssertNotNullFailure);
}

// The services of a context whose loop has stopped for good, taken over by
// the test thread as the context's end does before its services go.
TEST(ACMailServiceStoppedContextTest, RemovalByTheThreadThatTookOverIsDoneAtOnce)
{
    using namespace zel::activecxt::detail;
    // A context thread that never runs: the test thread is never it.
    threadtest::FakeThread thread("ActxStopped");
    WorkerThreadPostOffice office(nullptr, ProcessIdent());
    RecordingLogGroup group;
    ACEventServiceImpl events(&thread, &office, Singleton<zel::thread::SingletonOsEventPool>::getInstance(),
                              zel::datapoint::SingletonMultiDatapointServer::instance(), nullptr, &group);
    events.takeOverFromStoppedThread();
    ACEventServiceProxy proxy(&events, zel::events::detail::SystemEventDispatcherProxyFactory::instance());
    EXPECT_TRUE(proxy.isOwnThread());
    ACMailService mails(&proxy, &office, zel::mail::SingletonMailEventFactory::instance(), nullptr);
    TimerMailRecorder recorder(thread);
    mails.addMailHandler(&recorder);
    // Lets the addition take effect, so that the empty list at the end is owed to the removal
    // alone.
    events.processEvents();

    // A mail already queued, and served before any request: a removal
    // queued behind it would let it reach the handler.
    ZelTimerMail message;
    message.setTimerId(9);
    ZelMail mail;
    message.toMail(mail);
    proxy.dispatch(boost::intrusive_ptr<zel::events::Event>(new TimerMailEvent(kServiceAdministrationPriority + 1, mail)));
    mails.removeMailHandler(&recorder);
    events.processEvents();
    // The fake thread is not the current one, so a mail that got through would be recorded as -1;
    // an entry of either kind fails the check.
    EXPECT_TRUE(recorder.ids.values().empty());
}

} // namespace
