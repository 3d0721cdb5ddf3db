// km::diagnostics::LubeBoomFrameControl: the machine part of the lube motor
// diagnostics for lubrication over a pressure sensor and an oil-tank level
// switch (USE_LUBE_SYSTEM 1). While the lube motor runs, update supervises
// the pressure (high error above 3.0, high warning above the warning level,
// and 15 s after the motor start the low error below 0.3 and the low
// warning below the warning level while the gearbox oil is above 40.0) and
// the tank switch; each condition has to hold for 2 s before its event
// sets the warning or error flag and is reported. The flags stay set until
// an update in which every check passes, or the motor goes off.
//
// Slot mapping onto rb::diagnostics::ILubeMotorDiagnostics: isOk is
// isReadyToRun, isWarning hasWarning, isError hasError, isStartOk
// checkTemperature.
#ifndef KMDIAGNOSTICS_LUBEBOOMFRAMECONTROL_H
#define KMDIAGNOSTICS_LUBEBOOMFRAMECONTROL_H

#include <cstdint>

#include <boost/mpl/vector.hpp>

#include "Diagnostics/LubeMotor/ILubeMotorDiagnostics.h"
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

class LubeBoomFrameControl : public rb::diagnostics::ILubeMotorDiagnostics,
                             public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr std::int32_t EV_LUBE_HIGH_PRESSURE_WARNING = 20603;
    static constexpr std::int32_t EV_LUBE_HIGH_PRESSURE_ERROR = 20604;
    static constexpr std::int32_t EV_LUBE_LOW_PRESSURE_WARNING = 20605;
    static constexpr std::int32_t EV_LUBE_LOW_PRESSURE_ERROR = 20606;
    static constexpr std::int32_t EV_LUBE_LOW_OIL_LEVEL = 20607;
    static constexpr std::int32_t kSupervisionDelayMs = 2000;
    static constexpr std::int32_t kBuildupTimeMs = 15000;
    static constexpr double kHighPressureError = 3.0;
    static constexpr double kLowPressureError = 0.3;
    static constexpr double kLowPressureCheckTemperature = 40.0;

    RB_SHARED_TIME_EVENT(EvHighLubeOilPressureError);
    RB_SHARED_TIME_EVENT(EvLubeOilLevelSwitchError);
    RB_SHARED_TIME_EVENT(EvHighLubeOilPressureWarning);
    RB_SHARED_TIME_EVENT(EvLowLubeOilPressureError);
    RB_SHARED_TIME_EVENT(EvLowLubeOilPressureWarning);
    RB_SHARED_TIME_EVENT(EvLubePumpOnBuildupPressureTime);

    using TimerEvents =
        boost::mpl::vector<EvHighLubeOilPressureError, EvLubeOilLevelSwitchError, EvHighLubeOilPressureWarning,
                           EvLowLubeOilPressureError, EvLowLubeOilPressureWarning, EvLubePumpOnBuildupPressureTime>;

    class InternalEventHandler : public zel::events::EventHandler<TimerEvents> {
    public:
        explicit InternalEventHandler(LubeBoomFrameControl* owner) : m_pOwner(owner) {}
        using EventHandler::handle;
        void handle(const EvHighLubeOilPressureError& event) override;
        void handle(const EvLubeOilLevelSwitchError& event) override;
        void handle(const EvHighLubeOilPressureWarning& event) override;
        void handle(const EvLowLubeOilPressureError& event) override;
        void handle(const EvLowLubeOilPressureWarning& event) override;
        void handle(const EvLubePumpOnBuildupPressureTime& event) override;

    private:
        LubeBoomFrameControl* m_pOwner;
    };

    // Nothing is owned.
    LubeBoomFrameControl(rb::IEventReport* eventReport, zel::time::ITimerService* timerService,
                         zel::events::IEventService* eventService, zel::datapoint::FloatDatapoint* pressureInput,
                         zel::datapoint::FloatDatapoint* highWarningLevelInput,
                         zel::datapoint::FloatDatapoint* lowWarningLevelInput,
                         zel::datapoint::BoolDatapoint* lubeMotorOutput,
                         zel::datapoint::FloatDatapoint* gearboxOilTemperature,
                         zel::datapoint::BoolDatapoint* tankSwitchInput, zel::datapoint::BoolDatapoint* flowInput);
    // Unregisters and unsubscribes, so that the object may end before the
    // services and datapoints.
    ~LubeBoomFrameControl() override;
    LubeBoomFrameControl(const LubeBoomFrameControl&) = delete;
    LubeBoomFrameControl& operator=(const LubeBoomFrameControl&) = delete;

    bool isReadyToRun() override { return !m_error; }
    bool hasWarning() override { return m_warning; }
    bool hasError() override { return m_error; }
    void update() override;
    bool checkTemperature() override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

    bool isPressureBuiltUp() const { return m_pressureBuiltUp; }

private:
    bool supervise(bool condition, bool& armed, const boost::intrusive_ptr<zel::events::Event>& event);
    void disarm(bool& armed, const boost::intrusive_ptr<zel::events::Event>& event);
    void reportEvent(std::int32_t eventId);
    // A condition that held its supervision delay: its flag set and its
    // event reported.
    void raise(bool& flag, std::int32_t eventId);

    rb::IEventReport* m_pEventReport;
    zel::time::ITimerService* m_pTimerService;
    zel::events::IEventService* m_pEventService;
    zel::datapoint::FloatDatapoint* m_pPressureInput;
    zel::datapoint::FloatDatapoint* m_pHighWarningLevelInput;
    zel::datapoint::FloatDatapoint* m_pLowWarningLevelInput;
    zel::datapoint::BoolDatapoint* m_pLubeMotorOutput;
    zel::datapoint::FloatDatapoint* m_pGearboxOilTemperature;
    zel::datapoint::BoolDatapoint* m_pTankSwitchInput;
    zel::datapoint::BoolDatapoint* m_pFlowInput;
    double m_highWarningLevel = 0.0;
    double m_lowWarningLevel = 0.0;
    bool m_lubeMotorOn = false;
    bool m_pressureBuiltUp = false;
    bool m_tankSwitch = false;
    bool m_error = false;
    bool m_warning = false;
    bool m_highErrorArmed = false;
    bool m_lowErrorArmed = false;
    bool m_highWarningArmed = false;
    bool m_lowWarningArmed = false;
    bool m_levelErrorArmed = false;
    InternalEventHandler m_handler;
    zel::datapoint::FollowedDatapoints m_watch{this};
    zel::events::EventServiceEntry<TimerEvents> m_eventEntry;
};

} // namespace km::diagnostics

#endif
