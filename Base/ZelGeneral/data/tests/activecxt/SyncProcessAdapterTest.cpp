#include "ZelGeneral/activecxt/SyncProcessAdapter.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/TypeInfo.h"
#include "ZelGeneral/activecxt/IMailService.h"
#include "ZelGeneral/activecxt/SyncEvents.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/thread/IMailBox.h"
#include "ZelGeneral/thread/ZelWorkerThread.h"
#include "ZelGeneral/timer/ZelTimerMail.h"
#include "activecxt/ContextFixture.h"

namespace {

using namespace actxtest;
using namespace zel::activecxt;

// Records each call; the run-execute step takes one mail, the post-run step
// all that are left.
class RecordingProcessor : public zel::mail::ISyncProcessor {
public:
    void onInitEntry() override { calls.add("initEntry"); }
    void onInitExecute() override { calls.add("initExecute"); }
    void onRunEntry() override { calls.add("runEntry"); }
    void onRunExecute(zel::mail::IMailBox& mailbox) override { calls.add("run" + take(mailbox, 1)); }
    void onPostRunExecute(zel::mail::IMailBox& mailbox) override { calls.add("postRun" + take(mailbox, 100)); }

    Recorder<std::string> calls;

private:
    static std::string take(zel::mail::IMailBox& mailbox, int limit)
    {
        std::string taken;
        ZelMail mail;
        for (int i = 0; i < limit && mailbox.tryReceive(mail); ++i) {
            mail.rewind();
            taken += ":" + std::to_string(mail.getLong());
        }
        return taken;
    }
};

class SyncProcessAdapterTest : public ::testing::Test {
protected:
    SyncProcessAdapterTest() : context(makeContext("ActxSyncAdapter", group)) { context->start(); }

    void phase(const boost::intrusive_ptr<zel::events::Event>& event) { context->getEventService()->dispatch(event); }

    void mail(int value)
    {
        ZelTimerMail message;
        message.setTimerId(static_cast<std::uint32_t>(value));
        ZelMail record;
        message.toMail(record);
        MailServer::instance()->send(
            dynamic_cast<zel::thread::ZelWorkerThread&>(*context->getThread()).getProcessIdent(), record);
    }

    RecordingLogGroup group;
    std::unique_ptr<ActiveContext> context;
};

TEST_F(SyncProcessAdapterTest, MailsWaitForTheRunPhasesInArrivalOrder)
{
    RecordingProcessor processor;
    // Sees each mail event in the same delivery as the adapter.
    Recorder<int> mails;
    FunctionHandler mailCounter([&](const zel::events::Event&) {
        mails.add(1);
        return true;
    });
    context->getMailService()->addMailHandler(&mailCounter);
    {
        zel::mail::SyncProcessAdapter adapter(&processor, context->getEventService());
        settle(*context);
        phase(InitEntryEvent::prototype());
        mail(1);
        mail(2);
        mail(3);
        ASSERT_TRUE(mails.waitFor(3));
        phase(InitExecuteEvent::prototype());
        phase(RunEntryEvent::prototype());
        phase(RunExecuteEvent::prototype());
        phase(PostRunExecuteEvent::prototype());
        ASSERT_TRUE(processor.calls.waitFor(5));
        mail(4);
        settle(*context);
    }
    phase(RunExecuteEvent::prototype());
    settle(*context);
    context->getMailService()->removeMailHandler(&mailCounter);
    settle(*context);
    EXPECT_EQ(processor.calls.values(),
              (std::vector<std::string>{"initEntry", "initExecute", "runEntry", "run:1", "postRun:2:3"}));
}

TEST(SyncProcessAdapterArgumentsTest, NullArgumentsAreRefused)
{
    RecordingProcessor processor;
    EXPECT_THROW(zel::mail::SyncProcessAdapter(nullptr, nullptr), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(zel::mail::SyncProcessAdapter(&processor, nullptr), zel::assert::AssertNotNullFailure);
}

TEST(SyncEventsTest, PhaseEventsAreSharedAndSortedUnderTheirBases)
{
    const zel::util::TypeInfo runEvent(typeid(RunEvent));
    const zel::util::TypeInfo initEvent(typeid(InitEvent));
    const zel::util::TypeInfo syncEvent(typeid(SyncEvent));
    struct Case {
        const zel::events::Event& event;
        bool isRun;
    };
    const Case cases[] = {{*InitEntryEvent::prototype(), false},    {*InitExecuteEvent::prototype(), false},
                          {*RunEntryEvent::prototype(), true},      {*RunExecuteEvent::prototype(), true},
                          {*PostRunExecuteEvent::prototype(), true}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.event.inheritanceDistance(runEvent) >= 0, c.isRun) << c.event.getTypeName();
        EXPECT_EQ(c.event.inheritanceDistance(initEvent) >= 0, !c.isRun) << c.event.getTypeName();
        EXPECT_EQ(c.event.inheritanceDistance(syncEvent), 2) << c.event.getTypeName();
        EXPECT_EQ(c.event.getPriority(), 5);
    }
    EXPECT_EQ(RunExecuteEvent::prototype()->clone().get(), RunExecuteEvent::prototype().get());
}

} // namespace
