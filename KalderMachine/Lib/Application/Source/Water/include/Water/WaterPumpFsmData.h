// kalder::water::WaterPumpFsmData: the water pump machine's context. It
// holds the pump's items and the cached parameters, switches the pump
// output (DBI_OUT_R_WATER_PUMP_PRES_CURR, with load-valve user 4), runs the
// low- and high-pressure time-outs (DBI_WATER_PUMP_TIMEOUT seconds) and
// passes the water events of the drill context's event service into the
// machine. The pump-current keys (97 up, 98 down) it handles itself: a step
// of 5 within 0..1500 of DBI_WATER_PUMP_CURRENT at once, again after 800 ms
// and then every 160 ms while held, unless the second-function key is held
// at the press.
//
// It also watches DBI_EMERGENCY_STOP_ACTIVATED: the item becoming true is
// passed into the machine as EvEmergencyStop (the pump goes off), becoming
// false as EvEmergencyStopReleased.
//
// Every timer runs once at a time: a repeat is scheduled only after the
// pending one is cancelled, and the machine cancels the pressure time-outs
// when it leaves the states that started them.
#ifndef WATER_WATERPUMPFSMDATA_H
#define WATER_WATERPUMPFSMDATA_H

#include <cstdint>

#include <boost/mpl/vector.hpp>

#include "Gearbox/IKeyLed.h"
#include "Misc/ILoadValve.h"
#include "Misc/IMovingMechanicsCommonDataSupplier.h"
#include "QuorSystem/AutoEvents.h"
#include "QuorSystem/IEventReport.h"
#include "Water/IWaterComponent.h"
#include "Water/WaterEvents.h"
#include "ZelGeneral/activecxt/EventServiceEntry.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/ITimerService.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/event/EventHandler.h"
#include "ZelGeneral/fsm/AbstractFsmContext.h"

namespace kalder::water {

using WaterPumpDataEvents =
    boost::mpl::vector<rb::EvStopBailing, EvWaterpumpOnOffPressed, EvPumpLowPressureTimeOut, EvPumpHighPressureTimeOut,
                       EvBtnIncreasePumpCurrentTimer, EvBtnDecreasePumpCurrentTimer, EvWaterFlowIncreasePressed,
                       EvWaterFlowIncreaseReleased, EvWaterFlowDecreasePressed, EvWaterFlowDecreaseReleased, EvExecute,
                       EvExecuteLevel_2, EvExecuteLevel_3>;

class WaterPumpFsmData : public zel::fsm::AbstractFsmContext,
                         public rb::IEventReport,
                         public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr std::int32_t kLoadValveUser = 4;
    static constexpr std::int32_t kPumpKeyLed = 99;
    static constexpr std::int32_t kIncreaseKeyLed = 97;
    static constexpr std::int32_t kDecreaseKeyLed = 98;
    static constexpr std::int32_t kCurrentStep = 5;
    static constexpr std::int32_t kMaxPumpCurrent = 1500;
    static constexpr std::int32_t kFirstRepeatMs = 800;
    static constexpr std::int32_t kRepeatMs = 160;

    // Nothing is owned; the key LEDs are the base system's unless given.
    WaterPumpFsmData(zel::fsm::IFsm* fsm, zel::events::IEventService* eventService,
                     zel::time::ITimerService* timerService, rb::IEventReport* eventReport,
                     zel::datapoint::LongDatapoint* stateId, IMovingMechanicsCommonDataSupplier* movingMechanics,
                     ILoadValve* loadValve, IWaterComponent* bailing, IWaterComponent* muckChute,
                     zel::datapoint::LongDatapoint* pumpOutput, zel::datapoint::BoolDatapoint* waterFlow,
                     zel::datapoint::BoolDatapoint* serviceWaterFlow, zel::datapoint::FloatDatapoint* pressureBefore,
                     zel::datapoint::FloatDatapoint* pressureAfter, zel::datapoint::LongDatapoint* pumpCurrent,
                     zel::datapoint::FloatDatapoint* minPressure, zel::datapoint::FloatDatapoint* maxPressure,
                     zel::datapoint::LongDatapoint* timeout, zel::datapoint::BoolDatapoint* secondFunction,
                     zel::datapoint::BoolDatapoint* emergencyStop, rb::gearbox::IKeyLed* keyLed = nullptr);
    ~WaterPumpFsmData() override;
    WaterPumpFsmData(const WaterPumpFsmData&) = delete;
    WaterPumpFsmData& operator=(const WaterPumpFsmData&) = delete;

    // What the machine's states and actions use.
    void setStateId(std::int32_t id);
    void setPumpOn(bool on);
    bool isUsageOk() const;
    bool isPressureBeforePumpOk() const;
    bool isPressureAfterPumpOk() const;
    bool isWaterRequested() const;
    // True while the pressure after the pump is above the maximum; arms the
    // high-pressure time-out once, and cancels it once the pressure is no
    // longer above.
    bool superviseHighPressure();
    void startLowPressureTimer();
    void cancelLowPressureTimer();
    void cancelHighPressureTimer();
    rb::gearbox::IKeyLed& keyLed() const { return *m_pKeyLed; }

    // Through the event service (the cycle events of the water manager).
    void publish(const boost::intrusive_ptr<zel::events::Event>& event);

    void reportState(std::int32_t eventId, bool state, const ProcessIdent& source) override;
    void report(std::int32_t eventId, const ProcessIdent& source) override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

    bool isPumpOn() const { return m_pumpOn; }
    std::int32_t buttonState() const { return m_buttonState; }

private:
    class InternalEventHandler : public zel::events::EventHandler<WaterPumpDataEvents> {
    public:
        explicit InternalEventHandler(WaterPumpFsmData* owner) : m_pOwner(owner) {}
        using EventHandler::handle;
        void handle(const rb::EvStopBailing& event) override { m_pOwner->forward(event); }
        void handle(const EvWaterpumpOnOffPressed& event) override { m_pOwner->forward(event); }
        void handle(const EvPumpLowPressureTimeOut& event) override { m_pOwner->forward(event); }
        void handle(const EvPumpHighPressureTimeOut& event) override;
        void handle(const EvBtnIncreasePumpCurrentTimer& event) override;
        void handle(const EvBtnDecreasePumpCurrentTimer& event) override;
        void handle(const EvWaterFlowIncreasePressed& event) override;
        void handle(const EvWaterFlowIncreaseReleased& event) override;
        void handle(const EvWaterFlowDecreasePressed& event) override;
        void handle(const EvWaterFlowDecreaseReleased& event) override;
        void handle(const EvExecute& event) override { m_pOwner->forward(event); }
        void handle(const EvExecuteLevel_2& event) override { m_pOwner->forward(event); }
        void handle(const EvExecuteLevel_3& event) override { m_pOwner->forward(event); }

    private:
        WaterPumpFsmData* m_pOwner;
    };

    void forward(const zel::events::Event& event);
    void currentStep(std::int32_t delta);
    void buttonPressed(std::int32_t state, const boost::intrusive_ptr<zel::events::Event>& timer, std::int32_t led);
    void buttonRepeat(std::int32_t state, const boost::intrusive_ptr<zel::events::Event>& timer);
    void buttonReleased(const boost::intrusive_ptr<zel::events::Event>& timer, std::int32_t led);
    void scheduleAfterCancel(const boost::intrusive_ptr<zel::events::Event>& timer, std::int32_t ms);

    zel::events::IEventService* m_pEventService;
    zel::time::ITimerService* m_pTimerService;
    rb::IEventReport* m_pEventReport;
    zel::datapoint::LongDatapoint* m_pStateId;
    IMovingMechanicsCommonDataSupplier* m_pMovingMechanics;
    ILoadValve* m_pLoadValve;
    IWaterComponent* m_pBailing;
    IWaterComponent* m_pMuckChute;
    zel::datapoint::LongDatapoint* m_pPumpOutput;
    zel::datapoint::BoolDatapoint* m_pWaterFlow;
    zel::datapoint::BoolDatapoint* m_pServiceWaterFlow;
    zel::datapoint::FloatDatapoint* m_pPressureBefore;
    zel::datapoint::FloatDatapoint* m_pPressureAfter;
    zel::datapoint::LongDatapoint* m_pPumpCurrent;
    zel::datapoint::FloatDatapoint* m_pMinPressure;
    zel::datapoint::FloatDatapoint* m_pMaxPressure;
    zel::datapoint::LongDatapoint* m_pTimeout;
    zel::datapoint::BoolDatapoint* m_pSecondFunction;
    zel::datapoint::BoolDatapoint* m_pEmergencyStop;
    rb::gearbox::IKeyLed* m_pKeyLed;
    bool m_waterFlow = false;
    bool m_serviceWaterFlowOn = false;
    std::int32_t m_pumpCurrent = 0;
    float m_minPressure = 0.0F;
    double m_maxPressure = 0.0;
    std::int32_t m_timeoutSeconds = 0;
    bool m_secondFunctionPressed = false;
    bool m_emergencyStop = false;
    bool m_pumpOn = false;
    bool m_highPressureTimerArmed = false;
    std::int32_t m_buttonState = 0;
    InternalEventHandler m_handler;
    zel::events::EventServiceEntry<WaterPumpDataEvents> m_eventEntry;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace kalder::water

#endif
