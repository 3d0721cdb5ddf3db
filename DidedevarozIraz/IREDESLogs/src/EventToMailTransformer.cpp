/*
 * Turns progress events from the event service into mails. The constructor registers the object as
 * a handler and subscribes it; from then on each handled event becomes one mail, which goes to the
 * first receiver and, if the flag is set, to the second. Break-out mails go to the third receiver
 * as well.
 */
#include "IREDESLogs/EventToMailTransformer.h"

#include "IREDESLogs/MWDMails.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/mail/ProcessIdent.h"

namespace rb {

EventToMailTransformer::EventToMailTransformer(zel::events::IEventService* pEventService,
                                               zel::mail::IMailService* pMailService, std::int32_t receiver1,
                                               std::int32_t receiver2, std::int32_t receiver3, bool sendToSecond)
    : m_pMailService(pMailService),
      m_receiver1(receiver1),
      m_receiver2(receiver2),
      m_receiver3(receiver3),
      m_sendToSecond(sendToSecond)
{
    // Both checks come before the registration, so a null service leaves no handler behind on the
    // event service.
    zel::assert::assertNotNull(pEventService, "EventToMailTransformer::pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pMailService, "EventToMailTransformer::m_pMailService", __FILE__, __LINE__);
    pEventService->addEventHandler(this);
    pEventService->subscribe(&m_subscription);
}

void EventToMailTransformer::sendTo(std::int32_t receiver, const Message& message)
{
    // kNoReceiver marks an unused receiver; its mail is dropped without a report.
    if (receiver != kNoReceiver) {
        m_pMailService->send(ProcessIdent(receiver), message);
    }
}

void EventToMailTransformer::handle(const EvMakeupProgress& event)
{
    const MakeProgressMail mail(event.getProgress());
    sendTo(m_receiver1, mail);
    if (m_sendToSecond) {
        sendTo(m_receiver2, mail);
    }
}

void EventToMailTransformer::handle(const EvBreakInProgress& event)
{
    const BreakInProgressMail mail(event.isInProgress());
    sendTo(m_receiver1, mail);
    if (m_sendToSecond) {
        sendTo(m_receiver2, mail);
    }
    sendTo(m_receiver3, mail);
}

} // namespace rb
