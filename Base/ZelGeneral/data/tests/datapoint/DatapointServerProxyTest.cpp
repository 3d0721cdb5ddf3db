/*
 * Puts a server proxy between the tests and a fake server that records its requests, and shows
 * when the proxy answers from its own cache and when it goes through to the real server. Most
 * checks compare addresses: a returned datapoint must be the same proxy as before, and never the
 * object the fake made. Failures are told apart by their text, which carries the class and
 * position that raised them. Lifetime matters too, because the proxy works on plain pointers to
 * the fake server and the event service.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/datapoint/EventDatapointServerProxy.h"
#include "ZelGeneral/datapoint/NotSupportedConfigException.h"
#include "datapoint/ServerTestSupport.h"

using namespace zel::datapoint;
using dptest::FakeServer;
using dptest::MemoryDatapoint;
using dptest::QueuedEventService;
using dptest::RecordingSubscriber;

namespace {

class DatapointServerProxyTest : public ::testing::Test {
protected:
    // The addresses of real and service may be passed on here because members are built in
    // declaration order, so both exist before proxy is created.
    DatapointServerProxyTest() : proxy(createEventDatapointServerProxy(&real, &service)) {}

    FakeServer real;
    QueuedEventService service;
    // Declared last, so it is destroyed first, while the server and the service it points to still
    // exist.
    std::unique_ptr<EventDatapointServerProxy<>> proxy;
};

} // namespace

TEST_F(DatapointServerProxyTest, OneProxyPerKeyAndTheSubjectIsAskedOnlyOnAMiss)
{
    LongDatapoint& first = proxy->getLongDatapoint(DatapointConfig(ZelString("Speed"), 0));
    LongDatapoint& again = proxy->getLongDatapoint(DatapointConfig(ZelString("Speed"), 0));
    EXPECT_EQ(&first, &again);
    // Two requests were made but the fake recorded one, so the second was answered without
    // reaching the real server.
    EXPECT_EQ(real.calls, (std::vector<std::string>{"LongDatapoint:Speed"}));
    EXPECT_NE(&first, real.made[0].get()) << "a proxy, not the real datapoint";

    // From here the fake would add a new datapoint to made on a repeated request, so the size
    // shows how often it was asked: one for "Speed" plus one for "Text" gives 2.
    real.newEveryRequest = true;
    StringDatapoint& text = proxy->getStringDatapoint(DatapointConfig(ZelString("Text"), 0));
    EXPECT_EQ(&text, &proxy->getStringDatapoint(DatapointConfig(ZelString("Text"), 0)));
    EXPECT_EQ(real.made.size(), 2u) << "a subject that makes a datapoint per request is asked once per key";
}

TEST_F(DatapointServerProxyTest, ProxiesAreFoundUnderTheRealDatapointsKey)
{
    // The subject answers a request for "Alias" with its datapoint "Real".
    MemoryDatapoint<DoubleDatapoint> target("Real");
    // Ignores the requested configuration and answers with the same target, so the name asked for
    // and the name of the datapoint differ.
    class Renaming : public FakeServer {
    public:
        explicit Renaming(DoubleDatapoint& t) : m_target(t) {}
        DoubleDatapoint& getDoubleDatapoint(const DatapointConfig&) override { return m_target; }
        DoubleDatapoint& m_target;
    } renaming(target);
    auto server = createEventDatapointServerProxy(&renaming, &service);
    DoubleDatapoint& viaAlias = server->getDoubleDatapoint(DatapointConfig(ZelString("Alias"), 0));
    // Nothing was requested as "Real" before. The match can only come from the proxy being filed
    // under the key of the datapoint the subject returned.
    DoubleDatapoint& viaName = server->getDoubleDatapoint(DatapointConfig(ZelString("Real"), 0));
    EXPECT_EQ(&viaAlias, &viaName);
    EXPECT_EQ(&viaAlias.getConfig(), &target.getConfig());
}

TEST_F(DatapointServerProxyTest, AKeyWithAProxyOfAnotherKindFails)
{
    proxy->getLongDatapoint(DatapointConfig(ZelString("Same"), 0));
    // The long proxy already occupies this key. The fake would fail with a bad cast if it were
    // asked, so the expected text also proves that the proxy itself detects the clash.
    const std::string scalar = failuretest::thrownText([&] { proxy->getFloatDatapoint(DatapointConfig(ZelString("Same"), 0)); });
    EXPECT_NE(scalar.find("DatapointServerProxy(171):"), std::string::npos) << scalar;
    EXPECT_NE(scalar.find("'pProxyDp' must not be null."), std::string::npos) << scalar;
    const std::string vector =
        failuretest::thrownText([&] { proxy->getLongVectorDatapoint(VectorDatapointConfig(ZelString("Same"))); });
    EXPECT_EQ(vector, failuretest::kNoFailure) << "other discriminator, other key";
    // A scalar configuration with discriminator -1 gets the same key as the vector configuration
    // of that name, which forces the clash that "Same" with 0 did not produce.
    proxy->getLongDatapoint(DatapointConfig(ZelString("Vec"), -1));
    const std::string clash =
        failuretest::thrownText([&] { proxy->getLongVectorDatapoint(VectorDatapointConfig(ZelString("Vec"))); });
    EXPECT_NE(clash.find("DatapointServerProxy(201):"), std::string::npos) << clash;
}

TEST_F(DatapointServerProxyTest, VectorElementsAreTheServerProxysElementProxies)
{
    LongVectorDatapoint& vector = proxy->getLongVectorDatapoint(VectorDatapointConfig(ZelString("Rods")));
    // The fake's vectors have three elements, so 2 is the last valid index.
    LongDatapoint& element = vector.getElement(2);
    EXPECT_EQ(&element, &vector.getElement(2));
    LongVectorDatapoint& realVector = dynamic_cast<LongVectorDatapoint&>(*real.made[0]);
    LongDatapoint& realElement = realVector.getElement(2);
    EXPECT_NE(&element, &realElement);
    // Looking up the proxy by the real element gives the object the vector handed out, so elements
    // and directly requested datapoints share one set of proxies.
    EXPECT_EQ(&element, &proxy->getProxy(realElement));
    EXPECT_EQ(&element.getConfig(), &realElement.getConfig());
}

TEST_F(DatapointServerProxyTest, GroupsAndSupportAreTheSubjects)
{
    // Without this predicate the fake refuses all groups, whereas an unset serves accepts all
    // datapoints.
    real.servesGroups = [](const GroupConfig&) { return true; };
    real.serves = [](const DatapointConfig& c) { return c.getName() == "ok"; };
    IGroup* group = proxy->getGroup(GroupConfig(ZelString("g")));
    ASSERT_EQ(real.groups.size(), 1u);
    // The group comes back as the very object the subject made; unlike datapoints, it is not
    // wrapped.
    EXPECT_EQ(group, real.groups[0].get());
    EXPECT_TRUE(proxy->supports(GroupConfig(ZelString("g"))));
    EXPECT_TRUE(proxy->supports(DatapointConfig(ZelString("ok"), 0)));
    EXPECT_FALSE(proxy->supports(DatapointConfig(ZelString("no"), 0)));
    EXPECT_THROW(proxy->getBoolDatapoint(DatapointConfig(ZelString("no"), 0)), NotSupportedConfigException);
    EXPECT_THROW(proxy->getBoolDatapoint(DatapointConfig(ZelString("no"), 0)), NotSupportedConfigException)
        << "a refusal leaves nothing in the cache";
}

TEST_F(DatapointServerProxyTest, DestroyingTheServerProxyDeletesItsProxiesOnly)
{
    RecordingSubscriber subscriber;
    WordDatapoint& word = proxy->getWordDatapoint(DatapointConfig(ZelString("Gear"), 0));
    word.subscribe(DatapointSubscription(&subscriber));
    // The reference word dangles from here on, so the test continues through the real datapoint.
    proxy.reset();
    WordDatapoint& realWord = dynamic_cast<WordDatapoint&>(*real.made[0]);
    // Had the proxy stayed subscribed, this change would reach a deleted object or put an event in
    // the queue.
    realWord.set(3);
    EXPECT_EQ(realWord.get(), 3);
    EXPECT_TRUE(service.queue.empty()) << "the deleted proxy was withdrawn from the real datapoint";
    EXPECT_TRUE(subscriber.calls.empty());
}

TEST(DatapointServerProxyFactoryTest, NullServersAndServicesAreRefused)
{
    FakeServer real;
    QueuedEventService service;
    EXPECT_THROW(createEventDatapointServerProxy(nullptr, &service), zel::assert::AssertNotNullFailure);
    // A missing service is recognised by its text, so that it cannot be confused with the null
    // server refused above.
    const std::string text = failuretest::thrownText([&] { createEventDatapointServerProxy(&real, nullptr); });
    EXPECT_NE(text.find("EventDatapointServerProxy(210):"), std::string::npos) << text;
}
