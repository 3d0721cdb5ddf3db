// MapDispatcher: the exact class first, then the nearest registered
// ancestor, remembered per class, and the classes without a handler.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/event/SingleInheritanceException.h"
#include "ZelGeneral/event/detail/MapDispatcher.h"
#include "event/TestEvents.h"

using namespace eventtest;
using zel::events::MapDispatcher;
using zel::events::SingleInheritanceException;

namespace {

// Records which registered handler ran, by name.
template <class T>
class NamedMapHandler : public zel::events::Handler<T> {
public:
    NamedMapHandler(const char* name, std::vector<std::string>& calls) : m_name(name), m_calls(calls) {}
    void handle(const T& /*event*/) override { m_calls.push_back(m_name); }

private:
    const char* m_name;
    std::vector<std::string>& m_calls;
};

class MapDispatcherTest : public ::testing::Test {
protected:
    std::vector<std::string> calls;
    NamedMapHandler<Event> onEvent{"Event", calls};
    NamedMapHandler<EvA> onA{"A", calls};
    NamedMapHandler<EvB> onB{"B", calls};
    MapDispatcher dispatcher;
};

} // namespace

TEST_F(MapDispatcherTest, ExactClassThenNearestAncestor)
{
    dispatcher.addHandler(&onEvent);
    dispatcher.addHandler(&onA);
    EXPECT_TRUE(dispatcher.dispatch(EvA()));
    EXPECT_TRUE(dispatcher.dispatch(EvD()));
    EXPECT_TRUE(dispatcher.dispatch(EvOther()));
    EXPECT_TRUE(dispatcher.dispatch(Event(2, 0)));
    EXPECT_EQ((std::vector<std::string>{"A", "A", "Event", "Event"}), calls);
}

TEST_F(MapDispatcherTest, SecondHandlerOfATypeIsNotEntered)
{
    NamedMapHandler<EvB> otherB{"B2", calls};
    EXPECT_TRUE(dispatcher.addHandler(&onB));
    EXPECT_FALSE(dispatcher.addHandler(&otherB));
    EXPECT_TRUE(dispatcher.dispatch(EvC()));
    EXPECT_TRUE(dispatcher.dispatch(EvB()));
    EXPECT_EQ((std::vector<std::string>{"B", "B"}), calls);
}

TEST_F(MapDispatcherTest, LaterRegistrationsOverrideEarlierResolutions)
{
    dispatcher.addHandler(&onA);
    EXPECT_TRUE(dispatcher.dispatch(EvD()));
    // A nearer ancestor registered after EvD was resolved to A.
    dispatcher.addHandler(&onB);
    EXPECT_TRUE(dispatcher.dispatch(EvD()));
    // The class itself, after it was resolved to B.
    NamedMapHandler<EvD> onD{"D", calls};
    EXPECT_TRUE(dispatcher.addHandler(&onD));
    EXPECT_TRUE(dispatcher.dispatch(EvD()));
    EXPECT_EQ((std::vector<std::string>{"A", "B", "D"}), calls);
}

TEST_F(MapDispatcherTest, UnhandledClassIsRememberedUntilARegistrationReachesIt)
{
    dispatcher.addHandler(&onB);
    EXPECT_FALSE(dispatcher.canDispatch(EvA()));
    EXPECT_FALSE(dispatcher.dispatch(EvA()));
    EXPECT_FALSE(dispatcher.dispatch(EvOther()));
    dispatcher.addHandler(&onEvent);
    EXPECT_TRUE(dispatcher.canDispatch(EvA()));
    EXPECT_TRUE(dispatcher.dispatch(EvA()));
    dispatcher.addHandler(&onA);
    EXPECT_TRUE(dispatcher.dispatch(EvA()));
    EXPECT_TRUE(dispatcher.dispatch(EvOther()));
    EXPECT_EQ((std::vector<std::string>{"Event", "A", "Event"}), calls);
}

TEST_F(MapDispatcherTest, ClassOutsideTheChainThrowsOnceThenCountsAsUnhandled)
{
    dispatcher.addHandler(&onB);
    EXPECT_THROW(dispatcher.dispatch(EvForgetful()), SingleInheritanceException);
    EXPECT_FALSE(dispatcher.dispatch(EvForgetful()));
    EXPECT_TRUE(calls.empty());
}

TEST_F(MapDispatcherTest, NullHandlerIsRefused)
{
    try {
        dispatcher.addHandler(static_cast<zel::events::Handler<EvA>*>(nullptr));
        FAIL() << "no exception";
    } catch (const zel::assert::AssertNotNullFailure& e) {
        EXPECT_EQ("h", e.getVariableName());
        EXPECT_EQ(140, e.getLine());
    }
    EXPECT_THROW(dispatcher.insertHandler(typeid(EvA), nullptr, true), zel::assert::AssertNotNullFailure);
    EXPECT_FALSE(dispatcher.dispatch(EvA()));
}
