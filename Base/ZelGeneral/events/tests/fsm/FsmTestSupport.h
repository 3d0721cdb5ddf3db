// States and transitions of the state machine tests, and the events of the
// event tests they react to. Hooks, actions and guards write what they do
// into a shared log.
#ifndef ZELGENERAL_TESTS_FSM_FSMTESTSUPPORT_H
#define ZELGENERAL_TESTS_FSM_FSMTESTSUPPORT_H

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "ZelBasic/StringBuilder.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/fsm/ExternalTransition.h"
#include "ZelGeneral/fsm/IFsm.h"
#include "ZelGeneral/fsm/IGuard.h"
#include "ZelGeneral/fsm/InternalTransition.h"
#include "ZelGeneral/fsm/State.h"
#include "event/TestEvents.h"

namespace fsmtest {

using eventtest::EvA;
using eventtest::EvB;
using eventtest::EvC;
using eventtest::EvOther;
using zel::events::Event;
using Log = std::vector<std::string>;

// An event with a description.
class EvDescribed : public Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(EvDescribed, Event)
    EvDescribed() : Event(2, 0) {}

protected:
    void describe(StringBuilder& text) const override { text.append("depth 12"); }
};

inline boost::intrusive_ptr<Event> ev(Event* event)
{
    return boost::intrusive_ptr<Event>(event);
}

// A state whose hooks log "enter X" and "exit X" and may throw.
class LoggingState : public zel::fsm::State<zel::fsm::IFsm> {
public:
    LoggingState(const char* name, Log& log) : State(name, nullptr), m_log(log) {}

    std::function<void()> onEntryHook;
    bool throwOnExit = false;

protected:
    void onEntry(const Event& /*event*/) override
    {
        m_log.push_back(std::string("enter ") + getName().c_str());
        if (onEntryHook) {
            onEntryHook();
        }
    }
    void onExit(const Event& /*event*/) override
    {
        m_log.push_back(std::string("exit ") + getName().c_str());
        if (throwOnExit) {
            throw std::runtime_error("exit failed");
        }
    }

private:
    Log& m_log;
};

// A transition of kind Transition on Ev whose action logs "action <name>"
// and runs a hook.
template <class Transition, class Ev>
class LoggingAction : public Transition {
public:
    std::function<void()> actionHook;

protected:
    template <class... Args>
    explicit LoggingAction(Log& log, Args&&... transitionArgs)
        : Transition(std::forward<Args>(transitionArgs)...), m_log(log)
    {
    }

    void action(const Ev& /*event*/) override
    {
        m_log.push_back(std::string("action ") + this->getName().c_str());
        if (actionHook) {
            actionHook();
        }
    }

private:
    Log& m_log;
};

template <class Ev>
class LoggingTransition : public LoggingAction<zel::fsm::ExternalTransition<Ev>, Ev> {
public:
    LoggingTransition(const char* name, zel::fsm::IState* pTarget, Log& log)
        : LoggingAction<zel::fsm::ExternalTransition<Ev>, Ev>(log, name, pTarget, nullptr)
    {
    }
};

template <class Ev>
class LoggingInternalTransition : public LoggingAction<zel::fsm::InternalTransition<Ev>, Ev> {
public:
    LoggingInternalTransition(const char* name, Log& log)
        : LoggingAction<zel::fsm::InternalTransition<Ev>, Ev>(log, name, nullptr)
    {
    }
};

// A guard with a settable result that logs "guard <name>".
class LoggingGuard : public zel::fsm::IGuard {
public:
    LoggingGuard(const char* name, Log& log, bool result = true) : m_name(name), m_log(log), m_result(result) {}
    const ZelString& getName() const override { return m_name; }
    bool evaluate(const Event& /*event*/) override
    {
        m_log.push_back(std::string("guard ") + m_name.c_str());
        return m_result;
    }

private:
    ZelString m_name;
    Log& m_log;
    bool m_result;
};

} // namespace fsmtest

#endif
