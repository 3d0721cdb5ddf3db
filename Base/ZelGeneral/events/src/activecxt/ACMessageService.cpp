/*
 * Numbers and sends messages to the end points of contexts and offers arriving ones to handlers. A
 * send with a reply handler leaves an entry in m_pending under the message's number; reply sends
 * that number back, and handle uses it to find the waiting handler before it turns to the general
 * ones. Entries that get no reply are dropped by age, checked at each send and each arriving
 * message. The lists have no lock here, and send and reply throw on a thread other than the owning
 * one. Handlers are kept as plain pointers, so they must be removed before they are deleted.
 */
#include "ZelGeneral/activecxt/ACMessageService.h"

#include <algorithm>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/ITimeStampProvider.h"
#include "ZelBasic/NotSupportedOperationException.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/thread/IThread.h"

namespace zel::activecxt::detail {

using namespace zel::messaging;

ACMessageService::ACMessageService(zel::thread::IThread* owningThread, zel::events::IEventService* eventService,
                                   const std::shared_ptr<IMessageEndPoint>& endPoint,
                                   zel::time::ITimeStampProvider* clock, std::uint32_t pendingTimeout)
    : m_endPoint(endPoint),
      m_eventService(eventService),
      m_handlers(),
      m_pending(),
      m_nextMessageId(1),
      m_owningThread(owningThread),
      m_clock(clock),
      m_pendingTimeout(pendingTimeout)
{
    zel::assert::assertNotNull(owningThread, "owningThread", __FILE__, __LINE__);
    zel::assert::assertNotNull(eventService, "eventService", __FILE__, __LINE__);
    zel::assert::assertNotNull(endPoint.get(), "endPoint", __FILE__, __LINE__);
    zel::assert::assertNotNull(clock, "clock", __FILE__, __LINE__);
    m_eventService->addEventHandler(this);
}

ACMessageService::~ACMessageService()
{
    m_eventService->removeEventHandler(this);
}

void ACMessageService::checkOwningThread(const char* text, std::int32_t line) const
{
    if (!m_owningThread->isCurrentThread()) {
        throw zel::exception::NotSupportedOperationException("ACMessageService", line, text);
    }
}

// No timer drives this: an entry past its time stays in m_pending until the next send or arriving
// message. Its reply handler is not told.
void ACMessageService::forgetExpired()
{
    const zel::time::TimeStamp now = m_clock->now();
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        const zel::time::TimeStamp& sentAt = it->second.sentAt;
        // A clock that was set back counts as no time elapsed; the unsigned difference would
        // otherwise wrap to a huge value and expire the entry at once.
        const std::uint64_t elapsedTicks = now.getTicks() >= sentAt.getTicks() ? now.getTicks() - sentAt.getTicks() : 0;
        // Whole seconds and the remainder are converted apart, so that a large tick count is not
        // multiplied by 1000 and overflows. With 90000 ticks per second, 225000 ticks give 2 *
        // 1000 + 45000 * 1000 / 90000 = 2500 ms.
        const std::uint64_t elapsedMs = elapsedTicks / sentAt.getTicksPerSecond() * 1000 +
                                        elapsedTicks % sentAt.getTicksPerSecond() * 1000 / sentAt.getTicksPerSecond();
        // Reaching the limit exactly already expires the entry, so a timeout of 0 drops every
        // entry at the next check.
        if (elapsedMs >= m_pendingTimeout) {
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
}

std::shared_ptr<MessageInfo> ACMessageService::deliver(const std::shared_ptr<IMessage>& message,
                                                       std::int32_t replyToId,
                                                       const std::shared_ptr<IMessageEndPoint>& destination)
{
    zel::assert::assertNotNull(message.get(), "message", __FILE__, __LINE__);
    zel::assert::assertNotNull(destination.get(), "destination", __FILE__, __LINE__);
    // Requests and replies draw from the same counter, which starts at 1; a reply has a number of
    // its own besides the one it answers.
    const auto info = std::make_shared<MessageInfo>(m_nextMessageId++, replyToId);
    destination->deliver(message, info, m_endPoint);
    return info;
}

std::shared_ptr<MessageInfo> ACMessageService::send(const std::shared_ptr<IMessage>& message,
                                                    const std::shared_ptr<IMessageEndPoint>& destination,
                                                    IMessageHandler* replyHandler)
{
    checkOwningThread("ACMessageService::send only allowed to be invoked from owning thread", 55);
    forgetExpired();
    std::shared_ptr<MessageInfo> info = deliver(message, 0, destination);
    if (replyHandler != nullptr) {
        // The number is known only from the info that deliver returns, and a delivery that throws
        // leaves no entry behind. The destination is kept to check later who replies.
        m_pending[info->getMessageId()] = PendingReply{replyHandler, destination, m_clock->now()};
    }
    return info;
}

std::shared_ptr<MessageInfo> ACMessageService::reply(const std::shared_ptr<IMessage>& message,
                                                     const MessageInfo& request,
                                                     const std::shared_ptr<IMessageEndPoint>& destination)
{
    checkOwningThread("ACMessageService::reply only allowed to be invoked from owning thread", 77);
    // The request's number travels back as the reply id, the key under which the requester's send
    // stored its entry. No entry is made here, so a reply cannot itself wait for an answer.
    return deliver(message, request.getMessageId(), destination);
}

// Duplicates are not filtered out: a handler added twice is offered each message twice, and one
// removal takes out one of the two.
void ACMessageService::addMessageHandler(IMessageHandler* handler)
{
    m_handlers.push_back(handler);
}

void ACMessageService::removeMessageHandler(IMessageHandler* handler) noexcept
{
    const auto found = std::find(m_handlers.begin(), m_handlers.end(), handler);
    if (found != m_handlers.end()) {
        m_handlers.erase(found);
    }
    // A handler on its way out is no reply handler any more either: a reply
    // that came later would reach a deleted object.
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->second.handler == handler) {
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
}

void ACMessageService::handle(const MessageCarrierEvent& event)
{
    forgetExpired();
    IMessage& message = *event.getMessage();
    const MessageInfo& info = *event.getInfo();
    const std::shared_ptr<IMessageEndPoint>& sender = event.getSender();
    if (info.isReply()) {
        const auto found = m_pending.find(info.getReplyToId());
        // The number alone is not enough: the reply must also come from the context the request
        // went to. Otherwise, or when the entry has expired, the message goes to the general
        // handlers like any other.
        if (found != m_pending.end() && sender && found->second.destination->addressesSameContext(*sender)) {
            IMessageHandler* const replyHandler = found->second.handler;
            // Erased before the call, because the handler may send or remove handlers, which
            // changes m_pending and could invalidate the iterator. The entry thus serves one
            // reply, even if the handler refuses it and the general handlers get it next.
            m_pending.erase(found);
            if (replyHandler->handle(message, info, sender)) {
                return;
            }
        }
    }
    // A handler may add or remove handlers, itself or others included:
    // the ones added wait for the next message, the ones removed are not
    // offered this one any more.
    const std::vector<IMessageHandler*> handlers = m_handlers;
    bool handled = false;
    // A handler that returns true does not end the loop; the others are still offered the message.
    for (IMessageHandler* handler : handlers) {
        if (std::find(m_handlers.begin(), m_handlers.end(), handler) == m_handlers.end()) {
            continue;
        }
        if (handler->handle(message, info, sender)) {
            handled = true;
        }
    }
    // The sender is told only when every handler offered the message refused it, or there was
    // none. A message without a sender is dropped silently.
    if (!handled && sender) {
        sender->messageNotHandled(event.getInfo(), m_endPoint);
    }
}

} // namespace zel::activecxt::detail
