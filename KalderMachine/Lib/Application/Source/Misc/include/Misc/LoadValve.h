// LoadValve: loads the carrier's hydraulic pump. Once per cycle update
// writes DBI_CARRIER_HYD_PUMP_LOAD_CURRENT to DBI_OUT_R_CARRIER_HYD_PUMP_LOAD
// while a user requests and the valve is ready, otherwise 0; while
// DBI_KM_COMMON_FORCED_OUTPUT is set it writes nothing. The valve is ready
// once the start delay has passed since EvAuxilarySystemStarted; the stop
// of the auxiliary system and an emergency stop make it wait for the next
// start and another full delay. An emergency stop also drops every request
// and writes 0 at once.
//
//     LoadValve valve(eventService, output, loadCurrent, forced, emergencyStop, 5000);
//     valve.request(4);   // the water pump
//     valve.update();     // every cycle
//
// Everything runs on the drill context's thread. A user number outside 0..7
// is a failed check and changes nothing.
#ifndef MISC_LOADVALVE_H
#define MISC_LOADVALVE_H

#include <array>
#include <cstdint>

#include <boost/mpl/vector.hpp>

#include "Hw/ZelStopWatch.h"
#include "Misc/ILoadValve.h"
#include "QuorSystem/MotorControlEvents.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

using LoadValveEvents =
    boost::mpl::vector<rb::motorcontrol::EvAuxilarySystemStarted, rb::motorcontrol::EvAuxilarySystemStopped>;

class LoadValve : public ILoadValve,
                  public zel::datapoint::IDatapointSubscriber,
                  public zel::events::EventHandler<LoadValveEvents> {
public:
    static constexpr std::int32_t kUsers = 8;

    // Nothing is owned; a null event service throws AssertNotNullFailure
    // ("LoadValve::m_pEventService"). The delay runs on the tick source
    // (the OS tick count when none is given).
    LoadValve(zel::events::IEventService* eventService, zel::datapoint::LongDatapoint* output,
              zel::datapoint::LongDatapoint* loadCurrent, zel::datapoint::BoolDatapoint* forcedOutput,
              zel::datapoint::BoolDatapoint* emergencyStop, std::int32_t startDelayMs,
              ZelStopWatch::TickSource ticks = nullptr);
    ~LoadValve() override;
    LoadValve(const LoadValve&) = delete;
    LoadValve& operator=(const LoadValve&) = delete;

    void request(std::int32_t user) override;
    void release(std::int32_t user) override;
    void update() override;

    // Whether the user's request is set (false outside 0..7).
    bool isRequested(std::int32_t user) const;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

    using EventHandler::handle;
    void handle(const rb::motorcontrol::EvAuxilarySystemStarted& event) override;
    void handle(const rb::motorcontrol::EvAuxilarySystemStopped& event) override;

private:
    bool isValidUser(std::int32_t user, std::int32_t line) const;
    void emergencyStop();

    zel::datapoint::LongDatapoint* m_pOutput;
    zel::datapoint::LongDatapoint* m_pLoadCurrent;
    zel::datapoint::BoolDatapoint* m_pForcedOutput;
    zel::datapoint::BoolDatapoint* m_pEmergencyStop;
    bool m_emergencyStopActive = false;
    bool m_forcedOutputActive = false;
    std::array<bool, kUsers> m_requests{};
    std::int32_t m_startDelayMs;
    std::int32_t m_loadCurrent = 0;
    ZelStopWatch m_startDelay;
    zel::events::IEventService* m_pEventService;
    zel::datapoint::FollowedDatapoints m_watch{this};
    zel::events::EventServiceEntry<LoadValveEvents> m_eventEntry;
};

#endif
