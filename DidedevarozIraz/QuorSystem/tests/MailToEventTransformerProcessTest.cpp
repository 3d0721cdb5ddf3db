// The mail-to-event transformer as a real sync process: hole mails into
// its mailbox, the events published into an event service.
#include "QuorSystem/MailToEventTransformerProcess.h"

#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"

#include "DrillTest/QuietShell.h"
#include "ZelBasic/IModuleInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "QuorSystem/RBSystemEvents.h"
#include "ZelBasicTest/FailedChecks.h"
#include "RigCommonTest/RecordingEventService.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ProcessMap.h"

namespace {

// The payload is a single bool, true for a started hole and false for a stopped one. It must be
// put after the id in the form the transformer reads it.
ZelMail holeMail(bool started)
{
    ZelMail mail;
    mail.setMessageId(MailToEventTransformerProcess::kStartStopLoggingHoleMailId);
    mail.putBool(started);
    return mail;
}

} // namespace

TEST(MailToEventTransformerProcessTest, TurnsHoleMailsIntoHoleEvents)
{
    rb::test::startQuietShell("QuorSystemTest");
    rigc::test::RecordingEventService events;
    // Processes live to the end of the program.
    // A process of the own module type, so that the mail server delivers
    // to it.
    ProcessMap::instance()->add(
        ProcessMapEntry(55, ModuleInfoProvider::instance()->getModuleInfo()->getModuleType(), "Transformer"));
    auto* process = new MailToEventTransformerProcess(55, TaskPriority::kMailToEventTransformerProcess, &events, true);

    FailedChecks checks;
    ZelMail stop = holeMail(false);
    MailServer::instance()->send(process->getProcessIdent(), stop);
    ZelMail start = holeMail(true);
    MailServer::instance()->send(process->getProcessIdent(), start);
    // Two mails that must not become events: this one has a foreign id but a payload, the next has
    // the right id but no bool to read.
    ZelMail other;
    other.setMessageId(33);
    other.putLong(3);
    MailServer::instance()->send(process->getProcessIdent(), other);
    ZelMail empty;
    empty.setMessageId(MailToEventTransformerProcess::kStartStopLoggingHoleMailId);
    MailServer::instance()->send(process->getProcessIdent(), empty);
    // Drops whatever failed during set-up and sending, so that the counts below come from
    // handleMails() alone.
    checks.clear();

    process->handleMails();
    const auto published = events.published();
    // Stops the test here on a wrong count, because the next lines index both entries. The stop
    // was sent first, so the order of the mails is checked as well.
    ASSERT_EQ(2u, published.size());
    EXPECT_FALSE(dynamic_cast<const rb::EvHoleIsStartedOrStopped&>(*published[0]).isStarted());
    EXPECT_TRUE(dynamic_cast<const rb::EvHoleIsStartedOrStopped&>(*published[1]).isStarted());
    EXPECT_EQ(1u, checks.count("MailToEventTransformerProcess.cpp(33)"));
    EXPECT_EQ(1u, checks.count("MailToEventTransformerProcess.cpp(32)"));
    // The transformer hands its events over by publishing and never dispatches them itself.
    EXPECT_TRUE(events.dispatched().empty());
}

TEST(MailToEventTransformerProcessTest, RefusesANullEventService)
{
    try {
        MailToEventTransformerProcess process(56, TaskPriority::kMailToEventTransformerProcess, nullptr, true);
        // Reached only if the constructor accepts the null pointer. The expected way out is the
        // exception, which carries the name of the member that was checked.
        FAIL();
    } catch (const zel::assert::AssertNotNullFailure& failure) {
        EXPECT_EQ("MailToEventTransformerProcess::m_pEventService", failure.getVariableName());
    }
}
