// The eleven kinds of zel::fsm::TraceEvent and their texts. State events name
// the state; transition events keep the triggering event alive and name the
// transition, the source and the target state; guard events name the guard
// and its transition. The four state kinds are one template (StateEvent) and
// the four kinds that name a transition's route another (RouteEvent), each
// given its kind and its texts; the names of the kinds are aliases of them.
#ifndef ZELGENERAL_FSM_DETAIL_TRACEEVENTS_H
#define ZELGENERAL_FSM_DETAIL_TRACEEVENTS_H

#include <string>

#include <boost/intrusive_ptr.hpp>

#include "ZelBasic/StringBuilder.h"
#include "ZelBasic/TimeStamp.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/fsm/IGuard.h"
#include "ZelGeneral/fsm/IState.h"
#include "ZelGeneral/fsm/ITransition.h"
#include "ZelGeneral/fsm/TraceEvent.h"

namespace zel::fsm::detail {

// Each trace event captures pointers and a time stamp when it is recorded and builds its text only
// when toString is called. MutableTrace::record creates the events in pool blocks, passing the
// element first, then the time stamp, then whatever else the kind needs. This base keeps the
// element and the stamp, the transition and guard layers add their pointers and a helper for the
// shared part of the sentence, and the final classes supply getType and toString. toString appends
// to the caller's builder and returns it, so calls can be chained.
template <class I, class ThreadingModel>
class AbstractTraceEventImpl : public TraceEvent<ThreadingModel> {
public:
    AbstractTraceEventImpl(I* pElement, const zel::time::TimeStamp& timeStamp)
        : m_pElement(pElement), m_timeStamp(timeStamp)
    {
    }

    const IFsmElement* getElement() const override { return m_pElement; }
    const zel::time::TimeStamp& getTimeStamp() const override { return m_timeStamp; }

protected:
    // Asks the element for its name while the text is being built, not at recording time, so the
    // element must be non-null and still exist then.
    const char* name() const { return m_pElement->getName().c_str(); }

private:
    I* m_pElement;
    zel::time::TimeStamp m_timeStamp;
};

template <class ThreadingModel>
class TransitionEvent : public AbstractTraceEventImpl<ITransition, ThreadingModel> {
public:
    // Copying the intrusive pointer takes a reference on the triggering event, given back when
    // this trace event is destroyed. Source and target are plain pointers and are not kept alive.
    TransitionEvent(ITransition* pTransition, const zel::time::TimeStamp& timeStamp,
                    const boost::intrusive_ptr<zel::events::Event>& event, IState* pSource, IState* pTarget)
        : AbstractTraceEventImpl<ITransition, ThreadingModel>(pTransition, timeStamp),
          m_event(event),
          m_pSource(pSource),
          m_pTarget(pTarget)
    {
    }

protected:
    const boost::intrusive_ptr<zel::events::Event>& event() const { return m_event; }

    // "'<transition>' from '<source>' to '<target>'"
    StringBuilder& appendRoute(StringBuilder& text) const
    {
        // The this-> is required: name() belongs to a base that depends on the template parameter,
        // so an unqualified call would not find it. For transition T1 from A to B the result is
        // 'T1' from 'A' to 'B'.
        return text.append('\'')
            .append(this->name())
            .append("' from '")
            .append(m_pSource->getName().c_str())
            .append("' to '")
            .append(m_pTarget->getName().c_str())
            .append('\'');
    }

private:
    boost::intrusive_ptr<zel::events::Event> m_event;
    IState* m_pSource;
    IState* m_pTarget;
};

// The guard is the element here, so getElement answers the guard; the transition serves only the
// text.
template <class ThreadingModel>
class GuardEvent : public AbstractTraceEventImpl<IGuard, ThreadingModel> {
public:
    GuardEvent(IGuard* pGuard, const zel::time::TimeStamp& timeStamp, ITransition* pTransition)
        : AbstractTraceEventImpl<IGuard, ThreadingModel>(pGuard, timeStamp), m_pTransition(pTransition)
    {
    }

protected:
    // "'<guard>' of '<transition>'"
    StringBuilder& appendGuard(StringBuilder& text) const
    {
        return text.append('\'')
            .append(this->name())
            .append("' of '")
            .append(m_pTransition->getName().c_str())
            .append('\'');
    }

private:
    ITransition* m_pTransition;
};

// A state event of the kind: "<verb> state '<state>'."
template <class ThreadingModel, TraceKind Kind, const char* Verb>
class StateEvent : public AbstractTraceEventImpl<IState, ThreadingModel> {
public:
    using AbstractTraceEventImpl<IState, ThreadingModel>::AbstractTraceEventImpl;
    // The same TraceKind value that MutableTrace tests against its mask, so a reader can tell the
    // kinds apart without a cast.
    int getType() const override { return Kind; }
    StringBuilder& toString(StringBuilder& text) const override
    {
        // With the verb "Entering" and a state named Idle this gives: Entering state 'Idle'.
        return text.append(Verb).append(" state '").append(this->name()).append("'.");
    }
};

// Named arrays, because a string literal cannot itself be a template argument. Being inline, each
// has one address in the whole program, so every translation unit that names StateEnter means the
// same type.
inline constexpr char kEnteringText[] = "Entering";
inline constexpr char kEnteredText[] = "Entered";
inline constexpr char kExitingText[] = "Exiting";
inline constexpr char kExitedText[] = "Exited";

// The kind in each alias must match the one MutableTrace passes to record with it; otherwise the
// mask would filter by one kind while getType reports another.
template <class ThreadingModel>
using StateEnter = StateEvent<ThreadingModel, kTraceStateEnter, kEnteringText>;
template <class ThreadingModel>
using StateEntered = StateEvent<ThreadingModel, kTraceStateEntered, kEnteredText>;
template <class ThreadingModel>
using StateExit = StateEvent<ThreadingModel, kTraceStateExit, kExitingText>;
template <class ThreadingModel>
using StateExited = StateEvent<ThreadingModel, kTraceStateExited, kExitedText>;

// Not a RouteEvent, since its text names the triggering event instead of the source and target
// states.
template <class ThreadingModel>
class TransitionTriggered : public TransitionEvent<ThreadingModel> {
public:
    using TransitionEvent<ThreadingModel>::TransitionEvent;
    int getType() const override { return kTraceTransitionTriggered; }
    StringBuilder& toString(StringBuilder& text) const override
    {
        text.append("Transition '")
            .append(this->name())
            .append("' triggered by '")
            .append(this->event()->getTypeName());
        // Fetched once, so the text tested for emptiness is the text appended.
        const std::string description = this->event()->getDescription();
        // The quote opened before the type name is still open here. The description clause closes
        // it and opens another, so the final "'." fits both cases: "triggered by 'Stop'." or
        // "triggered by 'Stop' with description 'user'."
        if (!description.empty()) {
            text.append("' with description '").append(description);
        }
        return text.append("'.");
    }
};

// A transition event of the kind that names the route:
// "<before>'<transition>' from '<source>' to '<target>'<after>"
template <class ThreadingModel, TraceKind Kind, const char* Before, const char* After>
class RouteEvent : public TransitionEvent<ThreadingModel> {
public:
    using TransitionEvent<ThreadingModel>::TransitionEvent;
    int getType() const override { return Kind; }
    StringBuilder& toString(StringBuilder& text) const override
    {
        // The leading text is appended while the argument is evaluated, hence before the route;
        // the closing text follows on the same builder.
        return this->appendRoute(text.append(Before)).append(After);
    }
};

// RouteEvent adds no spacing of its own, so the leading texts end in a space and kCompletedText
// begins with one, while kStopText follows the last quote directly.
inline constexpr char kFiringText[] = "Firing ";
inline constexpr char kTransitionText[] = "Transition ";
inline constexpr char kExecutingActionText[] = "Executing action of transition ";
inline constexpr char kActionText[] = "Action of transition ";
inline constexpr char kStopText[] = ".";
inline constexpr char kCompletedText[] = " completed.";

template <class ThreadingModel>
using TransitionFiring = RouteEvent<ThreadingModel, kTraceTransitionFiring, kFiringText, kStopText>;
template <class ThreadingModel>
using TransitionCompleted = RouteEvent<ThreadingModel, kTraceTransitionCompleted, kTransitionText, kCompletedText>;
template <class ThreadingModel>
using ExecutingTransitionAction =
    RouteEvent<ThreadingModel, kTraceExecutingTransitionAction, kExecutingActionText, kStopText>;
template <class ThreadingModel>
using TransitionActionCompleted =
    RouteEvent<ThreadingModel, kTraceTransitionActionCompleted, kActionText, kCompletedText>;

template <class ThreadingModel>
class EvaluatingGuard : public GuardEvent<ThreadingModel> {
public:
    using GuardEvent<ThreadingModel>::GuardEvent;
    int getType() const override { return kTraceEvaluatingGuard; }
    StringBuilder& toString(StringBuilder& text) const override
    {
        return this->appendGuard(text.append("Evaluating guard ")).append('.');
    }
};

template <class ThreadingModel>
class GuardEvaluated : public GuardEvent<ThreadingModel> {
public:
    // The result comes last because record forwards its extra arguments in the order
    // guardEvaluated gives them: transition, then result.
    GuardEvaluated(IGuard* pGuard, const zel::time::TimeStamp& timeStamp, ITransition* pTransition, bool result)
        : GuardEvent<ThreadingModel>(pGuard, timeStamp, pTransition), m_result(result)
    {
    }
    int getType() const override { return kTraceGuardEvaluated; }
    StringBuilder& toString(StringBuilder& text) const override
    {
        // The outcome goes in as a bool; how it is spelled is left to StringBuilder.
        return this->appendGuard(text.append("Guard ")).append(" evaluated: ").append(m_result).append('.');
    }

private:
    bool m_result;
};

} // namespace zel::fsm::detail

#endif
