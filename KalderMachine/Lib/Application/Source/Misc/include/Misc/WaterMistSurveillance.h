// kalder::misc::WaterMistSurveillance: while the external air valve is on
// and the drilling feeds towards the rock with rotation, an air flow below
// 0.5 for one second stops the feed (drill command 2, rotation stays on)
// and reports EV_AIRFLOW_WATERMIST_LOW (20636). A flow that stays low is
// reported once; the next error needs a recovery (or the conditions to end)
// and a new low second. The check runs on the drill context's
// RunExecuteEvent.
#ifndef MISC_WATERMISTSURVEILLANCE_H
#define MISC_WATERMISTSURVEILLANCE_H

#include <cstdint>

#include <boost/mpl/vector.hpp>

#include "MainDrillFSM/DrillFsmEvents.h"
#include "MainDrillFSM/IDrillCommandBroker.h"
#include "QuorSystem/EventFamily.h"
#include "QuorSystem/IEventReport.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/activecxt/SyncEvents.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

namespace kalder::misc {

class WaterMistSurveillance : public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr std::int32_t EV_AIRFLOW_WATERMIST_LOW = 20636;
    static constexpr int kStopFeedLeaveRotationOn = 2;
    static constexpr double kMinimumFlow = 0.5;
    static constexpr std::int32_t kErrorDelayMs = 1000;

    RB_SHARED_TIME_EVENT(EvWaterMistSurveillanceErrorTimer);

    using HandledEvents =
        boost::mpl::vector<EvWaterMistSurveillanceErrorTimer, rb::drillfsm::EvDrillRotationAndFeedTowardsRockEnter,
                           rb::drillfsm::EvLockedDrillFeedOff, zel::activecxt::RunExecuteEvent>;

    class InternalEventHandler : public zel::events::EventHandler<HandledEvents> {
    public:
        explicit InternalEventHandler(WaterMistSurveillance* owner) : m_pOwner(owner) {}
        using EventHandler::handle;
        void handle(const EvWaterMistSurveillanceErrorTimer&) override { m_pOwner->errorAction(); }
        void handle(const rb::drillfsm::EvDrillRotationAndFeedTowardsRockEnter&) override
        {
            m_pOwner->m_towardsRock = true;
        }
        void handle(const rb::drillfsm::EvLockedDrillFeedOff&) override { m_pOwner->m_towardsRock = false; }
        void handle(const zel::activecxt::RunExecuteEvent&) override { m_pOwner->supervise(); }

    private:
        WaterMistSurveillance* m_pOwner;
    };

    // Nothing handed in is owned. The event service is kept only to
    // unregister.
    WaterMistSurveillance(zel::events::IEventService* eventService, zel::time::ITimerService* timerService,
                          IDrillCommandBroker* drillCommandBroker, rb::IEventReport* eventReport,
                          zel::datapoint::BoolDatapoint* airValve, zel::datapoint::FloatDatapoint* airFlow);
    ~WaterMistSurveillance() override;
    WaterMistSurveillance(const WaterMistSurveillance&) = delete;
    WaterMistSurveillance& operator=(const WaterMistSurveillance&) = delete;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;
    bool isArmed() const { return m_armed; }

private:
    void supervise();
    void errorAction();

    zel::time::ITimerService* m_pTimerService;
    IDrillCommandBroker* m_pDrillCommandBroker;
    rb::IEventReport* m_pEventReport;
    zel::datapoint::BoolDatapoint* m_pAirValve;
    zel::datapoint::FloatDatapoint* m_pAirFlow;
    bool m_airValveOn = false;
    bool m_towardsRock = false;
    bool m_armed = false;
    InternalEventHandler m_handler;
    zel::events::IEventService* m_pEventService;
    zel::datapoint::FollowedDatapoints m_watch{this};
    zel::events::EventServiceEntry<HandledEvents> m_eventEntry;
};

} // namespace kalder::misc

#endif
