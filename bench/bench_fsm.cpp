// One event through a three-level machine, Top { A { A1 }, B { B1 } }, that
// toggles between A1 and B1: each event fires a transition from the innermost
// state that exits two states and enters two (A1, A out; B, B1 in, and back),
// with entry and exit hooks and an action that count. Measured with the
// framework's machine (without lock and with its critical section) and with a
// hand-written switch over an enumeration doing the same hooks in the same
// order for the same event objects.
#include <benchmark/benchmark.h>

#include <boost/intrusive_ptr.hpp>

#include "ZelBasic/CriticalSection.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/fsm/ExternalTransition.h"
#include "ZelGeneral/fsm/Fsm.h"
#include "ZelGeneral/fsm/IFsm.h"
#include "ZelGeneral/fsm/InitialTransition.h"
#include "ZelGeneral/fsm/State.h"
#include "ZelGeneral/util/NoLock.h"

namespace {

using zel::events::Event;
using zel::fsm::IFsm;
using zel::fsm::IState;

class EvToggle : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvToggle, Event)
    EvToggle() : Event(2, 1) {}
};

// What the hooks do: count, so that the work cannot be dropped.
struct Counters {
    long entries = 0;
    long exits = 0;
    long actions = 0;
};

class CountingState : public zel::fsm::State<Counters> {
public:
    CountingState(const char* name, Counters* counters) : State(name, counters) {}

protected:
    void onEntry(const Event& /*event*/) override { ++getFsm()->entries; }
    void onExit(const Event& /*event*/) override { ++getFsm()->exits; }
};

class Toggle : public zel::fsm::ExternalTransition<EvToggle, 0, Counters> {
public:
    Toggle(const char* name, IState* pTarget, Counters* counters) : ExternalTransition(name, pTarget, counters) {}

protected:
    void action(const EvToggle& /*event*/) override { ++getFsm()->actions; }
};

template <class LockPolicy>
class ToggleFsm : public zel::fsm::Fsm<IFsm, LockPolicy> {
public:
    explicit ToggleFsm(Counters* counters) : zel::fsm::Fsm<IFsm, LockPolicy>("ToggleFsm")
    {
        auto* top = this->addElement(new CountingState("Top", counters));
        auto* a = this->addElement(new CountingState("A", counters));
        auto* a1 = this->addElement(new CountingState("A1", counters));
        auto* b = this->addElement(new CountingState("B", counters));
        auto* b1 = this->addElement(new CountingState("B1", counters));
        top->addSubState(a);
        top->addSubState(b);
        a->addSubState(a1);
        b->addSubState(b1);
        top->setInitialTransition(this->addElement(new zel::fsm::InitialTransition<>(a, nullptr)));
        a->setInitialTransition(this->addElement(new zel::fsm::InitialTransition<>(a1, nullptr)));
        b->setInitialTransition(this->addElement(new zel::fsm::InitialTransition<>(b1, nullptr)));
        a1->addTransition(this->addElement(new Toggle("A1 -> B", b, counters)));
        b1->addTransition(this->addElement(new Toggle("B1 -> A", a, counters)));
        this->setTopState(top);
        this->initialize();
    }
};

// The same machine written by hand.
class SwitchFsm {
public:
    explicit SwitchFsm(Counters* counters) : m_counters(counters) {}

    void dispatch(const boost::intrusive_ptr<Event>& event)
    {
        if (event->getId() != 1) {
            return;
        }
        switch (m_state) {
        case StateId::A1:
            exitState();
            exitState();
            action();
            enterState();
            enterState();
            m_state = StateId::B1;
            break;
        case StateId::B1:
            exitState();
            exitState();
            action();
            enterState();
            enterState();
            m_state = StateId::A1;
            break;
        }
    }

private:
    enum class StateId { A1, B1 };

    // Out of line, as the hooks of a machine function are.
    __attribute__((noinline)) void enterState() { ++m_counters->entries; }
    __attribute__((noinline)) void exitState() { ++m_counters->exits; }
    __attribute__((noinline)) void action() { ++m_counters->actions; }

    Counters* m_counters;
    StateId m_state = StateId::A1;
};

template <class Machine>
void runToggles(benchmark::State& state)
{
    Counters counters;
    Machine machine(&counters);
    const boost::intrusive_ptr<Event> event(new EvToggle);
    for (auto _ : state) {
        machine.dispatch(event);
    }
    benchmark::DoNotOptimize(counters);
    if (counters.actions != static_cast<long>(state.iterations()) || counters.exits < 2 * counters.actions) {
        state.SkipWithError("the transitions did not run");
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_FsmNoLock(benchmark::State& state)
{
    runToggles<ToggleFsm<zel::thread::NoLock>>(state);
}
BENCHMARK(BM_FsmNoLock);

void BM_FsmCriticalSection(benchmark::State& state)
{
    runToggles<ToggleFsm<zel::thread::CriticalSection>>(state);
}
BENCHMARK(BM_FsmCriticalSection);

void BM_HandWrittenSwitch(benchmark::State& state)
{
    runToggles<SwitchFsm>(state);
}
BENCHMARK(BM_HandWrittenSwitch);

} // namespace
