// What building an active context registers and what its datapoint server
// serves.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/BaseException.h"
#include "ZelGeneral/activecxt/ActiveContext.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/LogDatapointConfig.h"
#include "ZelGeneral/event/EventDispatcherRegistry.h"
#include "ZelGeneral/log/detail/LogDatapoint.h"
#include "ZelGeneral/thread/IThread.h"
#include "activecxt/ContextFixture.h"

namespace {

using namespace actxtest;
using zel::events::detail::EventDispatcherRegistry;

// Lets a test choose the ident and the log group, null included, which makeContext() does not
// offer in this form. The last argument, false, makes a context that does not wait for the
// system's start.
std::unique_ptr<zel::activecxt::ActiveContext> contextOn(const ProcessIdent& ident, zel::datapoint::IGroup* group)
{
    return std::make_unique<zel::activecxt::ActiveContext>("ActxAssembly", ident, TaskPriority{20}, group, false);
}

// Notes on which thread a change is reported, not the value; true means the given one.
class ThreadRecorder : public zel::datapoint::IDatapointSubscriber {
public:
    explicit ThreadRecorder(zel::thread::IThread& thread) : m_thread(thread) {}
    void onDatapointChanged(zel::datapoint::Datapoint&) override { onThread.add(m_thread.isCurrentThread()); }

    Recorder<bool> onThread;

private:
    zel::thread::IThread& m_thread;
};

TEST(ActiveContextAssemblyTest, TheEventServiceIsRegisteredUnderTheThreadsIdentWhileTheContextLives)
{
    RecordingLogGroup group;
    const std::int32_t processId = freshProcessId();
    // Another module in the ident: the worker thread takes the own module.
    const ProcessIdent given(processId, 0, 97);
    const ProcessIdent own(processId);
    auto first = contextOn(given, &group);
    // Looked up without the module 97 that was passed in, which shows that the ident of the thread
    // counts and not the given one.
    EXPECT_EQ(EventDispatcherRegistry::instance()->getDispatcher(own), first->getEventService());

    auto second = contextOn(given, &group);
    EXPECT_EQ(EventDispatcherRegistry::instance()->getDispatcher(own), second->getEventService());
    // The second context has taken over the entry for the ident. The end of the first must leave
    // that entry alone, or events for the living context would find no dispatcher.
    first.reset();
    EXPECT_EQ(EventDispatcherRegistry::instance()->getDispatcher(own), second->getEventService());
    second.reset();
    // With no context left the lookup throws instead of returning null.
    EXPECT_THROW(EventDispatcherRegistry::instance()->getDispatcher(own), zel::exception::BaseException);
}

TEST(ActiveContextAssemblyTest, ALogDatapointComesAsAnEventProxyThatNotifiesOnTheContextThread)
{
    RecordingLogGroup group;
    auto context = makeContext("ActxProxies", group);
    const zel::log::LogDatapointConfig config(ZelString("ActxProxies/Level"));
    zel::datapoint::LongDatapoint& proxy = context->getDatapointServer()->getLongDatapoint(config);
    EXPECT_EQ(&proxy, &context->getDatapointServer()->getLongDatapoint(config));
    // A null cast means that the caller got a proxy and not the log datapoint itself, whose
    // notifications would not be tied to the context's thread.
    EXPECT_EQ(dynamic_cast<zel::log::detail::LogDatapoint<zel::datapoint::LongDatapoint>*>(&proxy), nullptr);

    ThreadRecorder recorder(*context->getThread());
    proxy.subscribe(zel::datapoint::DatapointSubscription(&recorder));
    context->start();
    // Set on the test's thread, yet the subscriber must be called on the context's.
    proxy.set(5);
    ASSERT_TRUE(recorder.onThread.waitFor(1));
    EXPECT_EQ(recorder.onThread.values(), std::vector<bool>{true});
    EXPECT_EQ(proxy.get(), 5);
    // The recorder ends before the context, so it must not stay subscribed.
    proxy.unsubscribe(&recorder);
}

TEST(ActiveContextAssemblyTest, ANullEventLogGroupIsRefused)
{
    RecordingLogGroup group;
    try {
        // The constructor throws, so no context comes into being; FAIL() is reached only if null
        // was accepted.
        contextOn(ProcessIdent(freshProcessId()), nullptr);
        FAIL() << "no exception";
    } catch (const zel::assert::AssertNotNullFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find("'pEventLogGroup' must not be null."), std::string::npos)
            << failure.what();
    }
}

} // namespace
