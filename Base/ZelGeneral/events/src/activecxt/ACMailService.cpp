#include "ZelGeneral/activecxt/ACMailService.h"

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/InvocationMessage.h"
#include "ZelGeneral/event/MailEventFactory.h"
#include "ZelGeneral/mail/IPostOffice.h"
#include "ZelGeneral/thread/IThread.h"

namespace zel {
namespace activecxt {
namespace detail {

ACMailService::ACMailService(zel::events::IEventService* pEventService, zel::mail::IPostOffice* pPostOffice,
                             zel::mail::IMailEventFactory* pMailEventFactory, zel::memory::IMemoryPool* eventPool)
    : m_eventService(pEventService),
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
    while (!m_filters.empty()) {
        m_eventService->removeEventHandler(m_filters.back().get());
        m_filters.pop_back();
    }
    m_eventService->removeEventHandler(this);
}

void ACMailService::send(const Message& message)
{
    m_postOffice->send(message);
}

void ACMailService::send(const ProcessIdent& receiver, const Message& message)
{
    m_postOffice->send(receiver, message);
}

bool ACMailService::sendTimeout(const Message& message, std::uint32_t milliseconds)
{
    return m_postOffice->sendTimeout(message, milliseconds);
}

bool ACMailService::sendTimeout(const ProcessIdent& receiver, const Message& message, std::uint32_t milliseconds)
{
    return m_postOffice->sendTimeout(receiver, message, milliseconds);
}

void ACMailService::sendUrgent(const Message& message)
{
    m_postOffice->sendUrgent(message);
}

void ACMailService::sendUrgent(const ProcessIdent& receiver, const Message& message)
{
    m_postOffice->sendUrgent(receiver, message);
}

bool ACMailService::sendUrgentTimeout(const Message& message, std::uint32_t milliseconds)
{
    return m_postOffice->sendUrgentTimeout(message, milliseconds);
}

bool ACMailService::sendUrgentTimeout(const ProcessIdent& receiver, const Message& message,
                                      std::uint32_t milliseconds)
{
    return m_postOffice->sendUrgentTimeout(receiver, message, milliseconds);
}

bool ACMailService::trySend(const Message& message)
{
    return m_postOffice->trySend(message);
}

bool ACMailService::trySend(const ProcessIdent& receiver, const Message& message)
{
    return m_postOffice->trySend(receiver, message);
}

bool ACMailService::trySendUrgent(const Message& message)
{
    return m_postOffice->trySendUrgent(message);
}

bool ACMailService::trySendUrgent(const ProcessIdent& receiver, const Message& message)
{
    return m_postOffice->trySendUrgent(receiver, message);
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
    m_filters.push_back(std::make_shared<MailHandlerFilter>(event.getHandler()));
    m_eventService->addEventHandler(m_filters.back().get());
}

void ACMailService::handle(const RemoveMailHandlerEvent& event)
{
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
    if (m_mail.getMsgId() == InvocationMessage::kMessageId) {
        return;
    }
    boost::intrusive_ptr<zel::mail::MailEvent> event = m_mailEventFactory->create(m_mail, m_eventPool);
    m_eventService->dispatch(event);
}

int ACMailService::processMails()
{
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

int ACMailService::discardMails()
{
    m_postOffice->receive(m_mail);
    int count = 1;
    while (m_postOffice->tryReceive(m_mail)) {
        ++count;
    }
    return count;
}

} // namespace detail
} // namespace activecxt
} // namespace zel
