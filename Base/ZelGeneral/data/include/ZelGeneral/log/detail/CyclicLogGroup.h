// zel::log::detail::CyclicLogGroup: a log group that records its datapoints
// at a fixed period: a periodic timer of an active context's timer service
// expires once per period of the configuration (milliseconds), and at each
// expiry the group takes one time stamp from the timer service's provider
// and one value of every datapoint (AbstractCyclicLogGroup.h). The row's
// time is when the step runs on the context's thread.
//
//     CyclicLogGroup group(CyclicLogGroupConfig("Pressures", 1000, 100), timingContext.getTimerService());
//     group.add(&datapoint);
//     group.start();   // first row one period later
//
// The group is its own time handler and knows its expiries by its own time
// event object, so several cyclic groups may share one context. start
// registers the handler and schedules the timer (once, however often it is
// called); stop removes and cancels them on every call. The timer service
// carries its calls out on the context's thread and returns from a removal
// made elsewhere once it is done, so a stopped or destroyed group gets no
// further expiry; an expiry published before the removal took effect may
// still add a row. start and stop of one group must not run at the same
// time.
#ifndef ZELGENERAL_LOG_DETAIL_CYCLICLOGGROUP_H
#define ZELGENERAL_LOG_DETAIL_CYCLICLOGGROUP_H

#include <boost/intrusive_ptr.hpp>

#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/activecxt/TimeEvent.h"
#include "ZelGeneral/log/detail/AbstractCyclicLogGroup.h"
#include "ZelGeneral/log/detail/LogGroupConfig.h"
#include "ZelGeneral/log/detail/TimeEventInstanceHandler.h"

namespace zel::log::detail {

class CyclicLogGroup : public AbstractCyclicLogGroup,
                       public zel::time::TimeEventInstanceHandler<zel::time::TimeEvent> {
public:
    // The timer service is not owned; null throws
    // zel::assert::AssertNotNullFailure.
    CyclicLogGroup(const CyclicLogGroupConfig& config, zel::time::ITimerService* timerService);
    ~CyclicLogGroup() override;

    // The sampling step of one expiry of the group's own timer.
    void handle(const zel::time::TimeEvent& event) override;
    using zel::time::TimeEventInstanceHandler<zel::time::TimeEvent>::handle;

protected:
    void onStart() override;
    void onStop() override;

private:
    CyclicLogGroupConfig m_config;
    zel::time::ITimerService* m_pTimerService;
    bool m_timerRunning;
    boost::intrusive_ptr<zel::time::TimeEvent> m_timeEvent;
};

} // namespace zel::log::detail

#endif
