#include "KMDiagnostics/LubeBoomFrameControl.h"

namespace km::diagnostics {

namespace {
constexpr std::int32_t kBoomFrameReportSource = -3;
} // namespace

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

void LubeBoomFrameControl::arm(bool& armed, const boost::intrusive_ptr<zel::events::Event>& event)
{
    if (!armed) {
        m_pTimerService->scheduleTimer(event, kSupervisionDelayMs);
        armed = true;
    }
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
    bool allGood = true;
    if (pressure > kHighPressureError) {
        allGood = false;
        arm(m_highErrorArmed, EvHighLubeOilPressureError::prototype());
    } else {
        disarm(m_highErrorArmed, EvHighLubeOilPressureError::prototype());
    }
    if (!m_tankSwitch) {
        allGood = false;
        arm(m_levelErrorArmed, EvLubeOilLevelSwitchError::prototype());
    } else {
        disarm(m_levelErrorArmed, EvLubeOilLevelSwitchError::prototype());
    }
    if (pressure > m_highWarningLevel && !m_highErrorArmed) {
        allGood = false;
        arm(m_highWarningArmed, EvHighLubeOilPressureWarning::prototype());
    } else {
        disarm(m_highWarningArmed, EvHighLubeOilPressureWarning::prototype());
    }
    if (m_pressureBuiltUp) {
        if (m_pGearboxOilTemperature->get() > kLowPressureCheckTemperature && pressure < kLowPressureError) {
            allGood = false;
            arm(m_lowErrorArmed, EvLowLubeOilPressureError::prototype());
        } else {
            disarm(m_lowErrorArmed, EvLowLubeOilPressureError::prototype());
        }
        if (m_pGearboxOilTemperature->get() > kLowPressureCheckTemperature && pressure < m_lowWarningLevel &&
            !m_lowErrorArmed) {
            arm(m_lowWarningArmed, EvLowLubeOilPressureWarning::prototype());
            return;
        }
        disarm(m_lowWarningArmed, EvLowLubeOilPressureWarning::prototype());
    }
    if (allGood) {
        m_warning = false;
        m_error = false;
    }
}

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
    m_pEventReport->report(eventId, ProcessIdent(kBoomFrameReportSource));
}

void LubeBoomFrameControl::InternalEventHandler::handle(const EvHighLubeOilPressureError&)
{
    m_pOwner->m_error = true;
    m_pOwner->reportEvent(EV_LUBE_HIGH_PRESSURE_ERROR);
}

void LubeBoomFrameControl::InternalEventHandler::handle(const EvLubeOilLevelSwitchError&)
{
    m_pOwner->m_error = true;
    m_pOwner->reportEvent(EV_LUBE_LOW_OIL_LEVEL);
}

void LubeBoomFrameControl::InternalEventHandler::handle(const EvHighLubeOilPressureWarning&)
{
    m_pOwner->m_warning = true;
    m_pOwner->reportEvent(EV_LUBE_HIGH_PRESSURE_WARNING);
}

void LubeBoomFrameControl::InternalEventHandler::handle(const EvLowLubeOilPressureError&)
{
    m_pOwner->m_error = true;
    m_pOwner->reportEvent(EV_LUBE_LOW_PRESSURE_ERROR);
}

void LubeBoomFrameControl::InternalEventHandler::handle(const EvLowLubeOilPressureWarning&)
{
    m_pOwner->m_warning = true;
    m_pOwner->reportEvent(EV_LUBE_LOW_PRESSURE_WARNING);
}

void LubeBoomFrameControl::InternalEventHandler::handle(const EvLubePumpOnBuildupPressureTime&)
{
    m_pOwner->m_pressureBuiltUp = true;
}

} // namespace km::diagnostics
