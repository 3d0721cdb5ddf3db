/*
 * Regulates the bailing flow towards the wanted flow by moving the valve open or closed. Each
 * execute compares the measured flow with the wanted one; outside a dead band the regulator gives
 * a result from -1 to 1, which currentOf turns into a valve current. Inside the band the valve is
 * stopped and stays where it is. Changed parameters and gains are taken over while running.
 */
#include "Water/WaterBailingRegulated.h"

#include <cmath>

namespace kalder::water {

WaterBailingRegulated::WaterBailingRegulated(
    ILoadValve* loadValve, zel::datapoint::LongDatapoint* output, zel::datapoint::LongDatapoint* wantedFlow,
    zel::datapoint::FloatDatapoint* measuredFlow, zel::datapoint::LongDatapoint* minOpen,
    zel::datapoint::LongDatapoint* maxOpen, zel::datapoint::LongDatapoint* minClose,
    zel::datapoint::LongDatapoint* maxClose, zel::datapoint::FloatDatapoint* gainP,
    zel::datapoint::FloatDatapoint* gainI, zel::datapoint::FloatDatapoint* gainD,
    zel::datapoint::FloatDatapoint* deadbandPercent, zel::datapoint::FloatDatapoint* deadbandLiters,
    double sampleTimeMs, zel::datapoint::BoolDatapoint* emergencyStop, zel::datapoint::BoolDatapoint* forcedOutput)
    : m_valve(loadValve, output, emergencyStop, forcedOutput),
      m_pWantedFlow(wantedFlow),
      m_pMeasuredFlow(measuredFlow),
      m_pMinOpen(minOpen),
      m_pMaxOpen(maxOpen),
      m_pMinClose(minClose),
      m_pMaxClose(maxClose),
      m_pGainP(gainP),
      m_pGainI(gainI),
      m_pGainD(gainD),
      m_pDeadbandPercent(deadbandPercent),
      m_pDeadbandLiters(deadbandLiters),
      m_minOpen(minOpen->get()),
      m_maxOpen(maxOpen->get()),
      m_minClose(minClose->get()),
      m_maxClose(maxClose->get()),
      m_regulator(sampleTimeMs)
{
    m_regulator.setKp(m_pGainP->get());
    m_regulator.setKi(m_pGainI->get());
    m_regulator.setKd(m_pGainD->get());
    // The result is a share of the current range, with the sign as direction: positive opens,
    // negative closes.
    m_regulator.setMinOutput(-1.0);
    m_regulator.setMaxOutput(1.0);
    m_regulator.setErrorDeadband(0.5);
    m_regulator.reset(0.0);
    m_watch.copy(*m_pWantedFlow, m_wantedFlow);
    m_watch.copy(*m_pMinOpen, m_minOpen);
    m_watch.copy(*m_pMaxOpen, m_maxOpen);
    m_watch.copy(*m_pMinClose, m_minClose);
    m_watch.copy(*m_pMaxClose, m_maxClose);
    m_watch.follow(*m_pGainP, [this] { m_regulator.setKp(m_pGainP->get()); });
    m_watch.follow(*m_pGainI, [this] { m_regulator.setKi(m_pGainI->get()); });
    m_watch.follow(*m_pGainD, [this] { m_regulator.setKd(m_pGainD->get()); });
    m_watch.copy(*m_pDeadbandPercent, m_deadbandPercent);
    m_watch.copy(*m_pDeadbandLiters, m_deadbandLiters);
    m_valve.follow(m_watch);
}

WaterBailingRegulated::~WaterBailingRegulated() = default;

std::int32_t WaterBailingRegulated::currentOf(double result) const
{
    double current = 0.0;
    if (result > 0.001) {
        current = m_minOpen + result * (m_maxOpen - m_minOpen);
    } else if (result < -0.001) {
        current = -(m_minClose + std::fabs(result) * (m_maxClose - m_minClose));
    }
    return static_cast<std::int32_t>(current);
}

void WaterBailingRegulated::execute()
{
    if (!m_active) {
        // Clears the integral while off, so that switching on again does not start with an old
        // sum.
        m_regulator.reset(0.0);
        return;
    }
    // No step while blocked: errors the valve cannot act on must not pile up in the integral.
    if (m_valve.isBlocked()) {
        return;
    }
    const double measured = m_pMeasuredFlow->get();
    const double error = m_wantedFlow - measured;
    // The larger of the two bands applies. With 5 percent and 6 liters, a flow of 200 gives 10 and
    // a flow of 100 gives 6, so the band does not shrink to nothing at low flow.
    double band = measured * (m_deadbandPercent / 100.0);
    if (!(m_deadbandLiters < band)) {
        band = m_deadbandLiters;
    }
    double result = 0.0;
    if (std::fabs(error) > band) {
        m_regulator.setError(error);
        m_regulator.setMeasurement(measured);
        result = m_regulator.step();
    } else {
        m_regulator.reset(0.0);
    }
    m_valve.set(currentOf(result));
}

// Bypasses the regulator with the full current; the caller has to end the movement with stopValve.
void WaterBailingRegulated::openValve()
{
    m_valve.driveUnlessBlocked(m_maxOpen);
}

void WaterBailingRegulated::closeValve()
{
    m_valve.driveUnlessBlocked(-m_maxClose);
}

void WaterBailingRegulated::stopValve()
{
    m_valve.stop();
}

void WaterBailingRegulated::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

} // namespace kalder::water
