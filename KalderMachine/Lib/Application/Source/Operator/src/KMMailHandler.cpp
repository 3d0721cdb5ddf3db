/*
 * Turns key, allocation and popup-answer mails into events on the event service. The constructor
 * registers event creators for the mail ids and then adds the object as a mail handler; from there
 * on handle() receives mail events, selects by message id, decodes the mail into its typed form
 * and dispatches the matching event. The mail service must still exist when the handler is
 * destroyed, because the destructor calls it to remove the handler.
 */
#include "Operator/KMMailHandler.h"

#include <memory>

#include <boost/intrusive_ptr.hpp>

#include "Base/Mail/AllocMail.h"
#include "Base/Mail/CmdButtonMail.h"
#include "Base/Mail/GuiPopupMail.h"
#include "KMEvents/KMExternalMiscEvents.h"
#include "Operator/KMKeyEvents.h"
#include "Operator/KeyMail.h"
#include "ZelGeneral/event/MailEventFactory.h"
#include "ZelGeneral/event/ZelMailEvent.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace km {

namespace {

constexpr std::int32_t kMailHandlerSetupKey = 41;
constexpr std::int32_t kMailHandlerDrillingKey = 42;
constexpr std::int32_t kPopupAnswerWord = 2;
constexpr std::int32_t kPopupValidWord = 6;
constexpr std::int32_t kPopupAnswerGoOn = -2;
constexpr std::int32_t kMailHandlerEventPriority = 2;

// The four mail kinds become mail events of the context; the factory keeps
// the first creator of an id, so a second handler changes nothing.
void registerKeyMailEvents()
{
    zel::mail::SingletonMailEventFactory* factory = zel::mail::SingletonMailEventFactory::instance();
    factory->registerCreator(std::make_shared<zel::mail::ZelMailEvent<KeyMail, KeyMail::kMessageId>::Creator>(
        kMailHandlerEventPriority));
    factory->registerCreator(std::make_shared<zel::mail::ZelMailEvent<AllocMail, AllocMail::kMessageId>::Creator>(
        kMailHandlerEventPriority));
    factory->registerCreator(
        std::make_shared<zel::mail::ZelMailEvent<GuiPopupMail, GuiPopupMail::kMessageId>::Creator>(
            kMailHandlerEventPriority));
    factory->registerCreator(
        std::make_shared<zel::mail::ZelMailEvent<CmdButtonMail, CmdButtonMail::kMessageId>::Creator>(
            kMailHandlerEventPriority));
}

} // namespace

KMMailHandler::KMMailHandler(zel::mail::IMailService* mailService, zel::events::IEventService* eventService)
    : m_pMailService(mailService), m_pEventService(eventService)
{
    registerKeyMailEvents();
    // The creators are in place before the handler is added, so the handled ids already have their
    // mail events when delivery can start.
    m_pMailService->addMailHandler(this);
}

KMMailHandler::~KMMailHandler()
{
    // The service was given this object's address, so it has to be taken out before the object is
    // gone.
    m_pMailService->removeMailHandler(this);
}

void KMMailHandler::handle(const zel::mail::MailEvent& event)
{
    ZelMail mail(event.getMail());
    switch (mail.getMsgId()) {
    case KeyMail::kMessageId: {
        KeyMail key;
        key.fromMail(mail);
        // Just the press of key 41 or 42 becomes a mode event. The release of 41 fails this test
        // and goes out below as an ordinary incoming key with code 41.
        if (key.getKeyCode() == kMailHandlerSetupKey && key.getKeyState() == KeyMail::kPressed) {
            m_pEventService->dispatch(boost::intrusive_ptr<zel::events::Event>(new KMModeSetupKeyEvent()));
        } else if (key.getKeyCode() == kMailHandlerDrillingKey && key.getKeyState() == KeyMail::kPressed) {
            m_pEventService->dispatch(boost::intrusive_ptr<zel::events::Event>(new KMModeDrillingKeyEvent()));
        } else {
            boost::intrusive_ptr<KMIncomingKeyEvent> incoming(new KMIncomingKeyEvent());
            // The code is set on the event as well as inside the mail; the mail also carries the
            // state and the word, which a receiver needs to pass the key on.
            incoming->setKeyCode(key.getKeyCode());
            incoming->setKeyMail(key);
            m_pEventService->dispatch(incoming);
        }
        break;
    }
    case AllocMail::kMessageId: {
        AllocMail alloc;
        alloc.fromMail(mail);
        // Kinds other than 0 are dropped without an event. KeyHandleApp::sendAllocation sends kind
        // 0, so its mails pass.
        if (alloc.getKind() != 0) {
            break;
        }
        if (alloc.getAllocate()) {
            m_pEventService->dispatch(boost::intrusive_ptr<zel::events::Event>(new KMAllocKeyEvent()));
        } else {
            m_pEventService->dispatch(boost::intrusive_ptr<zel::events::Event>(new KMDeallocKeyEvent()));
        }
        break;
    }
    case GuiPopupMail::kMessageId: {
        GuiPopupMail popup;
        popup.fromMail(mail);
        // A popup mail whose valid word is not 1 must do nothing, since the branch below would
        // otherwise read its answer as a shutdown.
        if (popup.getWord(kPopupValidWord) != 1) {
            break;
        }
        // Only -2 resets the idle timer; every other valid answer, 0 included, dispatches the
        // shutdown event.
        if (popup.getWord(kPopupAnswerWord) == kPopupAnswerGoOn) {
            m_pEventService->dispatch(kalder::misc::EvResetQuorIdleTimer::prototype());
        } else {
            m_pEventService->dispatch(kalder::misc::EvShutdownQuorSystem::prototype());
        }
        break;
    }
    case CmdButtonMail::kMessageId: {
        CmdButtonMail button;
        button.fromMail(mail);
        break;
    }
    default:
        break;
    }
}

} // namespace km
