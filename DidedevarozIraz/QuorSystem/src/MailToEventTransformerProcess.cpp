/*
 * Turns mails into published events. The process empties its mailbox, and a start/stop logging
 * hole mail with at least one payload byte becomes an EvHoleIsStartedOrStopped event carrying the
 * flag it holds. Any other mail, and that one with an empty payload, is reported by its id and
 * dropped.
 */
#include "QuorSystem/MailToEventTransformerProcess.h"

#include "QuorSystem/RBSystemEvents.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/mail/ZelMail.h"

MailToEventTransformerProcess::MailToEventTransformerProcess(std::int32_t processId, TaskPriority priority,
                                                             zel::events::IEventPublisher* eventService,
                                                             bool startLater)
    : SyncProcess(processId, ProcessSetup{priority, StackSize{kStackSize}, MailboxSize{kMailboxSize}},
                  "MailToEventTransformerProcess", 0, startLater),
      m_pEventService(eventService)
{
    zel::assert::assertNotNull(m_pEventService, "MailToEventTransformerProcess::m_pEventService", __FILE__,
                               __LINE__);
}

void MailToEventTransformerProcess::handleMails()
{
    ZelMail mail;
    while (tryReceive(mail)) {
        if (mail.getMsgId() == kStartStopLoggingHoleMailId && mail.getPayloadSize() >= 1) {
            publishHoleEvent(mail);
        } else {
            DebugInfo::reportAssertValue(__FILE__, __LINE__, mail.getMsgId());
        }
    }
}

void MailToEventTransformerProcess::publishHoleEvent(ZelMail& mail)
{
    // Puts reading back to the front of the payload, so the flag is found whatever was read
    // before.
    mail.rewind();
    const bool started = mail.getBool();
    // The reference count of the intrusive pointer ends the event's life, so nothing here deletes
    // it.
    m_pEventService->publish(boost::intrusive_ptr<zel::events::Event>(new rb::EvHoleIsStartedOrStopped(started)));
}
