// rb::EventToMailTransformer: the rotation motor's make-up and break-out
// progress events of the drill context as mails to other processes of the
// own module:
//
//     EvMakeupProgress   MakeProgressMail (33): receiver 1, receiver 2 with
//                        the send-to-second flag
//     EvBreakInProgress  BreakInProgressMail (34): receiver 1, receiver 2
//                        with the flag, receiver 3
//
// A receiver of -2 is skipped. The mails go out through the context's mail
// service, on the context's thread.
#ifndef IREDESLOGS_EVENTTOMAILTRANSFORMER_H
#define IREDESLOGS_EVENTTOMAILTRANSFORMER_H

#include <cstdint>

#include <boost/mpl/vector.hpp>

#include "QuorSystem/RBSystemEvents.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/IMailService.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/event/MultiEventSubscription.h"

class Message;

namespace rb {

using ProgressEvents = boost::mpl::vector<EvMakeupProgress, EvBreakInProgress>;

class EventToMailTransformer : public zel::events::EventHandler<ProgressEvents> {
public:
    static constexpr std::int32_t kNoReceiver = -2;

    // Null services throw AssertNotNullFailure
    // "EventToMailTransformer::pEventService" or
    // "EventToMailTransformer::m_pMailService".
    EventToMailTransformer(zel::events::IEventService* pEventService, zel::mail::IMailService* pMailService,
                           std::int32_t receiver1, std::int32_t receiver2, std::int32_t receiver3, bool sendToSecond);
    EventToMailTransformer(const EventToMailTransformer&) = delete;
    EventToMailTransformer& operator=(const EventToMailTransformer&) = delete;

    void handle(const EvMakeupProgress& event) override;
    void handle(const EvBreakInProgress& event) override;

private:
    void sendTo(std::int32_t receiver, const Message& message);

    zel::mail::IMailService* m_pMailService;
    std::int32_t m_receiver1;
    std::int32_t m_receiver2;
    std::int32_t m_receiver3;
    bool m_sendToSecond;
    zel::events::MultiEventSubscription<ProgressEvents> m_subscription;
};

} // namespace rb

#endif
