// km::diagnostics::OilLeakageSupervisorKM: the machine's oil leakage
// supervision. It sums the volume changes of its enabled clients once per
// cycle (update) and finds a leak when the sum of their allowed losses is
// not greater than the oil lost (minus the sum of changes); the first leak
// after an arming is reported (EV_OIL_LEAKAGE_SINGLE_DETECTED) until the
// next arming or the supervision is switched off
// (DBI_OIL_LEAK_ENABLE_THRUST_SURVEILLANCE, EV_OIL_LEAKAGE_SINGLE_DISABLED
// while off). It evaluates only while armed, enabled and not inhibited;
// with no enabled client there is nothing to balance and no leak.
//
// A pump start restarts the balance and arms the supervision 5 s later; a
// start while that delay runs restarts the delay, and a stop disarms.
// The balance goes to DBI_OIL_LEAK_THRUST_SYSTEM_REF every cycle, and with
// DBI_OIL_LEAK_THRUST_ENABLE_DEBUG_LOGGING every log period to the
// developer log.
#ifndef KMDIAGNOSTICS_OILLEAKAGESUPERVISORKM_H
#define KMDIAGNOSTICS_OILLEAKAGESUPERVISORKM_H

#include <cstdint>
#include <vector>

#include <boost/mpl/vector.hpp>

#include "Diagnostics/OilLeakage/IOilLeakageSupervisor.h"
#include "Diagnostics/OilLeakage/OilLeakageClient.h"
#include "QuorSystem/EventFamily.h"
#include "QuorSystem/IEventReport.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"

namespace km::diagnostics {

RB_SHARED_TIME_EVENT(EvPumpStartTimerExpired);

using OilLeakageSupervisorEvents = boost::mpl::vector<EvPumpStartTimerExpired>;

class OilLeakageSupervisorKM : public rb::diagnostics::oilLeakage::IOilLeakageSupervisor,
                               public zel::events::EventHandler<OilLeakageSupervisorEvents>,
                               public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr std::int32_t kPumpStartDelayMs = 5000;

    // Nothing is owned; null services throw AssertNotNullFailure with the
    // member's name. The reports go to the program's event reporting
    // unless another report is given.
    OilLeakageSupervisorKM(zel::events::IEventService* eventService, zel::time::ITimerService* timerService,
                           zel::datapoint::BoolDatapoint* enableInput, std::int32_t detectedEventId,
                           std::int32_t disabledEventId, std::int32_t logPeriod,
                           zel::datapoint::FloatDatapoint* balanceOutput, zel::datapoint::BoolDatapoint* debugLogging,
                           rb::IEventReport* eventReport = nullptr);
    ~OilLeakageSupervisorKM() override;
    OilLeakageSupervisorKM(const OilLeakageSupervisorKM&) = delete;
    OilLeakageSupervisorKM& operator=(const OilLeakageSupervisorKM&) = delete;

    bool isOilLeakageOk() override { return m_leakFree; }
    void addClient(rb::diagnostics::oilLeakage::OilLeakageClient* client) override { m_clients.push_back(client); }
    void setPumpsRunning(bool running) override;
    void resetAll() override;

    // Once per cycle.
    void update();
    void setInhibited(bool inhibited) { m_inhibited = inhibited; }
    bool isArmed() const { return m_armed; }
    float getSystemBalance() const { return m_systemBalance; }

    using EventHandler::handle;
    void handle(const EvPumpStartTimerExpired& event) override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    // True when the balance is sound.
    bool evaluate();
    void withdrawLeakReport();

    zel::datapoint::BoolDatapoint* m_pEnableInput;
    std::vector<rb::diagnostics::oilLeakage::OilLeakageClient*> m_clients;
    bool m_leakReported = false;
    bool m_disabledReported = false;
    bool m_armed = false;
    bool m_timerPending = false;
    std::int32_t m_detectedEventId;
    std::int32_t m_disabledEventId;
    float m_systemBalance = 0.0F;
    zel::datapoint::FloatDatapoint* m_pBalanceOutput;
    zel::datapoint::BoolDatapoint* m_pDebugLogging;
    bool m_enabled = false;
    bool m_inhibited = false;
    std::int32_t m_logCounter = 0;
    std::int32_t m_logPeriod;
    bool m_leakFree = true;
    zel::events::IEventService* m_pEventService;
    zel::time::ITimerService* m_pTimerService;
    rb::IEventReport* m_pEventReport;
    zel::datapoint::FollowedDatapoints m_watch{this};
    zel::events::EventServiceEntry<OilLeakageSupervisorEvents> m_eventEntry;
};

} // namespace km::diagnostics

#endif
