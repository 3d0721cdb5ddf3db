/*
 * Checks when a proxy asks its creation hook for a subject and whether it leaves that subject
 * alive. CounterProxy forwards both operations through getRealSubject(), while its hook counts the
 * requests and returns whatever m_supplied holds at that moment. A test can therefore change the
 * answer between two uses and read the count to see whether the hook ran again.
 */
#include "ZelBasic/structure/Proxy.h"

#include <gtest/gtest.h>

#include <string>

#include "ZelBasicTest/ThrownFailure.h"

namespace {

class ICounter {
public:
    virtual ~ICounter() = default;
    virtual int value() const = 0;
    virtual void add(int amount) = 0;
};

class Counter : public ICounter {
public:
    ~Counter() override { ++destroyed; }
    int value() const override { return m_value; }
    void add(int amount) override { m_value += amount; }

    // Shared by all tests and never reset, so a test compares it with a value taken beforehand.
    static inline int destroyed = 0;

private:
    int m_value = 0;
};

class CounterProxy : public zel::structure::Proxy<ICounter> {
public:
    explicit CounterProxy(ICounter* subject, ICounter* supplied = nullptr)
        : zel::structure::Proxy<ICounter>(subject), m_supplied(supplied)
    {
    }
    int value() const override { return getRealSubject()->value(); }
    void add(int amount) override { getRealSubject()->add(amount); }

    ICounter* m_supplied;
    mutable int hookCalls = 0;

protected:
    ICounter* createRealSubject() const override
    {
        ++hookCalls;
        return m_supplied;
    }
};

} // namespace

TEST(ProxyTest, AProxyWithASubjectForwardsAndNeverAsksTheHook)
{
    Counter counter;
    const int destroyedBefore = Counter::destroyed;
    {
        CounterProxy proxy(&counter);
        proxy.add(5);
        EXPECT_EQ(proxy.value(), 5);
        EXPECT_EQ(proxy.hookCalls, 0);
    }
    EXPECT_EQ(counter.value(), 5);
    EXPECT_EQ(Counter::destroyed, destroyedBefore) << "destroying the proxy leaves the subject alone";
}

TEST(ProxyTest, WithoutASubjectEveryUseFailsAndAsksTheHookAgain)
{
    CounterProxy proxy(nullptr);
    const std::string changing = failuretest::thrownText([&] { proxy.add(1); });
    // The text is matched literally: add() must fail with number 44 and value() with 59.
    EXPECT_NE(changing.find("ProxyImpl(44):"), std::string::npos) << changing;
    EXPECT_NE(changing.find("'m_pRealSubject' must not be null."), std::string::npos) << changing;
    const std::string reading = failuretest::thrownText([&] { proxy.value(); });
    EXPECT_NE(reading.find("ProxyImpl(59):"), std::string::npos) << reading;
    // Neither failure is remembered: one request from add() and one from value() make 2.
    EXPECT_EQ(proxy.hookCalls, 2);

    Counter late;
    proxy.m_supplied = &late;
    proxy.add(3);
    EXPECT_EQ(late.value(), 3) << "a later answer of the hook is taken";
    EXPECT_EQ(proxy.value(), 3);
    // Only add(3) asked a third time; value() used the subject found then.
    EXPECT_EQ(proxy.hookCalls, 3);
}

TEST(ProxyTest, ASuppliedSubjectIsAskedForOnceAtTheFirstUse)
{
    Counter supplied;
    CounterProxy proxy(nullptr, &supplied);
    EXPECT_EQ(proxy.value(), 0);
    proxy.add(2);
    EXPECT_EQ(supplied.value(), 2);
    EXPECT_EQ(proxy.hookCalls, 1);
}
