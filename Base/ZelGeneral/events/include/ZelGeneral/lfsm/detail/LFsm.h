// zel::lfsm::LFsm<M>: a small flat state machine. A state is a member
// function of the machine class M (which derives from LFsm<M>) taking the
// event and answering a StateResult; events wait in a ring of fixed
// capacity.
//
// Event numbers 0, 1 and 2 belong to the engine: initialisation (delivered
// once to the initial state by start), entry into a state and exit from it.
// A state asks for a change only through its result (transition(target));
// the old state then gets the exit event, the target the entry event.
//
// dispatch queues the event and, unless the machine is already delivering
// (an event dispatched from a state function), delivers everything queued
// in order. Before start it throws IllegalStateException "LFsm not
// initialized". A full queue loses its oldest event, reported as "Event
// queue overflow". An exception from a state function is reported, leaves
// dispatch, and the events still queued are delivered by the next dispatch.
//
// Not locked: one thread drives a machine.
#ifndef ZELGENERAL_LFSM_DETAIL_LFSM_H
#define ZELGENERAL_LFSM_DETAIL_LFSM_H

#include <cstdint>
#include <exception>

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Exceptions.h"
#include "ZelBasic/ZelRingBuffer.h"
#include "ZelGeneral/lfsm/ILEventDispatcher.h"

namespace zel::lfsm {

constexpr std::int32_t kLEventInit = 0;
constexpr std::int32_t kLEventEntry = 1;
constexpr std::int32_t kLEventExit = 2;

template <class M>
class LFsm : public ILEventDispatcher {
public:
    struct StateResult;
    using State = StateResult (M::*)(const LEventPtr& event);

    enum ResultKind : std::int32_t { RESULT_TRANSITION = 0, RESULT_NOT_HANDLED = 1, RESULT_HANDLED = 2 };

    struct StateResult {
        ResultKind kind;
        State target;
    };

    static StateResult transition(State target) { return StateResult{RESULT_TRANSITION, target}; }
    static StateResult handled() { return StateResult{RESULT_HANDLED, nullptr}; }
    static StateResult notHandled() { return StateResult{RESULT_NOT_HANDLED, nullptr}; }

    LFsm(State initial, long capacity) : m_state(initial), m_initialised(false), m_processing(false), m_queue(capacity) {}
    ~LFsm() override = default;
    LFsm(const LFsm&) = delete;
    LFsm& operator=(const LFsm&) = delete;

    void dispatch(const LEventPtr& event) override
    {
        if (!m_initialised) {
            throw zel::exception::IllegalStateException(__FILE__, __LINE__, std::string("LFsm not initialized"));
        }
        if (m_queue.isFull()) {
            LEventPtr dropped;
            m_queue.pop(dropped);
            DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Event queue overflow");
        }
        m_queue.push(event);
        if (!m_processing) {
            run();
        }
    }

protected:
    bool isInState(State state) const { return m_state == state; }

    // Called by M's constructor once its own members are set.
    void start()
    {
        m_initialised = true;
        {
            ProcessingGuard guard(m_processing);
            deliver(m_state, LEvent::prototype(kLEventInit));
            deliver(m_state, LEvent::prototype(kLEventEntry));
        }
        run();
    }

private:
    // Clears the processing flag on every way out.
    class ProcessingGuard {
    public:
        explicit ProcessingGuard(bool& flag) : m_flag(flag) { m_flag = true; }
        ~ProcessingGuard() { m_flag = false; }
        ProcessingGuard(const ProcessingGuard&) = delete;
        ProcessingGuard& operator=(const ProcessingGuard&) = delete;

    private:
        bool& m_flag;
    };

    StateResult deliver(State state, const LEventPtr& event)
    {
        try {
            return (static_cast<M*>(this)->*state)(event);
        } catch (const std::exception& e) {
            DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "State function failed: %s", e.what());
            throw;
        } catch (...) {
            DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "State function failed");
            throw;
        }
    }

    void run()
    {
        ProcessingGuard guard(m_processing);
        LEventPtr event;
        while (m_queue.pop(event)) {
            const StateResult result = deliver(m_state, event);
            event.reset();
            if (result.kind == RESULT_TRANSITION && result.target != nullptr) {
                deliver(m_state, LEvent::prototype(kLEventExit));
                m_state = result.target;
                deliver(m_state, LEvent::prototype(kLEventEntry));
            }
        }
    }

    State m_state;
    bool m_initialised;
    bool m_processing;
    ZelRingBuffer<LEventPtr> m_queue;
};

} // namespace zel::lfsm

#endif
