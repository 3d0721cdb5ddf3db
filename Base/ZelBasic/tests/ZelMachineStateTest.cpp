#include "ZelBasic/ZelFsm.h"
#include "ZelBasic/ZelMachineState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ForwardingMachine;

// The machine's state base: every state passes the input down unless it
// handles it itself.
class ForwardingState : public ZelMachineState<ForwardingMachine> {
public:
    ForwardingState(ForwardingMachine& fsm, std::string name, bool handles)
        : ZelMachineState(fsm), m_name(std::move(name)), m_handles(handles)
    {
    }
    void onEntry() override;
    void onExit() override;
    virtual void onInput(int value, const std::string& text);

    ZelState* parent = nullptr;
    ZelState* initialChild = nullptr;

private:
    void link() override { linkTo(parent, initialChild); }

    std::string m_name;
    bool m_handles;
};

// Root R over composite C (initial) and leaf B; C over leaf L (initial).
// Only L and B handle the input.
class ForwardingMachine : public ZelFsm {
public:
    ForwardingMachine()
    {
        c.parent = &r;
        c.initialChild = &l;
        b.parent = &r;
        l.parent = &c;
        r.initialChild = &c;
        for (ForwardingState* s : {&r, &c, &b, &l}) {
            s->setup();
        }
    }

    ForwardingState r{*this, "R", false};
    ForwardingState c{*this, "C", false};
    ForwardingState b{*this, "B", true};
    ForwardingState l{*this, "L", true};
    std::vector<std::string> log;
};

void ForwardingState::onEntry() { m_fsm.log.push_back("enter " + m_name); }
void ForwardingState::onExit() { m_fsm.log.push_back("exit " + m_name); }
void ForwardingState::onInput(int value, const std::string& text)
{
    if (m_handles) {
        m_fsm.log.push_back(m_name + " " + std::to_string(value) + " " + text);
    } else {
        forward(&ForwardingState::onInput, value, text);
    }
}

TEST(ZelMachineStateTest, AnInputTravelsDownTheActiveStatesWithItsArguments)
{
    ForwardingMachine machine;
    machine.r.onInput(7, "seven");
    EXPECT_EQ(machine.log, std::vector<std::string>{"L 7 seven"});

    machine.log.clear();
    machine.changeState(&machine.b);
    machine.r.onInput(8, "eight");
    EXPECT_EQ(machine.log.back(), "B 8 eight");
}

TEST(ZelMachineStateTest, AStateWithoutActiveSubStateDropsTheInput)
{
    ForwardingMachine machine;
    machine.log.clear();
    ForwardingState lone(machine, "lone", false);
    lone.setup();
    lone.onInput(1, "one");
    EXPECT_TRUE(machine.log.empty());
}

TEST(ZelMachineStateTest, EntryAndExitReachTheStatesOwnHooks)
{
    ForwardingMachine machine;
    machine.changeState(&machine.l);
    machine.log.clear();
    machine.changeState(&machine.b);
    EXPECT_EQ(machine.log, (std::vector<std::string>{"exit L", "exit C", "enter B"}));
}

} // namespace
