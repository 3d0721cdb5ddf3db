#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FsmTestSupport.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasicTest/ThrownFailure.h"
#include "ZelGeneral/fsm/AbstractFsmElement.h"
#include "ZelGeneral/fsm/ExternalTransition.h"
#include "ZelGeneral/fsm/IFsm.h"
#include "ZelGeneral/fsm/InitialTransition.h"
#include "ZelGeneral/fsm/InternalTransition.h"
#include "ZelGeneral/fsm/State.h"

namespace fsmtest {
namespace {

using zel::fsm::IFsm;
using zel::fsm::IState;
using zel::fsm::State;

struct Owner {
    int value = 7;
};

// An element that notes its destruction and exposes its owner.
class Element : public zel::fsm::AbstractFsmElement<zel::fsm::IFsmElement, Owner> {
public:
    Element(const char* name, Owner* pOwner, Log* pLog = nullptr) : AbstractFsmElement(name, pOwner), m_pLog(pLog) {}
    ~Element() override
    {
        if (m_pLog != nullptr) {
            m_pLog->push_back(getName().c_str());
        }
    }
    Owner* owner() const { return getFsm(); }

private:
    Log* m_pLog;
};

TEST(FsmElementTest, OwnsAddedElementsOnceAndReleasesThemInOrder)
{
    Log destroyed;
    {
        Element owner("owner", nullptr);
        Element* first = owner.addElement(new Element("first", nullptr, &destroyed));
        EXPECT_EQ(first, owner.addElement(first));
        owner.addElement(new Element("second", nullptr, &destroyed));
        EXPECT_THROW(owner.addElement(static_cast<Element*>(nullptr)), zel::assert::AssertNotNullFailure);
        EXPECT_EQ(std::string("owner"), owner.getName().c_str());
    }
    EXPECT_EQ((Log{"first", "second"}), destroyed);
}

TEST(FsmElementTest, HooksReachTheOwnerOnlyWhenThereIsOne)
{
    Owner data;
    EXPECT_EQ(&data, Element("with", &data).owner());
    EXPECT_THROW(Element("without", nullptr).owner(), zel::assert::AssertNotNullFailure);
}

// A transition that is its own guard.
class Guarded : public zel::fsm::ExternalTransition<EvB, 1> {
public:
    Guarded(IState* pTarget, Log& log) : ExternalTransition("builtin", "guarded", pTarget, nullptr), m_log(log) {}
    bool operator()(const EvB& /*event*/) override
    {
        m_log.push_back("guard builtin");
        return result;
    }
    bool result = true;

private:
    Log& m_log;
};

TEST(TransitionTest, ReactsToItsEventTypeAndDerivedTypesOnly)
{
    State<IFsm> target("Target", nullptr);
    zel::fsm::ExternalTransition<EvB> t("t", &target, nullptr);
    const struct {
        boost::intrusive_ptr<Event> event;
        bool triggers;
    } cases[] = {{ev(new EvB), true}, {ev(new EvC), true}, {ev(new EvA), false}, {ev(new EvOther), false}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.triggers, t.isTriggeredBy(*c.event)) << c.event->getTypeName();
    }
    EXPECT_THROW(t.executeAction(*ev(new EvA)), zel::exception::IllegalStateException);
    t.executeAction(*ev(new EvC));
    EXPECT_EQ(&target, t.getTarget());
}

TEST(TransitionTest, GuardsKeepTheirOrderAndAreListedOnce)
{
    Log log;
    State<IFsm> target("Target", nullptr);
    Guarded t(&target, log);
    ASSERT_EQ(1U, t.getGuardCount());
    EXPECT_EQ(std::string("builtin"), t.getGuard(0)->getName().c_str());
    LoggingGuard extra("extra", log);
    t.addGuard(&extra);
    t.addGuard(&extra);
    ASSERT_EQ(2U, t.getGuardCount());
    EXPECT_EQ(&extra, t.getGuard(1));
    EXPECT_THROW(t.getGuard(2), zel::assert::AssertIndexWithinBoundsFailure<unsigned int>);
    EXPECT_THROW(t.addGuard(nullptr), zel::assert::AssertNotNullFailure);

    const boost::intrusive_ptr<Event> event(new EvB);
    for (unsigned int i = 0; i < t.getGuardCount(); ++i) {
        t.getGuard(i)->evaluate(*event);
    }
    EXPECT_EQ((Log{"guard builtin", "guard extra"}), log);
    t.result = false;
    EXPECT_FALSE(t.getGuard(0)->evaluate(*event));
}

TEST(TransitionTest, RefusesNullTargets)
{
    State<IFsm> target("Target", nullptr);
    EXPECT_THROW(zel::fsm::ExternalTransition<EvA>("t", nullptr, nullptr), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(zel::fsm::InitialTransition<>(nullptr, nullptr), zel::assert::AssertNotNullFailure);
    zel::fsm::InitialTransition<> initial(&target, nullptr);
    EXPECT_EQ(std::string("Initial transition"), initial.getName().c_str());
    EXPECT_EQ(&target, initial.getTarget());
    zel::fsm::InternalTransition<EvA> internal("cyclic", nullptr);
    EXPECT_EQ(0U, internal.getGuardCount());
}

TEST(StateTest, BuildsTheTreeWithDepthsWhateverTheOrder)
{
    State<IFsm> root("Root", nullptr);
    State<IFsm> middle("Middle", nullptr);
    State<IFsm> leaf("Leaf", nullptr);
    EXPECT_TRUE(middle.addSubState(&leaf));
    EXPECT_FALSE(middle.addSubState(&leaf));
    EXPECT_EQ(1U, middle.getSubStateCount());
    EXPECT_TRUE(root.addSubState(&middle));
    EXPECT_EQ(&root, middle.getSuperState());
    EXPECT_EQ(2U, leaf.getDepth());
    EXPECT_EQ(3U, leaf.getDeepHistory()->getDepth());
    EXPECT_EQ(2U, middle.getShallowHistory()->getDepth());
    EXPECT_EQ(&leaf, leaf.getDeepHistory()->getInitialTransition()->getTarget());
    EXPECT_EQ(&leaf, leaf.getShallowHistory()->getInitialTransition()->getTarget());
    EXPECT_EQ(std::string("Leaf - deep history"), leaf.getDeepHistory()->getName().c_str());
    EXPECT_EQ(std::string("Leaf - shallow history"), leaf.getShallowHistory()->getName().c_str());
    EXPECT_THROW(root.addSubState(nullptr), zel::assert::AssertNotNullFailure);
    EXPECT_THROW(root.getSubState(1), zel::assert::AssertIndexWithinBoundsFailure<unsigned int>);
}

TEST(StateTest, ListsTransitionsOnceAndReplacesTheInitialTransition)
{
    State<IFsm> s("S", nullptr);
    zel::fsm::ExternalTransition<EvA> out("out", &s, nullptr);
    zel::fsm::InternalTransition<EvA> cyclic("cyclic", nullptr);
    EXPECT_TRUE(s.addTransition(&out));
    EXPECT_FALSE(s.addTransition(&out));
    EXPECT_TRUE(s.addTransition(&cyclic));
    EXPECT_EQ(1U, s.getExternalTransitionCount());
    EXPECT_EQ(1U, s.getInternalTransitionCount());
    EXPECT_THROW(s.addTransition(static_cast<zel::fsm::IExternalTransition*>(nullptr)),
                 zel::assert::AssertNotNullFailure);
    zel::fsm::InitialTransition<> first(&s, nullptr);
    zel::fsm::InitialTransition<> second(&s, nullptr);
    s.setInitialTransition(&first);
    s.setInitialTransition(&second);
    EXPECT_EQ(&second, s.getInitialTransition());
    s.setInitialTransition(nullptr);
    EXPECT_EQ(nullptr, s.getInitialTransition());
}

TEST(StateTest, EnterAndExitRunTheHooksOnce)
{
    Log log;
    LoggingState s("S", log);
    const boost::intrusive_ptr<Event> event(new EvA);
    s.enter(*event);
    EXPECT_TRUE(s.isActive());
    s.exit(*event);
    EXPECT_FALSE(s.isActive());
    EXPECT_EQ((Log{"enter S", "exit S"}), log);
}

TEST(StateTest, HistoryPseudoStateRefusesToBeAState)
{
    State<IFsm> s("S", nullptr);
    IState* history = s.getDeepHistory();
    EXPECT_EQ(&s, history->getSuperState());
    EXPECT_EQ(nullptr, history->getSubState(0));
    EXPECT_TRUE(history->isActive());
    EXPECT_THROW(history->getExternalTransition(0), zel::assert::AssertIndexWithinBoundsFailure<int>);
    EXPECT_THROW(history->getDeferredEvent(0), zel::assert::AssertIndexWithinBoundsFailure<int>);
    const struct {
        std::function<void()> call;
        const char* text;
    } refusals[] = {
        {[&] { history->setSuperState(&s); }, "Cannot not set super state of a History pseudo state."},
        {[&] { history->setDepth(4); }, "Cannot not set depth of a History pseudo state."},
        {[&] { history->setDeepHistory(&s); }, "Cannot not set history of History pseudo state."},
        {[&] { history->setShallowHistory(&s); }, "Cannot not set history of History pseudo state."},
    };
    for (const auto& r : refusals) {
        EXPECT_EQ(r.text, failuretest::thrownMessage<zel::exception::IllegalStateException>(r.call));
    }
}

TEST(StateTest, FailedChecksNameTheStateSourceAndItsLine)
{
    State<IFsm> s("S", nullptr);
    IState* history = s.getDeepHistory();
    const struct {
        std::function<void()> call;
        const char* where;
    } failures[] = {
        {[&] { s.addSubState(nullptr); }, "StateImpl(249)"},
        {[&] { s.getSubState(0); }, "StateImpl(269)"},
        {[&] { s.addTransition(static_cast<zel::fsm::IExternalTransition*>(nullptr)); }, "StateImpl(294)"},
        {[&] { s.getExternalTransition(0); }, "StateImpl(305)"},
        {[&] { s.addTransition(static_cast<zel::fsm::IInternalTransition*>(nullptr)); }, "StateImpl(311)"},
        {[&] { s.getInternalTransition(0); }, "StateImpl(322)"},
        {[&] { s.getDeferredEvent(0); }, "StateImpl(368)"},
        {[&] { history->setDepth(4); }, "StateImpl(77)"},
        {[&] { history->setSuperState(&s); }, "StateImpl(89)"},
        {[&] { history->getExternalTransition(0); }, "StateImpl(101)"},
        {[&] { history->getInternalTransition(0); }, "StateImpl(109)"},
        {[&] { history->setDeepHistory(&s); }, "StateImpl(119)"},
        {[&] { history->setShallowHistory(&s); }, "StateImpl(129)"},
        {[&] { history->getDeferredEvent(0); }, "StateImpl(137)"},
    };
    for (const auto& f : failures) {
        try {
            f.call();
            ADD_FAILURE() << f.where << ": nothing thrown";
        } catch (const std::exception& failure) {
            EXPECT_NE(std::string::npos, std::string(failure.what()).find(f.where)) << failure.what();
        }
    }
}

} // namespace
} // namespace fsmtest
