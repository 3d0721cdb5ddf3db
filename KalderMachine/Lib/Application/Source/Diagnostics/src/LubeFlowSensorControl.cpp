/*
 * Compares the lubrication flow with a minimum that depends on the gearbox oil temperature, and
 * publishes the verdict as a start-up alarm state and, during drilling, in m_pFlowInput. update()
 * does the work with settings and states that m_watch copies; startupAlarm() and m_flowWritten
 * filter out repeats, so only changes are passed on.
 */
#include "KMDiagnostics/LubeFlowSensorControl.h"

#include "Base/eventreport/EventReporting.h"
#include "ZelBasic/AssertionFailure.h"

namespace km::diagnostics {

LubeFlowSensorControl::LubeFlowSensorControl(
    IFlowSensor* lubeFlowSensor, rb::IEventReport* eventReport, zel::datapoint::FloatDatapoint* minFlowAtLowTemp,
    zel::datapoint::FloatDatapoint* minFlowAtHighTemp, zel::datapoint::LongDatapoint* divisionTemperature,
    zel::datapoint::BoolDatapoint* flowInput, zel::datapoint::BoolDatapoint* drillingActive,
    zel::datapoint::BoolDatapoint* lubeMotorOutput, zel::datapoint::FloatDatapoint* gearboxOilTemperature,
    zel::datapoint::LongDatapoint* machineMode)
    : m_pLubeFlowSensor(lubeFlowSensor),
      m_pEventReport(eventReport),
      m_pMinFlowAtLowTemp(minFlowAtLowTemp),
      m_pMinFlowAtHighTemp(minFlowAtHighTemp),
      m_pDivisionTemperature(divisionTemperature),
      m_pFlowInput(flowInput),
      m_pDrillingActive(drillingActive),
      m_pLubeMotorOutput(lubeMotorOutput),
      m_pGearboxOilTemperature(gearboxOilTemperature),
      m_pMachineMode(machineMode)
{
    zel::assert::assertNotNull(m_pLubeFlowSensor, "LubeFlowSensorControl::m_pLubeFlowSensor", __FILE__, __LINE__);
    m_watch.copy(*m_pMinFlowAtLowTemp, m_minFlowAtLowTemp);
    m_watch.copy(*m_pMinFlowAtHighTemp, m_minFlowAtHighTemp);
    m_watch.copy(*m_pDivisionTemperature, m_divisionTemperature);
    m_watch.copy(*m_pDrillingActive, m_drillingActive);
    m_watch.copy(*m_pLubeMotorOutput, m_lubeMotorOn);
    m_watch.copy(*m_pMachineMode, m_machineMode);
}

LubeFlowSensorControl::~LubeFlowSensorControl() = default;

void LubeFlowSensorControl::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

void LubeFlowSensorControl::startupAlarm(bool alarm)
{
    if (alarm == m_startupFlowAlarm) {
        return;
    }
    // The flag follows each change, but the state is reported only outside drilling.
    m_startupFlowAlarm = alarm;
    if (!m_drillingActive) {
        m_pEventReport->reportState(EV_LUBE_STARTUP_FLOW, alarm, zel::eventreport::EventReporting::reportingIdent());
    }
}

void LubeFlowSensorControl::update()
{
    if (m_lubeMotorOn && (m_machineMode == 4 || m_machineMode == 7)) {
        const double temperature = m_pGearboxOilTemperature->get();
        // The temperature must be above the division value for the high temperature limit: with a
        // division of 40, 40.0 still uses m_minFlowAtLowTemp and 40.5 uses the other. A flow equal
        // to the limit is enough.
        const double limit =
            temperature > static_cast<double>(m_divisionTemperature) ? m_minFlowAtHighTemp : m_minFlowAtLowTemp;
        const bool flowOk = static_cast<double>(m_pLubeFlowSensor->getFlow()) >= limit;
        startupAlarm(!flowOk);
        if (m_drillingActive && flowOk != m_flowWritten) {
            m_flowWritten = flowOk;
            m_pFlowInput->set(flowOk);
        }
        return;
    }
    // When the motor is off or the mode is another one, the flow is not judged: the alarm is
    // withdrawn and the input goes back to true, so a bad verdict does not outlast the check.
    if (m_startupFlowAlarm) {
        startupAlarm(false);
    }
    if (!m_flowWritten) {
        m_flowWritten = true;
        m_pFlowInput->set(true);
    }
}

} // namespace km::diagnostics
