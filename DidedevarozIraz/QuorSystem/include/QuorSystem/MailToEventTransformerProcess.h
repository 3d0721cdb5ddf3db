// MailToEventTransformerProcess: a sync process (group 0, stack 16384, 100
// mails) that turns the hole start and stop mail of another unit into an
// event of the drill context. After each sync cycle (its post-run step) it
// takes every waiting mail:
//
//     32  StartStopLoggingHoleMail (one bool): publishes a new
//         rb::EvHoleIsStartedOrStopped with started = the mail's value
//         through the event service
//     any other id, or a mail 32 without its byte: a failed check with the
//         message id; the mail is dropped
//
// The event service delivers the event on its own context's thread.
#ifndef QUORSYSTEM_MAILTOEVENTTRANSFORMERPROCESS_H
#define QUORSYSTEM_MAILTOEVENTTRANSFORMERPROCESS_H

#include <cstdint>

#include "ZelGeneral/event/IEventPublisher.h"
#include "ZelGeneral/sync/SyncProcess.h"

class ZelMail;

class MailToEventTransformerProcess : public SyncProcess {
public:
    static constexpr std::int32_t kStartStopLoggingHoleMailId = 32;
    static constexpr std::uint32_t kStackSize = 16384;
    static constexpr std::int32_t kMailboxSize = 100;

    // The event service is not owned; null throws AssertNotNullFailure
    // "MailToEventTransformerProcess::m_pEventService".
    MailToEventTransformerProcess(std::int32_t processId, TaskPriority priority,
                                  zel::events::IEventPublisher* eventService, bool startLater = false);

    // Takes every waiting mail without waiting.
    void handleMails();

protected:
    void onSync() override {}
    void onPostRunSync() override { handleMails(); }

private:
    void publishHoleEvent(ZelMail& mail);

    zel::events::IEventPublisher* m_pEventService;
};

#endif
