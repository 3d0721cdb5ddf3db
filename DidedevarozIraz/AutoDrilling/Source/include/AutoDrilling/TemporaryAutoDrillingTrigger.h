// rb::autoDrilling::TemporaryAutoDrillingTrigger: starts and quits the
// automatic drilling sequence on the request items.
//
//     Idle --DBI_TRIG_AUTO_DRILLING_SEQUENCE true while permitted--> Requested
//     Requested --next execute: EvStartAutoDrilling, EV_AUTO_ON on--> Running
//     Requested --start item false, or true while not permitted--> Idle
//     Running --EvAutoDrillingDone or EvAutoDrillingFailed: EV_AUTO_ON off,
//               start item false--> Idle
//
// In Running a start request publishes nothing more. DBI_TRIG_QUIT_AUTO_SEQUENCE
// true clears both items and publishes EvQuitAutoSequence in every state;
// EV_AUTO_ON stays until the machine answers done or failed. Both events
// are published on the event service as their shared instances.
#ifndef AUTODRILLING_TEMPORARYAUTODRILLINGTRIGGER_H
#define AUTODRILLING_TEMPORARYAUTODRILLINGTRIGGER_H

#include <boost/mpl/vector.hpp>

#include "AutoDrilling/IAutoPermissionHandler.h"
#include "QuorSystem/AutoEvents.h"
#include "QuorSystem/IEventReport.h"
#include "Tools/IDebugLogger.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

namespace rb::autoDrilling {

using AutoDrillingTriggerEvents = boost::mpl::vector<rb::EvAutoDrillingDone, rb::EvAutoDrillingFailed>;

class TemporaryAutoDrillingTrigger : public zel::events::EventHandler<AutoDrillingTriggerEvents>,
                                     public zel::datapoint::IDatapointSubscriber {
public:
    // A null permission handler, event service or event report throws
    // AssertNotNullFailure naming it. The trace goes to the logger when
    // one is given. Nothing is owned; the subscriptions are withdrawn when
    // the trigger is destroyed.
    TemporaryAutoDrillingTrigger(rb::IAutoPermissionHandler* permissionHandler,
                                 zel::events::IEventService* eventService, rb::IEventReport* eventReport,
                                 zel::datapoint::BoolDatapoint* startTrigger,
                                 zel::datapoint::BoolDatapoint* quitTrigger,
                                 ruDedu::tools::IDebugLogger* traceLogger = nullptr);
    ~TemporaryAutoDrillingTrigger() override = default;
    TemporaryAutoDrillingTrigger(const TemporaryAutoDrillingTrigger&) = delete;
    TemporaryAutoDrillingTrigger& operator=(const TemporaryAutoDrillingTrigger&) = delete;

    // Once per cycle, after the automatic drilling's own cycle.
    void execute();

    using EventHandler::handle;
    void handle(const rb::EvAutoDrillingDone& event) override;
    void handle(const rb::EvAutoDrillingFailed& event) override;
    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

    bool isSequenceStarted() const { return m_bSequenceStarted; }
    bool isStartRequested() const { return m_bStartRequested; }

private:
    void sequenceEnded(const char* text);
    void reportAutoOn(bool on);
    void trace(const char* text);

    rb::IAutoPermissionHandler* m_pAutoPermissionHandler;
    zel::events::IEventService* m_pEventService;
    rb::IEventReport* m_pEventReport;
    zel::datapoint::BoolDatapoint* m_dpStartTrigger;
    zel::datapoint::BoolDatapoint* m_dpQuitTrigger;
    ruDedu::tools::IDebugLogger* m_pTraceLogger;
    bool m_bSequenceStarted = false;
    bool m_bStartRequested = false;
    zel::datapoint::FollowedDatapoints m_followed;
    zel::events::EventServiceEntry<AutoDrillingTriggerEvents> m_eventEntry;
};

} // namespace rb::autoDrilling

#endif
