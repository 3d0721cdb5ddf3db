#include "ZelGeneral/activecxt/InvocationMessageFilter.h"

#include "ZelGeneral/activecxt/InvocationMessage.h"
#include "ZelGeneral/mail/Message.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace zel {
namespace activecxt {
namespace detail {

InvocationMessageFilter::InvocationMessageFilter(zel::mail::IPostOffice& inner) : m_inner(&inner), m_pending(0)
{
}

void InvocationMessageFilter::send(const Message& message)
{
    m_inner->send(message);
}

void InvocationMessageFilter::send(const ProcessIdent& receiver, const Message& message)
{
    m_inner->send(receiver, message);
}

bool InvocationMessageFilter::sendTimeout(const Message& message, std::uint32_t milliseconds)
{
    return m_inner->sendTimeout(message, milliseconds);
}

bool InvocationMessageFilter::sendTimeout(const ProcessIdent& receiver, const Message& message,
                                          std::uint32_t milliseconds)
{
    return m_inner->sendTimeout(receiver, message, milliseconds);
}

void InvocationMessageFilter::sendUrgent(const Message& message)
{
    m_inner->sendUrgent(message);
}

void InvocationMessageFilter::sendUrgent(const ProcessIdent& receiver, const Message& message)
{
    m_inner->sendUrgent(receiver, message);
}

bool InvocationMessageFilter::sendUrgentTimeout(const Message& message, std::uint32_t milliseconds)
{
    return m_inner->sendUrgentTimeout(message, milliseconds);
}

bool InvocationMessageFilter::sendUrgentTimeout(const ProcessIdent& receiver, const Message& message,
                                                std::uint32_t milliseconds)
{
    return m_inner->sendUrgentTimeout(receiver, message, milliseconds);
}

bool InvocationMessageFilter::trySend(const Message& message)
{
    return m_inner->trySend(message);
}

bool InvocationMessageFilter::trySend(const ProcessIdent& receiver, const Message& message)
{
    return m_inner->trySend(receiver, message);
}

bool InvocationMessageFilter::trySendUrgent(const Message& message)
{
    if (message.getMessageId() != InvocationMessage::kMessageId) {
        return m_inner->trySendUrgent(message);
    }
    if (m_pending.exchange(1) == 1) {
        return true;
    }
    const bool sent = m_inner->trySendUrgent(message);
    if (!sent) {
        m_pending.exchange(0);
    }
    return sent;
}

bool InvocationMessageFilter::trySendUrgent(const ProcessIdent& receiver, const Message& message)
{
    return m_inner->trySendUrgent(receiver, message);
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

} // namespace detail
} // namespace activecxt
} // namespace zel
