// zel::log::detail::SyncLogGroup: a log group that records its datapoints
// once per sync cycle of an active sync context: at every
// PostRunExecuteEvent that the context's event service dispatches (after
// the cycle's work) it takes one time stamp from its provider and one value
// of every datapoint (AbstractCyclicLogGroup.h). The group is registered
// with the event service only while it is started, so stopped cycles leave
// a gap in the rows.
//
//     SyncLogGroup group(SyncLogGroupConfig("Cycles", 100), syncContext.getEventService(), &clock);
//     group.add(&datapoint);
//     group.start();
//
// start, stop and the destruction of a started group run on the context's
// thread or wait for it (the event service carries out a removal from
// another thread before it returns); start and stop of one group must not
// run at the same time.
#ifndef ZELGENERAL_LOG_DETAIL_SYNCLOGGROUP_H
#define ZELGENERAL_LOG_DETAIL_SYNCLOGGROUP_H

#include "ZelBasic/ITimeStampProvider.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/SyncEvents.h"
#include "ZelGeneral/event/SingleEventHandler.h"
#include "ZelGeneral/log/detail/AbstractCyclicLogGroup.h"
#include "ZelGeneral/log/detail/LogGroupConfig.h"

namespace zel::log::detail {

class SyncLogGroup : public AbstractCyclicLogGroup,
                     public zel::events::SingleEventHandler<zel::activecxt::PostRunExecuteEvent> {
public:
    // Neither the event service nor the provider is owned; null ones throw
    // zel::assert::AssertNotNullFailure.
    SyncLogGroup(const SyncLogGroupConfig& config, zel::events::IEventService* eventService,
                 zel::time::ITimeStampProvider* timeStampProvider);
    ~SyncLogGroup() override;

    // The sampling step of one cycle; the event's contents are not read.
    void handle(const zel::activecxt::PostRunExecuteEvent& event) override;
    using zel::events::SingleEventHandler<zel::activecxt::PostRunExecuteEvent>::handle;

protected:
    void onStart() override;
    void onStop() override;

private:
    SyncLogGroupConfig m_config;
    zel::events::IEventService* m_pEventService;
    zel::time::ITimeStampProvider* m_pTimeStampProvider;
    bool m_registered;
};

} // namespace zel::log::detail

#endif
