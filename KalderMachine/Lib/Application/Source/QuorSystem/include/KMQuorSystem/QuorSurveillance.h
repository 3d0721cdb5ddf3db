// QuorSurveillance: switches the control system off once the rig has stood
// idle (neither the diesel engine on nor the high voltage) for
// DBI_SYSTEM_SHUTDOWN_IDLE_TIME minutes. check, once per machine cycle:
//
//     running        engine or high voltage on: no idle timing
//     idle timing    the stop watch runs with the idle time as time-out
//     warned         one minute before the end: the warning event and the
//                    shutdown pop-up for the drill context (54)
//     shut down      time-out: the shutdown event, DBI_OUT_R_SYSTEM_SHUT_DOWN
//                    set; the next idle check starts a new period
//
// EvResetQuorIdleTimer starts the idle time anew at the next check;
// EvShutdownQuorSystem shuts down at once. The idle time is taken when a
// period starts; the warning compares with the latest value.
#ifndef KMQUORSYSTEM_QUORSURVEILLANCE_H
#define KMQUORSYSTEM_QUORSURVEILLANCE_H

#include <cstdint>

#include <boost/mpl/vector.hpp>

#include "Hw/ZelStopWatch.h"
#include "Hw/os_shell_time.h"
#include "KMEvents/KMExternalMiscEvents.h"
#include "QuorSystem/IEventReport.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

class QuorSurveillance
    : public zel::datapoint::IDatapointSubscriber,
      public zel::events::EventHandler<
          boost::mpl::vector<kalder::misc::EvResetQuorIdleTimer, kalder::misc::EvShutdownQuorSystem>> {
public:
    static constexpr std::int32_t kWarningBeforeMs = 60000;
    static constexpr std::int32_t kPopupProcess = 54;
    static constexpr std::int32_t kPopupText = 100751;
    static constexpr std::int32_t kPopupValue = 3842;

    // Nothing is owned. The stop watch runs on the tick source, by default
    // (and when null) the OS tick count.
    QuorSurveillance(rb::IEventReport* eventReport, zel::events::IEventService* eventService,
                     zel::datapoint::BoolDatapoint* shutdownOutput, zel::datapoint::BoolDatapoint* highVoltage,
                     zel::datapoint::LongDatapoint* idleTimeMinutes, zel::datapoint::BoolDatapoint* engineRunning,
                     std::int32_t warningEventId, std::int32_t shutdownEventId,
                     ZelStopWatch::TickSource ticks = &OSH_getTickCount);
    ~QuorSurveillance() override;
    QuorSurveillance(const QuorSurveillance&) = delete;
    QuorSurveillance& operator=(const QuorSurveillance&) = delete;

    void check();

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;
    using EventHandler::handle;
    void handle(const kalder::misc::EvResetQuorIdleTimer& event) override;
    void handle(const kalder::misc::EvShutdownQuorSystem& event) override;

private:
    void shutDown();

    rb::IEventReport* m_pEventReport;
    zel::events::IEventService* m_pEventService;
    zel::datapoint::BoolDatapoint* m_pShutdownOutput;
    zel::datapoint::BoolDatapoint* m_pHighVoltage;
    zel::datapoint::LongDatapoint* m_pIdleTime;
    zel::datapoint::BoolDatapoint* m_pEngineRunning;
    std::int32_t m_warningEventId;
    std::int32_t m_shutdownEventId;
    ZelStopWatch m_stopWatch;
    bool m_idleTiming = false;
    bool m_warningGiven = false;
    bool m_engineRunning = false;
    bool m_highVoltageOn = false;
    std::int32_t m_idleTimeMs = 0;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

#endif
