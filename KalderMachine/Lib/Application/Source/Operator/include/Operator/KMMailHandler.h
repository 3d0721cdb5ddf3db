// km::KMMailHandler: the mail handler of the drill context. It turns the
// mails that reach the context into key and allocation events on the
// context's event service:
//
//     mail                      event dispatched
//     KeyMail 41 pressed        KMModeSetupKeyEvent
//     KeyMail 42 pressed        KMModeDrillingKeyEvent
//     any other KeyMail         KMIncomingKeyEvent (code and mail copied)
//     AllocMail kind 0          KMAllocKeyEvent / KMDeallocKeyEvent by its
//                               allocate flag; other kinds are dropped
//     GuiPopupMail word 6 = 1   word 2 = -2: EvResetQuorIdleTimer, else
//                               EvShutdownQuorSystem; otherwise nothing
//     CmdButtonMail, others     nothing
//
// A payload shorter than its mail reads 0 for the missing items (the mail
// reader reports it); the handler acts on those values.
#ifndef OPERATOR_KMMAILHANDLER_H
#define OPERATOR_KMMAILHANDLER_H

#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/IMailService.h"
#include "ZelGeneral/event/MailEvent.h"
#include "ZelGeneral/event/SingleMailHandler.h"

namespace km {

class KMMailHandler : public zel::mail::SingleMailHandler<zel::mail::MailEvent> {
public:
    // Registers itself with the mail service, and the four mail kinds with
    // the program's mail event factory; nothing is owned.
    KMMailHandler(zel::mail::IMailService* mailService, zel::events::IEventService* eventService);
    ~KMMailHandler() override;
    KMMailHandler(const KMMailHandler&) = delete;
    KMMailHandler& operator=(const KMMailHandler&) = delete;

    using SingleMailHandler::handle;
    void handle(const zel::mail::MailEvent& event) override;

private:
    zel::mail::IMailService* m_pMailService;
    zel::events::IEventService* m_pEventService;
};

} // namespace km

#endif
