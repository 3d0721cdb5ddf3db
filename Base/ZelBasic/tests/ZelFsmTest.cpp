#include "ZelBasic/ZelFsm.h"
#include "ZelBasic/ZelState.h"
#include "ZelBasicTest/FailedChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class Machine;

class RecordingState : public ZelState {
public:
    RecordingState(Machine& machine, std::string name) : m_machine(machine), m_name(std::move(name)) {}

    void link(ZelState* parent, ZelState* initialChild)
    {
        m_parent = parent;
        m_initialChild = initialChild;
    }

    void setup() override
    {
        setParent(m_parent);
        setActiveChild(m_initialChild);
    }
    void entry() override;
    void exit() override;

    std::function<void()> onEntry;

private:
    Machine& m_machine;
    std::string m_name;
    ZelState* m_parent = nullptr;
    ZelState* m_initialChild = nullptr;
};

// Root R with children A and B; A with children A1 (initial) and A2.
class Machine : public ZelFsm {
public:
    Machine()
    {
        a.link(&r, &a1);
        b.link(&r, nullptr);
        a1.link(&a, nullptr);
        a2.link(&a, nullptr);
        r.link(nullptr, &a);
        for (RecordingState* s : {&r, &a, &b, &a1, &a2}) {
            s->setup();
        }
    }

    std::vector<std::string> transition(ZelState& target)
    {
        log.clear();
        changeState(&target);
        return log;
    }

    std::vector<std::string> log;
    std::vector<const ZelState*> currentDuringEntry;
    RecordingState r{*this, "R"};
    RecordingState a{*this, "A"};
    RecordingState b{*this, "B"};
    RecordingState a1{*this, "A1"};
    RecordingState a2{*this, "A2"};
};

void RecordingState::entry()
{
    m_machine.log.push_back("enter " + m_name);
    m_machine.currentDuringEntry.push_back(m_machine.getCurrentState());
    if (onEntry) {
        onEntry();
    }
}

void RecordingState::exit() { m_machine.log.push_back("exit " + m_name); }

using Log = std::vector<std::string>;

TEST(ZelFsmTest, FirstChangeEntersFromRootThroughInitialChild)
{
    Machine m;
    EXPECT_EQ(nullptr, m.getCurrentState());
    EXPECT_EQ((Log{"enter R", "enter A", "enter A1"}), m.transition(m.a));
    EXPECT_EQ(&m.a1, m.getCurrentState());
    EXPECT_EQ((std::vector<const ZelState*>{&m.r, &m.a, &m.a1}), m.currentDuringEntry);
}

TEST(ZelFsmTest, LeavingACompositeAndReturningUsesItsHistory)
{
    Machine m;
    m.transition(m.a);
    m.transition(m.a2);
    EXPECT_EQ((Log{"exit A2", "exit A", "enter B"}), m.transition(m.b));
    EXPECT_EQ(&m.b, m.getCurrentState());
    EXPECT_EQ((Log{"exit B", "enter A", "enter A2"}), m.transition(m.a));
    EXPECT_EQ(&m.a2, m.getCurrentState());
}

TEST(ZelFsmTest, SiblingAndSelfTransitionsStayBelowTheCommonParent)
{
    Machine m;
    m.transition(m.a);
    EXPECT_EQ((Log{"exit A1", "enter A2"}), m.transition(m.a2));
    EXPECT_EQ((Log{"exit A2", "enter A2"}), m.transition(m.a2));
    EXPECT_EQ(&m.a2, m.getCurrentState());
    EXPECT_EQ(&m.a2, m.a.getActiveChild());
}

TEST(ZelFsmTest, TransitionToAncestorLeavesAndReentersIt)
{
    Machine m;
    m.transition(m.a);
    m.transition(m.a2);
    EXPECT_EQ((Log{"exit A2", "exit A", "exit R", "enter R", "enter A", "enter A2"}), m.transition(m.r));
    EXPECT_EQ((Log{"exit A2", "exit A", "enter A", "enter A2"}), m.transition(m.a));
}

TEST(ZelFsmTest, TransitionIntoOwnSubStateLeavesAndReentersTheState)
{
    // B has no initial child, so B itself is current; going to a new child
    // of B leaves and re-enters B.
    Machine m;
    RecordingState b1(m, "B1");
    b1.link(&m.b, nullptr);
    b1.setup();
    m.transition(m.b);
    EXPECT_EQ((Log{"exit B", "enter B", "enter B1"}), m.transition(b1));
    EXPECT_EQ(&b1, m.getCurrentState());
}

TEST(ZelFsmTest, NullTargetIsReportedAndChangesNothing)
{
    Machine m;
    m.transition(m.b);
    m.log.clear();
    FailedChecks asserts;
    m.changeState(nullptr);
    EXPECT_EQ(1u, asserts.reports().size());
    EXPECT_TRUE(m.log.empty());
    EXPECT_EQ(&m.b, m.getCurrentState());
}

TEST(ZelFsmTest, ChangeFromInsideEntryEndsTheOuterTransition)
{
    Machine m;
    m.a.onEntry = [&m] { m.changeState(&m.b); };
    EXPECT_EQ((Log{"enter R", "enter A", "exit A", "enter B"}), m.transition(m.a));
    EXPECT_EQ(&m.b, m.getCurrentState());
}

} // namespace
