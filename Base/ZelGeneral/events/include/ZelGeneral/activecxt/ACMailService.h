// zel::activecxt::detail::ACMailService: the mail service of an active
// context, the bridge from the mails of the context's mailbox to events.
// The run loop lets it take the mails (processMails); each mail becomes a
// mail event (the mail event factory) that is dispatched to the context's
// event service and reaches the mail handlers, each behind an
// EventHandlerFilter that lets only mail events through. Sending is
// forwarded to the context's post office. Wake-up mails
// (message id 1000000) are taken and dropped. Handlers are added and
// removed on the context's thread by events (priority 3); a removal on the
// service's own thread (IEventService::isOwnThread: after the context has
// stopped, the thread that took it over) is done at once.
#ifndef ZELGENERAL_ACTIVECXT_ACMAILSERVICE_H
#define ZELGENERAL_ACTIVECXT_ACMAILSERVICE_H

#include <memory>
#include <vector>

#include <boost/mpl/vector.hpp>

#include "ZelBasic/IMemoryPool.h"
#include "ZelGeneral/activecxt/EventHandlerFilter.h"
#include "ZelGeneral/activecxt/IMailHandler.h"
#include "ZelGeneral/activecxt/IMailService.h"
#include "ZelGeneral/activecxt/MailHandlerEvents.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/event/MailEvent.h"
#include "ZelGeneral/mail/ForwardingSends.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace zel {
namespace events {
class IEventService;
}
namespace mail {
class IMailEventFactory;
class IPostOffice;
} // namespace mail
namespace activecxt::detail {

class ACMailService : public zel::mail::ForwardingSends<zel::mail::IMailService>,
                      public zel::events::EventHandler<boost::mpl::vector<AddMailHandlerEvent, RemoveMailHandlerEvent>> {
public:
    using MailHandlerFilter = zel::events::EventHandlerFilter<zel::mail::IMailHandler, zel::mail::MailEvent>;

    // None is owned; the pool may be null (the factory's default). A null
    // service, office or factory throws AssertNotNullFailure naming it.
    ACMailService(zel::events::IEventService* pEventService, zel::mail::IPostOffice* pPostOffice,
                  zel::mail::IMailEventFactory* pMailEventFactory, zel::memory::IMemoryPool* eventPool);
    ~ACMailService() override;
    ACMailService(const ACMailService&) = delete;
    ACMailService& operator=(const ACMailService&) = delete;

    void addMailHandler(zel::mail::IMailHandler* h) override;
    void removeMailHandler(zel::mail::IMailHandler* h) noexcept override;

    // Waits for one mail, then takes every mail already waiting; returns
    // the number taken. A mail without event creator throws
    // NotSupportedMailTypeException; the mails behind it stay waiting.
    int processMails();
    // Takes the waiting mails without waiting; 0 when there were none.
    int processWaitingMails();
    // Waits for one mail, then drops it and every mail waiting.
    int discardMails();

    using EventHandler::handle;
    void handle(const AddMailHandlerEvent& event) override;
    void handle(const RemoveMailHandlerEvent& event) override;

private:
    void handleMail();

    zel::events::IEventService* m_eventService;
    zel::mail::IPostOffice* m_postOffice;
    zel::mail::IMailEventFactory* m_mailEventFactory;
    zel::memory::IMemoryPool* m_eventPool;
    std::vector<std::shared_ptr<MailHandlerFilter>> m_filters;
    ZelMail m_mail;
};

} // namespace activecxt::detail
} // namespace zel

#endif
