// InvocationMessageFilter: a post office over a worker thread's office that
// lets at most one wake-up mail (message id 1000000) of an active context
// wait in the thread's mailbox, however many threads wake it.
//
// Every operation passes through to the inner office, with two exceptions:
// - trySendUrgent of a wake-up message to the own process is passed on only
//   when none is pending; otherwise it answers true and sends nothing. A
//   wake-up that the inner office refuses does not hold back later ones.
// - after each receive operation, a wake-up mail in the buffer clears the
//   pending flag.
// Any thread may send through the filter while the owner thread receives.
#ifndef ZELGENERAL_ACTIVECXT_INVOCATIONMESSAGEFILTER_H
#define ZELGENERAL_ACTIVECXT_INVOCATIONMESSAGEFILTER_H

#include <atomic>
#include <cstdint>

#include "ZelGeneral/mail/ForwardingSends.h"
#include "ZelGeneral/mail/IPostOffice.h"

namespace zel::activecxt::detail {

class InvocationMessageFilter : public zel::mail::ForwardingSends<zel::mail::IPostOffice> {
public:
    // The inner office is not owned and outlives the filter.
    explicit InvocationMessageFilter(zel::mail::IPostOffice& inner);

    using ForwardingSends::trySendUrgent;
    bool trySendUrgent(const Message& message) override;

    void receive(ZelMail& mail) override;
    bool receiveTimeout(ZelMail& mail, std::uint32_t milliseconds) override;
    bool tryReceive(ZelMail& mail) override;

private:
    void afterReceive(const ZelMail& mail);

    zel::mail::IPostOffice* m_inner;
    std::atomic<std::int32_t> m_pending;
};

} // namespace zel::activecxt::detail

#endif
