// kalder::misc::KMCompressorFsm: the air compressor. Once activated
// (DBI_COMPRESSOR_ACTIVATED) and with the thrust motor running it waits the
// start delay, requests load-valve user 5 and switches the compressor on
// (DBI_OUT_R_AIR_COMPRESSOR); while it runs, the load output
// (DBI_OUT_R_AIR_COMPRESSOR_LOAD) keeps the air pressure between
// DBI_COMPRESSOR_PRESSURE_LOW_START and DBI_COMPRESSOR_PRESSURE_HIGH_STOP.
//
//     STop
//       KMCOff ("KMCInit")
//       KMCActive                 entered through its shallow history
//         KMCRunning              exit: load off, user 5 released, compressor off
//           KMCStartDelay         the start-delay timer scheduled on entry
//           KMCUnloaded           load output false
//           KMCLoaded             load output true
//         KMCHighTemp             EV_TEMP_AIR_COMPRESSOR_GUARD active while in it
//
// Deactivation, a thrust motor stop and an emergency stop take it to KMCOff;
// an emergency stop also clears the activation until the item is notified
// true again. Over-temperature (DBI_INP_V_AIR_COMPRESSOR_TEMP_ALARM false)
// takes it to KMCHighTemp at the next cycle, normal temperature back through
// the start delay. The cycle is the drill context's RunExecuteEvent.
//
// Everything runs on the drill context's thread.
#ifndef MISC_KMCOMPRESSORFSM_H
#define MISC_KMCOMPRESSORFSM_H

#include <cstdint>
#include <vector>

#include <boost/mpl/vector.hpp>

#include "Misc/CompressorEvents.h"
#include "Misc/ILoadValve.h"
#include "QuorSystem/IEventReport.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/activecxt/SyncEvents.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/fsm/Fsm.h"
#include "ZelGeneral/fsm/IState.h"

namespace kalder::misc {

using CompressorHandledEvents = boost::mpl::vector<EvStartCompressorDelayTimerExpired,
                                                   zel::activecxt::RunExecuteEvent, EvStartCommandCompressor>;

class KMCompressorFsm : public zel::fsm::Fsm<>, public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr std::int32_t kLoadValveUser = 5;

    // Nothing is owned. Null services throw AssertNotNullFailure with the
    // member's name. The reports go to the program's event reporting unless
    // another report is given.
    KMCompressorFsm(zel::events::IEventService* eventService, zel::time::ITimerService* timerService,
                    ILoadValve* loadValve, zel::datapoint::BoolDatapoint* activated,
                    zel::datapoint::FloatDatapoint* airPressure, zel::datapoint::FloatDatapoint* lowStart,
                    zel::datapoint::FloatDatapoint* highStop, zel::datapoint::BoolDatapoint* compressorOutput,
                    zel::datapoint::BoolDatapoint* loadOutput, zel::datapoint::BoolDatapoint* temperatureInput,
                    zel::datapoint::BoolDatapoint* thrustMotorRunning, zel::datapoint::BoolDatapoint* emergencyStop,
                    std::int32_t startDelayMs, rb::IEventReport* eventReport = nullptr);
    ~KMCompressorFsm() override;
    KMCompressorFsm(const KMCompressorFsm&) = delete;
    KMCompressorFsm& operator=(const KMCompressorFsm&) = delete;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

    // The state of that name text; null for another.
    zel::fsm::IState* stateNamed(const char* name) const;

    // What the states, transitions and the cyclic action use.
    bool isStartAllowed() const { return m_activated && m_thrustMotorRunning; }
    void setLoadOutput(bool on);
    void scheduleStartDelay();
    void switchOn();
    void switchOff();
    void reportHighTemperature(bool active);
    void cyclicUpdate();

private:
    class InternalEventHandler : public zel::events::EventHandler<CompressorHandledEvents> {
    public:
        explicit InternalEventHandler(KMCompressorFsm* machine) : m_pMachine(machine) {}
        using EventHandler::handle;
        void handle(const EvStartCompressorDelayTimerExpired& event) override;
        void handle(const zel::activecxt::RunExecuteEvent& event) override;
        void handle(const EvStartCommandCompressor& event) override;

    private:
        KMCompressorFsm* m_pMachine;
    };

    void createStructure();
    // A change of the activation or of the thrust motor: the start command
    // when it is on, the deactivation when it is off.
    void startOrDeactivate(bool start);

    zel::events::IEventService* m_pEventService;
    zel::time::ITimerService* m_pTimerService;
    ILoadValve* m_pLoadValve;
    zel::datapoint::BoolDatapoint* m_pActivated;
    zel::datapoint::FloatDatapoint* m_pAirPressure;
    zel::datapoint::BoolDatapoint* m_pCompressorOutput;
    zel::datapoint::BoolDatapoint* m_pLoadOutput;
    zel::datapoint::BoolDatapoint* m_pThrustMotorRunning;
    zel::datapoint::BoolDatapoint* m_pEmergencyStop;
    rb::IEventReport* m_pEventReport;
    bool m_temperatureNormal = true;
    bool m_highTemperatureReported = false;
    double m_lowStartPressure = 0.0;
    double m_highStopPressure = 0.0;
    bool m_activated = false;
    bool m_thrustMotorRunning = false;
    std::int32_t m_startDelayMs;
    InternalEventHandler m_handler;
    std::vector<zel::fsm::IState*> m_states;
    zel::datapoint::FollowedDatapoints m_watch{this};
    zel::events::EventServiceEntry<CompressorHandledEvents> m_eventEntry;
};

} // namespace kalder::misc

#endif
