// The events of the job spooler: a job's time-out, and a step to run on the
// context's thread.
#ifndef ZELGENERAL_SRC_JOB_JOBSPOOLEREVENTS_H
#define ZELGENERAL_SRC_JOB_JOBSPOOLEREVENTS_H

#include <cstdint>
#include <functional>

#include "ZelGeneral/activecxt/TimeEvent.h"
#include "ZelGeneral/event/Event.h"

namespace zel::job::detail {

// Carries the spooler marker as its id.
class JobTimeoutEvent : public zel::time::TimeEvent {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(JobTimeoutEvent, zel::time::TimeEvent)
public:
    JobTimeoutEvent(std::int32_t marker, std::int32_t jobId) : TimeEvent(2, marker), m_jobId(jobId) {}
    JobTimeoutEvent(const JobTimeoutEvent& other) = default;
    ~JobTimeoutEvent() override;

    std::int32_t getJobId() const { return m_jobId; }

private:
    std::int32_t m_jobId;
};

// A step of one spooler that must run on its context's thread.
class JobSpoolerStepEvent : public zel::events::Event {
    IMPLEMENT_SINGLE_INHERITANCE_CHAIN(JobSpoolerStepEvent, zel::events::Event)
public:
    JobSpoolerStepEvent(const void* spooler, std::function<void()> step)
        : Event(2, 0),
          m_spooler(spooler),
          m_step(std::move(step))
    {
    }
    JobSpoolerStepEvent(const JobSpoolerStepEvent& other) = default;
    ~JobSpoolerStepEvent() override;

    const void* getSpooler() const { return m_spooler; }
    void run() const { m_step(); }

private:
    const void* m_spooler;
    std::function<void()> m_step;
};

} // namespace zel::job::detail

#endif
