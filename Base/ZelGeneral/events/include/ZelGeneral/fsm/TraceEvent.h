// zel::fsm::TraceEvent<ThreadingModel>: one recorded step of a machine (a
// state entered or exited, a transition triggered, firing, running its action
// or completed, a guard evaluated), with the time it was recorded. Trace
// events live in 128-byte blocks of their trace's pool and are held through
// boost::intrusive_ptr only. ThreadingModel is zel::util::SingleThread or
// zel::util::MultiThread (atomic reference count).
#ifndef ZELGENERAL_FSM_TRACEEVENT_H
#define ZELGENERAL_FSM_TRACEEVENT_H

#include "ZelBasic/RefCountingObject.h"
#include "ZelBasic/SmallObject.h"
#include "ZelBasic/StringBuilder.h"
#include "ZelBasic/TimeStamp.h"
#include "ZelGeneral/fsm/IFsmElement.h"

namespace zel::fsm {

// The kind bits of the trace events (getType) and of a trace's mask.
enum TraceKind : unsigned int {
    kTraceStateEnter = 1,
    kTraceStateEntered = 2,
    kTraceStateExit = 4,
    kTraceStateExited = 8,
    kTraceTransitionTriggered = 16,
    kTraceTransitionFiring = 32,
    kTraceTransitionCompleted = 64,
    kTraceExecutingTransitionAction = 128,
    kTraceTransitionActionCompleted = 256,
    kTraceEvaluatingGuard = 512,
    kTraceGuardEvaluated = 1024,
    kTraceAll = 0xFFFFFFFFU,
};

template <class ThreadingModel>
class TraceEvent : public zel::memory::SmallObject<128>, public zel::util::RefCountingObject<ThreadingModel> {
public:
    // The traced state, transition or guard.
    virtual const IFsmElement* getElement() const = 0;
    virtual const zel::time::TimeStamp& getTimeStamp() const = 0;
    // The kind bit (TraceKind).
    virtual int getType() const = 0;
    // Appends the event's text and returns the builder.
    virtual StringBuilder& toString(StringBuilder& text) const = 0;
};

} // namespace zel::fsm

#endif
