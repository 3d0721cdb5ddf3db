// The elements of the drill feed control's machines whose work is one
// operation on the machine's data: a state runs its entry and exit hooks,
// an internal transition its action (any may be empty), and an external
// transition only changes the state.
#ifndef DRILLCONTROL_SRC_FEEDCONTROLSTATES_H
#define DRILLCONTROL_SRC_FEEDCONTROLSTATES_H

#include <functional>
#include <utility>

#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/fsm/ExternalTransition.h"
#include "ZelGeneral/fsm/IState.h"
#include "ZelGeneral/fsm/InternalTransition.h"
#include "ZelGeneral/fsm/State.h"

namespace rb::drillControl::drillFeedControl {

template <class Data>
using DataHook = std::function<void(Data&)>;

template <class Data>
class HookState : public zel::fsm::State<Data> {
public:
    HookState(const char* name, Data* data, DataHook<Data> entry, DataHook<Data> exit = nullptr)
        : zel::fsm::State<Data>(name, data), m_entry(std::move(entry)), m_exit(std::move(exit))
    {
    }

protected:
    void onEntry(const zel::events::Event&) override
    {
        if (m_entry) {
            m_entry(*this->getFsm());
        }
    }
    void onExit(const zel::events::Event&) override
    {
        if (m_exit) {
            m_exit(*this->getFsm());
        }
    }

private:
    DataHook<Data> m_entry;
    DataHook<Data> m_exit;
};

template <class Ev, class Data>
class HookTransition : public zel::fsm::InternalTransition<Ev, 0, Data> {
public:
    HookTransition(const char* name, Data* data, DataHook<Data> action = nullptr)
        : zel::fsm::InternalTransition<Ev, 0, Data>(name, data), m_action(std::move(action))
    {
    }

protected:
    void action(const Ev&) override
    {
        if (m_action) {
            m_action(*this->getFsm());
        }
    }

private:
    DataHook<Data> m_action;
};

template <class Ev, class Data>
zel::fsm::ExternalTransition<Ev, 0, Data>* transitionTo(const char* name, zel::fsm::IState* target, Data* data)
{
    return new zel::fsm::ExternalTransition<Ev, 0, Data>(name, target, data);
}

} // namespace rb::drillControl::drillFeedControl

#endif
