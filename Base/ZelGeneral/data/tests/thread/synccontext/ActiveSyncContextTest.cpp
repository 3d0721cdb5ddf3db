// A sync context on the real sync group 0. The sync processes of these
// contexts stay in the group to the end of the run, so the tests run after
// those of the sync processes and of the sync worker thread.
#include "ZelGeneral/activecxt/ActiveSyncContext.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/activecxt/ACTimerService.h"
#include "ZelGeneral/activecxt/ActiveContextEvents.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/IMailService.h"
#include "ZelGeneral/activecxt/SyncEvents.h"
#include "ZelGeneral/event/EventMetaData.h"
#include "ZelGeneral/event/SingleMailHandler.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/thread/IThread.h"
#include "activecxt/ContextFixture.h"
#include "thread/SyncTestSupport.h"

namespace {

using namespace actxtest;
using namespace zel::activecxt;
using zel::activecxt::detail::TimerMailEvent;

// The callback name of a phase event, with "!" appended when it is the
// shared instance of its class; empty for any other event.
std::string phaseName(const zel::events::Event& event)
{
    struct Phase {
        const zel::events::Event* instance;
        const char* name;
    };
    const Phase phases[] = {{InitEntryEvent::prototype().get(), "initEntry"},
                            {InitExecuteEvent::prototype().get(), "initExecute"},
                            {RunEntryEvent::prototype().get(), "runEntry"},
                            {RunExecuteEvent::prototype().get(), "runExecute"},
                            {PostRunExecuteEvent::prototype().get(), "postRunExecute"}};
    for (const Phase& phase : phases) {
        if (typeid(event) == typeid(*phase.instance)) {
            return std::string(phase.name) + (&event == phase.instance ? "!" : "");
        }
    }
    return "";
}

// Records on the context's thread, in one sequence, the phase events that
// reach a SyncEvent handler and the timer mails (as "mail"); "?" marks
// anything seen on another thread.
class SyncRecorder {
public:
    explicit SyncRecorder(zel::thread::IThread& thread)
        : phases([this, &thread](const zel::events::Event& event) {
              const SyncEvent* sync = dynamic_cast<const SyncEvent*>(&event);
              if (sync != nullptr) {
                  sequence.add(thread.isCurrentThread() ? phaseName(event) : "?");
              }
              if (dynamic_cast<const ThisActiveContextStartedEvent*>(&event) != nullptr) {
                  startedOnThread.add(thread.isCurrentThread());
              }
              return sync != nullptr;
          }),
          mails(thread, sequence)
    {
    }

    class MailRecorder : public zel::mail::SingleMailHandler<TimerMailEvent> {
    public:
        MailRecorder(zel::thread::IThread& thread, Recorder<std::string>& sequence)
            : m_thread(thread), m_sequence(sequence)
        {
        }
        void handle(const TimerMailEvent&) override { m_sequence.add(m_thread.isCurrentThread() ? "mail" : "?"); }

    private:
        zel::thread::IThread& m_thread;
        Recorder<std::string>& m_sequence;
    };

    Recorder<std::string> sequence;
    Recorder<bool> startedOnThread;
    FunctionHandler phases;
    MailRecorder mails;
};

std::vector<std::string> phasesOnly(std::vector<std::string> sequence)
{
    sequence.erase(std::remove(sequence.begin(), sequence.end(), "mail"), sequence.end());
    return sequence;
}

class ActiveSyncContextTest : public ::testing::Test {
protected:
    ActiveSyncContextTest()
        : sync(synctest::SyncGroup::instance()),
          ident(nextId()),
          context(std::make_unique<ActiveSyncContext>("ActxSyncContext", ident, TaskPriority{20}, &group, false)),
          recorder(*context->getThread())
    {
        context->getEventService()->addEventHandler(&recorder.phases);
        context->getMailService()->addMailHandler(&recorder.mails);
    }

    // Sync processes never end, so each context takes an id of its own.
    static std::int32_t nextId()
    {
        static std::atomic<std::int32_t> next{890};
        return proctest::localId(next++);
    }

    bool pulseUntilPhases(std::size_t count)
    {
        return sync.pulseUntil([&] { return phasesOnly(recorder.sequence.values()).size() >= count; });
    }

    void mailTimer()
    {
        ZelTimerMail message;
        message.setTimerId(7);
        ZelMail mail;
        message.toMail(mail);
        MailServer::instance()->send(ident, mail);
    }

    synctest::SyncGroup& sync;
    const ProcessIdent ident;
    RecordingLogGroup group;
    std::unique_ptr<ActiveSyncContext> context;
    SyncRecorder recorder;
};

TEST_F(ActiveSyncContextTest, EachPhaseDeliversAnEventOfItsOwnOnTheContextThreadInCycleOrder)
{
    EXPECT_EQ(group.names(), (std::vector<std::string>{"ActxSyncContext/ACEventServiceImpl", "ActxSyncContext"}));
    context->start();
    EXPECT_EQ(context->getStateText(), "Started");
    ASSERT_TRUE(pulseUntilPhases(9));
    std::vector<std::string> phases = phasesOnly(recorder.sequence.values());
    phases.resize(9);
    EXPECT_EQ(phases, synctest::runningCycle(9));
    ASSERT_TRUE(recorder.startedOnThread.waitFor(1));
    EXPECT_EQ(recorder.startedOnThread.values(), std::vector<bool>{true});
}

// Keeps, on the context's thread, every phase event that reaches it.
class PhaseKeeper {
public:
    explicit PhaseKeeper(zel::thread::IThread& thread)
        : handler([this, &thread](const zel::events::Event& event) {
              if (dynamic_cast<const SyncEvent*>(&event) == nullptr) {
                  return false;
              }
              using Kept = boost::intrusive_ptr<const zel::events::Event>;
              events.add(thread.isCurrentThread() ? Kept(&event) : Kept());
              return true;
          })
    {
    }

    Recorder<boost::intrusive_ptr<const zel::events::Event>> events;
    FunctionHandler handler;
};

TEST_F(ActiveSyncContextTest, ContextsPulsedTogetherEachGetStampedPhaseEventsAndLeaveTheSharedOnesAlone)
{
    const ProcessIdent otherIdent(nextId());
    auto other = std::make_unique<ActiveSyncContext>("ActxSyncOther", otherIdent, TaskPriority{20}, &group, false);
    PhaseKeeper first(*context->getThread());
    PhaseKeeper second(*other->getThread());
    context->getEventService()->addEventHandler(&first.handler);
    other->getEventService()->addEventHandler(&second.handler);
    context->start();
    other->start();
    ASSERT_TRUE(sync.pulseUntil([&] { return first.events.values().size() >= 6 && second.events.values().size() >= 6; }));
    other.reset();
    context.reset();

    // Every kept event is alive, so an object seen twice was dispatched twice.
    std::vector<const zel::events::Event*> seen;
    for (PhaseKeeper* keeper : {&first, &second}) {
        for (const auto& event : keeper->events.values()) {
            ASSERT_NE(event, nullptr) << "phase event seen on another thread";
            EXPECT_FALSE(event->isSharedInstance()) << phaseName(*event);
            EXPECT_TRUE(event->getMetaData().contains<zel::events::TimeStampEntry>(zel::events::TimeStampKey))
                << phaseName(*event);
            seen.push_back(event.get());
        }
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
    for (const zel::events::Event* shared :
         {static_cast<const zel::events::Event*>(InitEntryEvent::prototype().get()),
          static_cast<const zel::events::Event*>(InitExecuteEvent::prototype().get()),
          static_cast<const zel::events::Event*>(RunEntryEvent::prototype().get()),
          static_cast<const zel::events::Event*>(RunExecuteEvent::prototype().get()),
          static_cast<const zel::events::Event*>(PostRunExecuteEvent::prototype().get())}) {
        EXPECT_EQ(shared->getMetaData().getCount(), 0u) << phaseName(*shared);
    }
}

TEST_F(ActiveSyncContextTest, AMailIsHandledOnTheContextThreadRightAfterThePhaseEventOfItsStep)
{
    context->start();
    ASSERT_TRUE(pulseUntilPhases(4));
    mailTimer();
    const auto mailSeen = [&] {
        const std::vector<std::string> sequence = recorder.sequence.values();
        return std::find(sequence.begin(), sequence.end(), "mail") != sequence.end();
    };
    ASSERT_TRUE(sync.pulseUntil(mailSeen));
    const std::vector<std::string> sequence = recorder.sequence.values();
    const auto mail = std::find(sequence.begin(), sequence.end(), "mail");
    ASSERT_NE(mail, sequence.begin());
    const std::vector<std::string> runPhases = {"runExecute", "postRunExecute"};
    EXPECT_NE(std::find(runPhases.begin(), runPhases.end(), *(mail - 1)), runPhases.end()) << *(mail - 1);
    EXPECT_EQ(std::count(sequence.begin(), sequence.end(), "?"), 0);
}

TEST_F(ActiveSyncContextTest, DestroyingWhileTheGroupPulsesEndsThePhasesAndDropsLaterMails)
{
    context->start();
    ASSERT_TRUE(pulseUntilPhases(5));
    std::atomic<int> roundsAfter{-1};
    std::thread pulser([&] {
        sync.pulseUntil([&] { return roundsAfter.load() >= 0 && roundsAfter.fetch_add(1) >= 6; });
    });
    context.reset();
    const std::size_t seen = recorder.sequence.values().size();
    mailTimer();
    roundsAfter.store(0);
    pulser.join();
    EXPECT_EQ(recorder.sequence.values().size(), seen);
}

// Destroying the context from one of its own phases must neither hang nor
// crash the sync thread, and no later phase may reach the context.
TEST_F(ActiveSyncContextTest, DestroyingTheContextFromItsOwnPhaseIsAFailedCheckAndEndsThePhases)
{
    FailedChecks checks;
    ActiveSyncContext* own = context.release();
    Recorder<bool> destroyed;
    FunctionHandler ender([&](const zel::events::Event& event) {
        if (phaseName(event).rfind("runExecute", 0) != 0 || destroyed.values().size() > 0) {
            return false;
        }
        delete own;
        destroyed.add(true);
        return false;
    });
    own->getEventService()->addEventHandler(&ender);
    own->start();
    ASSERT_TRUE(sync.pulseUntil([&] { return destroyed.values().size() == 1; }));
    const std::size_t seen = recorder.sequence.values().size();
    int rounds = 0;
    sync.pulseUntil([&] { return ++rounds >= 6; });
    EXPECT_EQ(recorder.sequence.values().size(), seen);
    EXPECT_TRUE(checks.contains("Active sync context destroyed on its own thread"));
}

} // namespace
