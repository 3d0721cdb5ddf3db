/*
 * Brings the raw swing angle into the configured range, keeps it and publishes it on each
 * update(). Separately, a change of placement makes the sign of the gain datapoint fit the
 * mounting side.
 */
#include "Pipeloader/PipeloaderArmSensors.h"

#include <cmath>

#include "ZelBasic/DebugInfo.h"

namespace kalder::pipeloader {

PipeloaderArmSensors::PipeloaderArmSensors(double minimum, double maximum, zel::datapoint::LongDatapoint* placement,
                                           zel::datapoint::FloatDatapoint* gain,
                                           zel::datapoint::FloatDatapoint* rawAngle,
                                           zel::datapoint::FloatDatapoint* calculatedAngle,
                                           zel::datapoint::FloatDatapoint* gripperPosition)
    : m_minimum(minimum),
      m_maximum(maximum),
      m_pPlacement(placement),
      m_pGain(gain),
      m_pRawAngle(rawAngle),
      m_pCalculatedAngle(calculatedAngle),
      m_pGripperPosition(gripperPosition)
{
    m_watch.add({m_pPlacement});
}

PipeloaderArmSensors::~PipeloaderArmSensors() = default;

void PipeloaderArmSensors::update()
{
    double angle = m_pRawAngle->get();
    // Shifts by one turn at most. With a range of -60 to 300, a raw -90 becomes 270 and a raw 310
    // becomes -50, while both limits themselves stay as they are.
    if (angle < m_minimum) {
        angle += 360.0;
    } else if (angle > m_maximum) {
        angle -= 360.0;
    }
    // The member keeps double precision; the datapoint gets a float.
    m_angle = angle;
    m_pCalculatedAngle->set(static_cast<float>(angle));
}

void PipeloaderArmSensors::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    if (&datapoint != m_pPlacement) {
        return;
    }
    const std::int32_t placement = m_pPlacement->get();
    const double gain = m_pGain->get();
    // Placements 0 and 3 need a positive gain, 1 and 2 a negative one. Only the sign is changed,
    // and only when it is wrong: for placement 1, 0.5 becomes -0.5, while -0.5 and 0 are not
    // written.
    if (placement == 0 || placement == 3) {
        if (gain < 0.0) {
            m_pGain->set(static_cast<float>(std::fabs(gain)));
        }
    } else if (placement == 1 || placement == 2) {
        if (gain > 0.0) {
            m_pGain->set(static_cast<float>(-gain));
        }
    } else {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "Unknown pipeloader placement");
    }
}

} // namespace kalder::pipeloader
