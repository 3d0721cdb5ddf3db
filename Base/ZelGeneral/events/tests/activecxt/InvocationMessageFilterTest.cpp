#include "ZelGeneral/activecxt/InvocationMessageFilter.h"

#include <gtest/gtest.h>

#include <deque>

#include "ZelGeneral/activecxt/InvocationMessage.h"
#include "ZelGeneral/mail/Message.h"
#include "ZelGeneral/mail/ZelMail.h"

using zel::activecxt::detail::InvocationMessage;
using zel::activecxt::detail::InvocationMessageFilter;

namespace {

class IdMessage : public Message {
public:
    explicit IdMessage(std::int32_t id) : Message(id) {}
    void write(ZelMail& /*mail*/) const override {}
    void read(ZelMail& /*mail*/) override {}
};

// An office whose own mailbox is a queue of message ids; urgent sends can
// be refused.
class QueueOffice : public zel::mail::IPostOffice {
public:
    void send(const Message& m) override { queue.push_back(m.getMessageId()); }
    void send(const ProcessIdent&, const Message& m) override { toOthers.push_back(m.getMessageId()); }
    bool sendTimeout(const Message& m, std::uint32_t) override { return put(m, false); }
    bool sendTimeout(const ProcessIdent&, const Message& m, std::uint32_t) override { return other(m); }
    void sendUrgent(const Message& m) override { put(m, true); }
    void sendUrgent(const ProcessIdent&, const Message& m) override { other(m); }
    bool sendUrgentTimeout(const Message& m, std::uint32_t) override { return put(m, true); }
    bool sendUrgentTimeout(const ProcessIdent&, const Message& m, std::uint32_t) override { return other(m); }
    bool trySend(const Message& m) override { return put(m, false); }
    bool trySend(const ProcessIdent&, const Message& m) override { return other(m); }
    bool trySendUrgent(const Message& m) override { return refuseUrgent ? false : put(m, true); }
    bool trySendUrgent(const ProcessIdent&, const Message& m) override { return other(m); }

    void receive(ZelMail& mail) override { tryReceive(mail); }
    bool receiveTimeout(ZelMail& mail, std::uint32_t) override { return tryReceive(mail); }
    bool tryReceive(ZelMail& mail) override
    {
        if (queue.empty()) {
            return false;
        }
        mail.setMessageId(queue.front());
        queue.pop_front();
        return true;
    }

    std::deque<std::int32_t> queue;
    std::deque<std::int32_t> toOthers;
    bool refuseUrgent = false;

private:
    bool put(const Message& m, bool urgent)
    {
        if (urgent) {
            queue.push_front(m.getMessageId());
        } else {
            queue.push_back(m.getMessageId());
        }
        return true;
    }
    bool other(const Message& m)
    {
        toOthers.push_back(m.getMessageId());
        return true;
    }
};

} // namespace

TEST(InvocationMessageFilterTest, AtMostOneWakeUpWaitsUntilItIsReceived)
{
    QueueOffice inner;
    InvocationMessageFilter filter(inner);
    const InvocationMessage wakeUp;

    EXPECT_TRUE(filter.trySendUrgent(wakeUp));
    EXPECT_TRUE(filter.trySendUrgent(wakeUp));
    EXPECT_EQ(1u, inner.queue.size());

    ZelMail mail;
    ASSERT_TRUE(filter.tryReceive(mail));
    EXPECT_EQ(InvocationMessage::kMessageId, mail.getMsgId());
    EXPECT_TRUE(filter.trySendUrgent(wakeUp));
    EXPECT_EQ(1u, inner.queue.size());

    // Receiving clears the flag through each of the three operations.
    filter.receive(mail);
    EXPECT_TRUE(filter.trySendUrgent(wakeUp));
    EXPECT_TRUE(filter.receiveTimeout(mail, 10));
    EXPECT_TRUE(filter.trySendUrgent(wakeUp));
    EXPECT_EQ(1u, inner.queue.size());
}

TEST(InvocationMessageFilterTest, RefusedWakeUpDoesNotHoldBackTheNext)
{
    QueueOffice inner;
    InvocationMessageFilter filter(inner);
    inner.refuseUrgent = true;
    EXPECT_FALSE(filter.trySendUrgent(InvocationMessage()));
    inner.refuseUrgent = false;
    EXPECT_TRUE(filter.trySendUrgent(InvocationMessage()));
    EXPECT_EQ(1u, inner.queue.size());
}

TEST(InvocationMessageFilterTest, OtherMailsAndReceiversPassThrough)
{
    QueueOffice inner;
    InvocationMessageFilter filter(inner);
    const ProcessIdent other(5, 0, 0);

    filter.trySendUrgent(IdMessage(7));
    filter.trySendUrgent(IdMessage(7));
    filter.send(InvocationMessage());
    filter.trySendUrgent(other, InvocationMessage());
    filter.trySendUrgent(other, InvocationMessage());
    EXPECT_EQ(3u, inner.queue.size());
    EXPECT_EQ(2u, inner.toOthers.size());

    // A wake-up sent another way and received clears a pending one too.
    EXPECT_TRUE(filter.trySendUrgent(InvocationMessage()));
    ZelMail mail;
    while (filter.tryReceive(mail)) {
    }
    EXPECT_TRUE(filter.trySendUrgent(InvocationMessage()));
    EXPECT_EQ(1u, inner.queue.size());
}

TEST(InvocationMessageFilterTest, FailedReceiveLeavesAWaitingWakeUpCounted)
{
    QueueOffice inner;
    InvocationMessageFilter filter(inner);
    ZelMail mail;
    InvocationMessage wakeUp;

    ASSERT_TRUE(filter.trySendUrgent(wakeUp));
    ASSERT_TRUE(filter.tryReceive(mail));
    ASSERT_TRUE(filter.trySendUrgent(wakeUp));
    inner.queue.clear();
    // The mail buffer still holds the wake-up taken before; a receive that
    // found nothing must not count the waiting one as taken.
    EXPECT_FALSE(filter.tryReceive(mail));
    EXPECT_FALSE(filter.receiveTimeout(mail, 1));
    EXPECT_TRUE(filter.trySendUrgent(wakeUp));
    EXPECT_TRUE(inner.queue.empty());
}
