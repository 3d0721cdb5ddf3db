/*
 * Turns bool and float datapoints into active or inactive sensors. The active-high and analog
 * variants read their datapoint on each query, while the active-low variant inverts a copy that
 * follows the datapoint.
 */
#include "Diagnostics/Primitives/SensorDigital.h"

#include "FollowedCopy.h"
#include "ZelBasic/AssertionFailure.h"

namespace rb::diagnostics {

SensorDigitalActiveHigh::SensorDigitalActiveHigh(zel::datapoint::BoolDatapoint* sensor, std::int32_t id)
    : m_dpSensorBool(sensor), m_id(id)
{
    zel::assert::assertNotNull(m_dpSensorBool, "SensorDigitalActiveHigh::m_dpSensorBool", __FILE__, __LINE__);
}

bool SensorDigitalActiveHigh::isActive()
{
    return m_dpSensorBool->get();
}

SensorDigitalActiveLow::SensorDigitalActiveLow(zel::datapoint::BoolDatapoint* sensor, std::int32_t id)
    : m_dpSensorBool(sensor), m_id(id), m_value(false), m_followed(this)
{
    zel::assert::assertNotNull(m_dpSensorBool, "SensorDigitalActiveLow::m_dpSensorBool", __FILE__, __LINE__);
    // Takes over the present value at once; the initial false alone would read as active.
    copyFromNow(m_followed, m_dpSensorBool, m_value);
}

bool SensorDigitalActiveLow::isActive()
{
    return !m_value;
}

void SensorDigitalActiveLow::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_followed.refresh(datapoint);
}

SensorDigitalAnalogLow::SensorDigitalAnalogLow(zel::datapoint::FloatDatapoint* sensor, std::int32_t id,
                                               double threshold)
    : m_dpSensorFloat(sensor), m_id(id), m_threshold(threshold)
{
    zel::assert::assertNotNull(m_dpSensorFloat, "SensorDigitalAnalogLow::m_dpSensorFloat", __FILE__, __LINE__);
}

bool SensorDigitalAnalogLow::isActive()
{
    // The comparison is strict: with a threshold of 10, 9.5 is active and 10 is not.
    return static_cast<double>(m_dpSensorFloat->get()) < m_threshold;
}

} // namespace rb::diagnostics
