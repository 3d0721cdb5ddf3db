/*
 * Lets at most one invocation message wait in the inner post office. trySendUrgent sets m_pending
 * and drops further invocation messages while it is set; the receive methods clear it once such a
 * message has been taken out.
 */
#include "ZelGeneral/activecxt/InvocationMessageFilter.h"

#include "ZelGeneral/activecxt/InvocationMessage.h"
#include "ZelGeneral/mail/Message.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace zel::activecxt::detail {

InvocationMessageFilter::InvocationMessageFilter(zel::mail::IPostOffice& inner)
    : ForwardingSends(&inner), m_inner(&inner), m_pending(0)
{
}

bool InvocationMessageFilter::trySendUrgent(const Message& message)
{
    if (message.getMessageId() != InvocationMessage::kMessageId) {
        return m_inner->trySendUrgent(message);
    }
    // The exchange lets just one of several competing senders through. The others report success,
    // as a message is already on its way.
    if (m_pending.exchange(1) == 1) {
        return true;
    }
    const bool sent = m_inner->trySendUrgent(message);
    if (!sent) {
        // Without this reset a failed send would block all later invocation messages.
        m_pending.exchange(0);
    }
    return sent;
}

void InvocationMessageFilter::receive(ZelMail& mail)
{
    m_inner->receive(mail);
    afterReceive(mail);
}

bool InvocationMessageFilter::receiveTimeout(ZelMail& mail, std::uint32_t milliseconds)
{
    const bool received = m_inner->receiveTimeout(mail, milliseconds);
    if (received) {
        afterReceive(mail);
    }
    return received;
}

bool InvocationMessageFilter::tryReceive(ZelMail& mail)
{
    const bool received = m_inner->tryReceive(mail);
    if (received) {
        afterReceive(mail);
    }
    return received;
}

void InvocationMessageFilter::afterReceive(const ZelMail& mail)
{
    if (mail.getMsgId() == InvocationMessage::kMessageId) {
        m_pending.exchange(0);
    }
}

} // namespace zel::activecxt::detail
