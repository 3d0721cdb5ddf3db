#include "ZelGeneral/fsm/DeferredEventManager.h"

#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "FsmFixture.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelGeneral/fsm/AbstractFsmContext.h"

namespace fsmtest {
namespace {

using zel::fsm::DeferredEventManager;
using zel::fsm::IFsm;
using zel::fsm::State;

class DeferredRecordingDispatcher : public zel::events::IEventDispatcher {
public:
    void dispatch(const boost::intrusive_ptr<Event>& event) override { received.push_back(event.get()); }
    std::vector<const Event*> received;
};

class DeferredEventManagerTest : public ::testing::Test {
protected:
    DeferredRecordingDispatcher dispatcher;
    DeferredEventManager manager{&dispatcher};
    State<IFsm> outer{"Outer", nullptr};
    State<IFsm> inner{"Inner", nullptr};
};

TEST_F(DeferredEventManagerTest, NestedStatesDeferringOneTypeReleaseOnTheLastExit)
{
    outer.addDeferredEvent(typeid(EvB));
    inner.addDeferredEvent(typeid(EvB));
    manager.onEnter(&outer);
    manager.onEnter(&inner);
    const boost::intrusive_ptr<Event> derived(new EvC);
    const boost::intrusive_ptr<Event> base(new EvA);
    EXPECT_TRUE(manager.isDeferred(derived));
    EXPECT_FALSE(manager.isDeferred(base)) << "a base type of a deferred type is not deferred";
    manager.defer(derived);

    manager.onExit(&inner);
    EXPECT_TRUE(dispatcher.received.empty());
    EXPECT_TRUE(manager.isDeferred(derived));

    manager.onExit(&outer);
    EXPECT_EQ((std::vector<const Event*>{derived.get()}), dispatcher.received);
    EXPECT_EQ(0U, manager.getDeferredCount());
    EXPECT_FALSE(manager.isDeferred(derived));
}

TEST_F(DeferredEventManagerTest, ReleasesOnlyWhatIsNoLongerDeferredOldestFirst)
{
    outer.addDeferredEvent(typeid(EvOther));
    inner.addDeferredEvent(typeid(EvA));
    manager.onEnter(&outer);
    manager.onEnter(&inner);
    const boost::intrusive_ptr<Event> e1(new EvA);
    const boost::intrusive_ptr<Event> e2(new EvOther);
    const boost::intrusive_ptr<Event> e3(new EvB);
    manager.defer(e1);
    manager.defer(e2);
    manager.defer(e3);

    manager.onExit(&inner);
    EXPECT_EQ((std::vector<const Event*>{e1.get(), e3.get()}), dispatcher.received);
    EXPECT_EQ(1U, manager.getDeferredCount());
}

TEST_F(DeferredEventManagerTest, RefusesNullArguments)
{
    EXPECT_THROW(DeferredEventManager(nullptr), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(manager.defer(nullptr), zel::assert::AssertNotNullFailure);
    EXPECT_EQ(0U, manager.getDeferredCount());
}

TEST_F(FsmFixture, MachineParksDeferredEventsUntilTheDeferringStateIsLeft)
{
    LoggingState* top = state("Top state");
    LoggingState* busy = state("Busy", top);
    LoggingState* ready = state("Ready", top);
    initial(top, busy);
    busy->addDeferredEvent(typeid(EvB));
    external<EvOther>("Busy -> Ready", busy, ready);
    auto* handle = fsm.addElement(new LoggingInternalTransition<EvB>("EvB", log));
    ready->addTransition(handle);
    auto* other = fsm.addElement(new LoggingInternalTransition<EvA>("EvA", log));
    busy->addTransition(other);
    start(top);

    fsm.dispatch(ev(new EvB));
    fsm.dispatch(ev(new EvA));
    EXPECT_EQ((Log{"action EvA"}), log) << "EvB waits, EvA is processed";

    log.clear();
    fsm.dispatch(ev(new EvOther));
    EXPECT_EQ((Log{"exit Busy", "action Busy -> Ready", "enter Ready", "action EvB"}), log);
}

TEST_F(FsmFixture, EventsReleasedWhileTheTopStateIsReplacedAreDiscarded)
{
    LoggingState* busy = state("Busy");
    busy->addDeferredEvent(typeid(EvB));
    busy->addTransition(fsm.addElement(new LoggingInternalTransition<EvB>("EvB", log)));
    LoggingState* other = state("Other");
    start(busy);
    fsm.dispatch(ev(new EvB));

    fsm.setTopState(other);
    fsm.initialize();
    EXPECT_EQ((Log{"exit Busy", "enter Other"}), log);
}

class Data : public zel::fsm::AbstractFsmContext {
public:
    explicit Data(IFsm* pFsm) : AbstractFsmContext(pFsm) {}
};

class LateData : public zel::fsm::AbstractFsmContextT<boost::mpl::inherit2<IFsm, zel::fsm::IFsmContext>::type> {
};

TEST_F(FsmFixture, ContextForwardsToItsMachine)
{
    LoggingState* top = state("Top state");
    LoggingState* next = state("Next", top);
    initial(top, top);
    external("Top -> Next", top, next);
    start(top);
    Data data(&fsm);
    EXPECT_EQ(std::string("TestFsm"), data.getName().c_str());
    EXPECT_EQ(top, data.getTopState());
    data.dispatch(ev(new EvA));
    EXPECT_EQ(next, data.getCurrentState());
    EXPECT_TRUE(data.isInState(top));

    EXPECT_THROW(Data(nullptr), zel::assert::AssertNotNullFailure);
    LateData late;
    EXPECT_THROW(late.getCurrentState(), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(late.setFsm(nullptr), zel::assert::AssertNotNullFailure);
    late.setFsm(&fsm);
    EXPECT_EQ(next, late.getCurrentState());
    EXPECT_EQ(&fsm, late.getFsm());
}

} // namespace
} // namespace fsmtest
