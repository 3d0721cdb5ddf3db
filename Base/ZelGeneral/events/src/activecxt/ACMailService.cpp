/*
 * Turns the mails of a context's post office into events and dispatches them to its event service.
 * Every mail is received into the single member m_mail, turned into an event by the factory and
 * dispatched; mail handlers are reached through filters registered as event handlers. Adding or
 * removing a mail handler is an event as well, which comes back to this object's own handle
 * methods; only a removal on the context's own thread skips the queue.
 */
#include "ZelGeneral/activecxt/ACMailService.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/InvocationMessage.h"
#include "ZelGeneral/event/MailEventFactory.h"
#include "ZelGeneral/mail/IPostOffice.h"
#include "ZelGeneral/thread/IThread.h"

namespace zel::activecxt::detail {

ACMailService::ACMailService(zel::events::IEventService* pEventService, zel::mail::IPostOffice* pPostOffice,
                             zel::mail::IMailEventFactory* pMailEventFactory, zel::memory::IMemoryPool* eventPool)
    : ForwardingSends(pPostOffice),
      m_eventService(pEventService),
      m_postOffice(pPostOffice),
      m_mailEventFactory(pMailEventFactory),
      m_eventPool(eventPool),
      m_filters(),
      m_mail()
{
    m_filters.reserve(5);
    zel::assert::assertNotNull(pEventService, "pEventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(pPostOffice, "pPostOffice", __FILE__, __LINE__);
    zel::assert::assertNotNull(pMailEventFactory, "pMailEventFactory", __FILE__, __LINE__);
    m_eventService->addEventHandler(this);
}

ACMailService::~ACMailService()
{
    // The event service holds plain pointers to the filters, so each one is unregistered before
    // pop_back can free it.
    while (!m_filters.empty()) {
        m_eventService->removeEventHandler(m_filters.back().get());
        m_filters.pop_back();
    }
    m_eventService->removeEventHandler(this);
}

void ACMailService::addMailHandler(zel::mail::IMailHandler* h)
{
    zel::assert::assertNotNull(h, "h", __FILE__, __LINE__);
    m_eventService->dispatch(boost::intrusive_ptr<zel::events::Event>(new (m_eventPool) AddMailHandlerEvent(h)));
}

void ACMailService::removeMailHandler(zel::mail::IMailHandler* h) noexcept
{
    // Once the context has stopped, its owner removes at once: a queued
    // removal would never be handled, and the filter would keep the handler.
    if (m_eventService->isOwnThread()) {
        handle(RemoveMailHandlerEvent(h));
        return;
    }
    m_eventService->dispatch(boost::intrusive_ptr<zel::events::Event>(new (m_eventPool) RemoveMailHandlerEvent(h)));
}

void ACMailService::handle(const AddMailHandlerEvent& event)
{
    // The filters are held by shared_ptr so that the address registered on the next line stays the
    // same when the vector grows or closes a gap.
    m_filters.push_back(std::make_shared<MailHandlerFilter>(event.getHandler()));
    m_eventService->addEventHandler(m_filters.back().get());
}

void ACMailService::handle(const RemoveMailHandlerEvent& event)
{
    // Only the first match goes: a handler added twice needs two removals, and an unknown one is
    // ignored.
    for (auto it = m_filters.begin(); it != m_filters.end(); ++it) {
        if ((*it)->getTarget() == event.getHandler()) {
            m_eventService->removeEventHandler(it->get());
            m_filters.erase(it);
            return;
        }
    }
}

void ACMailService::handleMail()
{
    // An invocation message becomes no event, but the callers still count it.
    if (m_mail.getMsgId() == InvocationMessage::kMessageId) {
        return;
    }
    boost::intrusive_ptr<zel::mail::MailEvent> event = m_mailEventFactory->create(m_mail, m_eventPool);
    m_eventService->dispatch(event);
}

int ACMailService::processMails()
{
    // Blocks until the first mail arrives, then drains what is waiting without blocking. With two
    // more mails waiting the result is 1 + 2 = 3; it is never below 1.
    m_postOffice->receive(m_mail);
    handleMail();
    return 1 + processWaitingMails();
}

int ACMailService::processWaitingMails()
{
    int count = 0;
    while (m_postOffice->tryReceive(m_mail)) {
        ++count;
        handleMail();
    }
    return count;
}

// Blocks and counts like processMails, but makes no events, so no handler sees these mails.
int ACMailService::discardMails()
{
    m_postOffice->receive(m_mail);
    int count = 1;
    while (m_postOffice->tryReceive(m_mail)) {
        ++count;
    }
    return count;
}

} // namespace zel::activecxt::detail
