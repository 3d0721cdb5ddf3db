/*
 * Turns pressure requests, given as a value or as a numbered kind, into a fixed setting or a ramp
 * of the regulator. Requests by kind have no effect and return 0.0 until setPressure has been
 * called once. The move pressures, the active pressure and the ramp rate are kept as copies that
 * follow their items.
 */
#include "Stingers/Fsm/PressureOutputControl.h"

#include "Stingers/IStingerGroupHandler.h"
#include "ZelBasic/DebugInfo.h"

namespace kalder::stinger {

PressureOutputControl::PressureOutputControl(IPressureRegulator* regulator, zel::datapoint::FloatDatapoint* inPressure,
                                             zel::datapoint::FloatDatapoint* outPressure,
                                             zel::datapoint::FloatDatapoint* inPressureNoInterlock,
                                             zel::datapoint::FloatDatapoint* outPressureNoInterlock,
                                             zel::datapoint::FloatDatapoint* activePressure,
                                             zel::datapoint::LongDatapoint* rampRate)
    : m_pRegulator(regulator),
      m_pInPressure(inPressure),
      m_pOutPressure(outPressure),
      m_pInPressureNoInterlock(inPressureNoInterlock),
      m_pOutPressureNoInterlock(outPressureNoInterlock),
      m_pActivePressure(activePressure),
      m_pRampRate(rampRate)
{
    // A changed move pressure is copied and selected again as its kind.
    const auto followPressure = [this](zel::datapoint::FloatDatapoint* point, double& pressure, int kind) {
        // point and kind are captured by value because they end with the call, while pressure
        // refers to a member and stays valid as long as the watch.
        m_watch.follow(*point, [this, point, &pressure, kind] {
            pressure = point->get();
            selectPressure(kind);
        });
    };
    // Each number must match the case in keptPressure that returns the same member, or a change
    // would send another pressure to the regulator.
    followPressure(m_pInPressure, m_inPressure, 2);
    followPressure(m_pOutPressure, m_outPressure, 1);
    followPressure(m_pInPressureNoInterlock, m_inPressureNoInterlock, 11);
    followPressure(m_pOutPressureNoInterlock, m_outPressureNoInterlock, 10);
    // These two are only copied; a change here starts no ramp by itself and counts from the next
    // kind-5 request.
    m_watch.copy(*m_pActivePressure, m_activePressure);
    m_watch.copy(*m_pRampRate, m_rampRate);
}

PressureOutputControl::~PressureOutputControl() = default;

double PressureOutputControl::setPressure(double pressure)
{
    m_started = true;
    m_pRegulator->setPressure(pressure);
    return pressure;
}

double PressureOutputControl::keptPressure(int kind) const
{
    switch (kind) {
    case 1:
        return m_outPressure;
    case 2:
        return m_inPressure;
    case 4:
        return m_activePressure;
    case 10:
        return m_outPressureNoInterlock;
    case 11:
        return m_inPressureNoInterlock;
    default:
        // selectPressure sends this 0.0 on to the regulator, whereas an unlisted kind in
        // selectGroupPressure leaves the regulator as it is.
        return 0.0;
    }
}

double PressureOutputControl::selectPressure(int kind)
{
    if (!m_started) {
        return 0.0;
    }
    if (kind == 5) {
        // The returned value is the ramp's target, not the pressure it starts from.
        m_pRegulator->startRamp(m_outPressure, m_activePressure, m_rampRate);
        return m_activePressure;
    }
    const double pressure = keptPressure(kind);
    m_pRegulator->setPressure(pressure);
    return pressure;
}

double PressureOutputControl::selectGroupPressure(int kind, IStingerGroupHandler& group)
{
    if (!m_started) {
        return 0.0;
    }
    switch (kind) {
    case 5: {
        const double mean = group.getGroupPressure(7);
        // The ramp has to start below its target: with an active pressure of 100, a group at 60
        // starts from 60, but one at 100 or 120 starts from 99.
        const double from = mean >= m_activePressure ? m_activePressure - 1.0 : mean;
        m_pRegulator->startRamp(from, m_activePressure, m_rampRate);
        return m_activePressure;
    }
    case 6:
    case 7:
    case 8: {
        double pressure = group.getGroupPressure(kind);
        // The out pressure is the lower bound: with 50 set, a group value of 40 gives 50 and one
        // of 70 stays 70.
        if (m_outPressure > pressure) {
            pressure = m_outPressure;
        }
        m_pRegulator->setPressure(pressure);
        return pressure;
    }
    case 0:
        DebugInfo::reportAssert(__FILE__, __LINE__);
        return 0.0;
    default:
        return 0.0;
    }
}

void PressureOutputControl::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

} // namespace kalder::stinger
