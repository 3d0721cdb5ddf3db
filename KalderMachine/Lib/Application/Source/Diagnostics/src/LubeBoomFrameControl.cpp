/*
 * Supervises lubrication pressure and oil level while the lube motor runs, and turns conditions
 * that last into warnings and errors. update() compares the inputs with their limits and, through
 * supervise(), starts or cancels one timer event per condition; when a timer runs out,
 * InternalEventHandler raises the flag and reports. Flags are therefore set by events but cleared
 * by update(), which has to be called repeatedly. Low pressure is judged only after a build-up
 * timer, started with the motor, has set m_pressureBuiltUp.
 */
#include "KMDiagnostics/LubeBoomFrameControl.h"

#include "Base/eventreport/EventReporting.h"

namespace km::diagnostics {

LubeBoomFrameControl::LubeBoomFrameControl(rb::IEventReport* eventReport, zel::time::ITimerService* timerService,
                                           zel::events::IEventService* eventService,
                                           zel::datapoint::FloatDatapoint* pressureInput,
                                           zel::datapoint::FloatDatapoint* highWarningLevelInput,
                                           zel::datapoint::FloatDatapoint* lowWarningLevelInput,
                                           zel::datapoint::BoolDatapoint* lubeMotorOutput,
                                           zel::datapoint::FloatDatapoint* gearboxOilTemperature,
                                           zel::datapoint::BoolDatapoint* tankSwitchInput,
                                           zel::datapoint::BoolDatapoint* flowInput)
    : m_pEventReport(eventReport),
      m_pTimerService(timerService),
      m_pEventService(eventService),
      m_pPressureInput(pressureInput),
      m_pHighWarningLevelInput(highWarningLevelInput),
      m_pLowWarningLevelInput(lowWarningLevelInput),
      m_pLubeMotorOutput(lubeMotorOutput),
      m_pGearboxOilTemperature(gearboxOilTemperature),
      m_pTankSwitchInput(tankSwitchInput),
      m_pFlowInput(flowInput),
      m_handler(this)
{
    m_watch.copy(*m_pHighWarningLevelInput, m_highWarningLevel);
    m_watch.copy(*m_pLowWarningLevelInput, m_lowWarningLevel);
    m_watch.follow(*m_pLubeMotorOutput, [this] {
        m_lubeMotorOn = m_pLubeMotorOutput->get();
        // Switching off withdraws both m_pressureBuiltUp and the timer, so the next start waits
        // the full build-up time again before low pressure counts.
        if (m_lubeMotorOn) {
            m_pTimerService->scheduleTimer(EvLubePumpOnBuildupPressureTime::prototype(), kBuildupTimeMs);
        } else {
            m_pressureBuiltUp = false;
            m_pTimerService->cancelTimer(EvLubePumpOnBuildupPressureTime::prototype());
        }
    });
    m_watch.copy(*m_pTankSwitchInput, m_tankSwitch);
    m_eventEntry.enter(m_pEventService, &m_handler);
}

LubeBoomFrameControl::~LubeBoomFrameControl() = default;

void LubeBoomFrameControl::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

// The condition's event timer runs while the condition holds: scheduled
// when it comes, cancelled when it goes. Gives the condition.
bool LubeBoomFrameControl::supervise(bool condition, bool& armed, const boost::intrusive_ptr<zel::events::Event>& event)
{
    // armed keeps a standing condition from rescheduling its timer on each update(), which could
    // push the event back without end. It stays set after the event has come, until the condition
    // goes. The result is true from the first moment of the condition, not only after the delay.
    if (!condition) {
        disarm(armed, event);
    } else if (!armed) {
        m_pTimerService->scheduleTimer(event, kSupervisionDelayMs);
        armed = true;
    }
    return condition;
}

void LubeBoomFrameControl::disarm(bool& armed, const boost::intrusive_ptr<zel::events::Event>& event)
{
    if (armed) {
        m_pTimerService->cancelTimer(event);
        armed = false;
    }
}

void LubeBoomFrameControl::update()
{
    // With the motor off the flags drop at once, and the pressure timers are cancelled so that
    // they cannot raise a fault from the last run after the stop.
    if (!m_lubeMotorOn) {
        m_warning = false;
        m_error = false;
        disarm(m_highErrorArmed, EvHighLubeOilPressureError::prototype());
        disarm(m_lowErrorArmed, EvLowLubeOilPressureError::prototype());
        disarm(m_highWarningArmed, EvHighLubeOilPressureWarning::prototype());
        disarm(m_lowWarningArmed, EvLowLubeOilPressureWarning::prototype());
        return;
    }
    const double pressure = m_pPressureInput->get();
    const bool highError =
        supervise(pressure > kHighPressureError, m_highErrorArmed, EvHighLubeOilPressureError::prototype());
    const bool levelError = supervise(!m_tankSwitch, m_levelErrorArmed, EvLubeOilLevelSwitchError::prototype());
    // Reads m_highErrorArmed as the error supervision above has just left it, so that one must
    // come first. Pressure rising past kHighPressureError cancels a pending warning and leaves the
    // error to run alone.
    const bool highWarning = supervise(pressure > m_highWarningLevel && !m_highErrorArmed, m_highWarningArmed,
                                       EvHighLubeOilPressureWarning::prototype());
    bool lowError = false;
    if (m_pressureBuiltUp) {
        // At or below kLowPressureCheckTemperature low pressure does not count: the conditions
        // turn false, which also cancels a low pressure timer already running.
        const bool oilWarm = m_pGearboxOilTemperature->get() > kLowPressureCheckTemperature;
        lowError =
            supervise(oilWarm && pressure < kLowPressureError, m_lowErrorArmed, EvLowLubeOilPressureError::prototype());
        if (supervise(oilWarm && pressure < m_lowWarningLevel && !m_lowErrorArmed, m_lowWarningArmed,
                      EvLowLubeOilPressureWarning::prototype())) {
            // A pending low warning keeps the flags.
            return;
        }
    }
    // Several conditions share the two flags, so they are cleared only when none of these stands:
    // if high pressure goes while the tank switch is still off, both flags keep their value.
    if (!highError && !levelError && !highWarning && !lowError) {
        m_warning = false;
        m_error = false;
    }
}

// Answers from the tank switch, not from a temperature; true means the switch is set. A low level
// is reported at once, without the delay that update() gives the same event.
bool LubeBoomFrameControl::checkTemperature()
{
    // This variant has no flow sensor.
    m_pFlowInput->set(true);
    if (!m_tankSwitch) {
        reportEvent(EV_LUBE_LOW_OIL_LEVEL);
    }
    return m_tankSwitch;
}

void LubeBoomFrameControl::reportEvent(std::int32_t eventId)
{
    m_pEventReport->report(eventId, zel::eventreport::EventReporting::reportingIdent());
}

void LubeBoomFrameControl::raise(bool& flag, std::int32_t eventId)
{
    flag = true;
    reportEvent(eventId);
}

void LubeBoomFrameControl::InternalEventHandler::handle(const EvHighLubeOilPressureError&)
{
    m_pOwner->raise(m_pOwner->m_error, EV_LUBE_HIGH_PRESSURE_ERROR);
}

void LubeBoomFrameControl::InternalEventHandler::handle(const EvLubeOilLevelSwitchError&)
{
    m_pOwner->raise(m_pOwner->m_error, EV_LUBE_LOW_OIL_LEVEL);
}

void LubeBoomFrameControl::InternalEventHandler::handle(const EvHighLubeOilPressureWarning&)
{
    m_pOwner->raise(m_pOwner->m_warning, EV_LUBE_HIGH_PRESSURE_WARNING);
}

void LubeBoomFrameControl::InternalEventHandler::handle(const EvLowLubeOilPressureError&)
{
    m_pOwner->raise(m_pOwner->m_error, EV_LUBE_LOW_PRESSURE_ERROR);
}

void LubeBoomFrameControl::InternalEventHandler::handle(const EvLowLubeOilPressureWarning&)
{
    m_pOwner->raise(m_pOwner->m_warning, EV_LUBE_LOW_PRESSURE_WARNING);
}

void LubeBoomFrameControl::InternalEventHandler::handle(const EvLubePumpOnBuildupPressureTime&)
{
    m_pOwner->m_pressureBuiltUp = true;
}

} // namespace km::diagnostics
