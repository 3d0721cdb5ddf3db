#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "ZelBasicTest/FailedChecks.h"
#include "ZelGeneral/remote/ProxyObject.h"
#include "ZelGeneral/remote/RemoteObject.h"
#include "remote/AidTestSupport.h"

namespace {

using aidtest::Aids;
using aidtest::Number;

// Answers the request number times the factor and counts its requests.
class Multiplier : public RemoteObject {
public:
    Multiplier(std::int32_t objectId, std::int32_t factor)
        : RemoteObject(objectId, &m_request, &m_reply), m_factor(factor)
    {
    }
    ~Multiplier() override { withdraw(); }
    void execute() override
    {
        ++executed;
        m_reply.value = m_request.value * m_factor;
    }
    std::atomic<int> executed{0};

private:
    Number m_request;
    Number m_reply;
    std::int32_t m_factor;
};

class NumberProxy : public ProxyObject {
public:
    explicit NumberProxy(std::int32_t objectId) : ProxyObject(objectId, &m_request, &m_reply) {}
    ~NumberProxy() override { withdraw(); }

    bool ask(std::int32_t value, std::int32_t& answer, std::uint32_t milliseconds = 2000)
    {
        m_request.value = value;
        if (!request(Aids::remoteAid(), milliseconds)) {
            return false;
        }
        answer = m_reply.value;
        return true;
    }

protected:
    Number m_request;
    Number m_reply;
};

// Sees the reply from its hook, before the event is set.
class HookedProxy : public NumberProxy {
public:
    using NumberProxy::NumberProxy;
    void replyReceived() override { seenInHook = m_reply.value; }
    std::int32_t seenInHook = 0;
};

class AidProcessTest : public ::testing::Test {
protected:
    Aids& aids = Aids::get();
};

TEST_F(AidProcessTest, RequestReachesTheFirstObjectOfItsIdAndIsAnsweredToItsSender)
{
    Multiplier first(41, 2);
    Multiplier second(41, 3);
    Number request(5);
    for (std::int32_t client : {Aids::kFirstClient, Aids::kSecondClient}) {
        ZelMail mail = aidtest::aidMail(client, 41, &request);
        MailServer::instance()->send(Aids::remoteAid(), mail);
    }
    for (OSH_Mailbox box : {aids.first, aids.second}) {
        Number reply;
        std::int32_t objectId = 0;
        ASSERT_TRUE(aidtest::receiveAid(box, objectId, &reply));
        EXPECT_EQ(41, objectId);
        EXPECT_EQ(10, reply.value);
    }
    EXPECT_EQ(2, first.executed);
    EXPECT_EQ(0, second.executed);
}

TEST_F(AidProcessTest, ProxyGetsTheAnswerOfTheRemoteObjectOfItsId)
{
    Multiplier remote(42, 7);
    Multiplier other(45, 100);
    NumberProxy proxy(42);
    std::int32_t answer = 0;
    ASSERT_TRUE(proxy.ask(6, answer));
    EXPECT_EQ(42, answer);
    EXPECT_TRUE(proxy.isReplySet());
    ASSERT_TRUE(proxy.ask(-3, answer));
    EXPECT_EQ(-21, answer);
    EXPECT_EQ(0, other.executed);

    // A second proxy of the same id never sees a reply: the first one takes
    // them all.
    NumberProxy twin(42);
    EXPECT_FALSE(twin.ask(1, answer, 200));

    Multiplier hookedRemote(46, 7);
    HookedProxy hooked(46);
    ASSERT_TRUE(hooked.ask(2, answer));
    EXPECT_EQ(14, hooked.seenInHook);
}

TEST_F(AidProcessTest, UnansweredRequestTimesOut)
{
    NumberProxy proxy(43);
    std::int32_t answer = -1;
    EXPECT_FALSE(proxy.ask(1, answer, 100));
    EXPECT_EQ(-1, answer);
    EXPECT_FALSE(proxy.isReplySet());
}

TEST_F(AidProcessTest, MailsOfOtherIdsAreFailedChecksAndUnknownObjectsAreDroppedSilently)
{
    FailedChecks checks;
    ZelMail foreign(Aids::kFirstClient, 0);
    foreign.setMessageId(5);
    RemoteAidProcess::instance()->route(foreign);
    ProxyAidProcess::instance()->route(foreign);
    EXPECT_TRUE(checks.contains("RemoteAidProcess@131"));
    EXPECT_TRUE(checks.contains("ProxyAidProcess@70"));

    FailedChecks none;
    Number request(1);
    ZelMail unknown = aidtest::aidMail(Aids::kFirstClient, 999, &request);
    RemoteAidProcess::instance()->route(unknown);
    ProxyAidProcess::instance()->route(unknown);
    std::int32_t objectId = 0;
    EXPECT_FALSE(aidtest::receiveAid(aids.first, objectId, nullptr, 50));
    EXPECT_TRUE(none.empty());
}

TEST_F(AidProcessTest, DestroyedObjectIsNoLongerReached)
{
    auto gone = std::make_unique<Multiplier>(44, 2);
    Multiplier kept(44, 3);
    gone.reset();
    Number request(4);
    ZelMail mail = aidtest::aidMail(Aids::kFirstClient, 44, &request);
    RemoteAidProcess::instance()->route(mail);
    Number reply;
    std::int32_t objectId = 0;
    ASSERT_TRUE(aidtest::receiveAid(aids.first, objectId, &reply));
    EXPECT_EQ(12, reply.value);
    EXPECT_EQ(1, kept.executed);
}

} // namespace
