/*
 * Compares an analog value with a warning and an error limit and its raw value with the window of
 * the sensor type. The limits are local copies that follow their datapoints, while the value
 * itself is read on each query. The high and low variants supply the range comparisons.
 */
#include "Diagnostics/Primitives/SensorAnalog.h"

#include "Diagnostics/Primitives/SensorWindow.h"
#include "FollowedCopy.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"

namespace rb::diagnostics {

SensorAnalog::SensorAnalog(std::int32_t sensorType, zel::datapoint::FloatDatapoint* value,
                           zel::datapoint::LongDatapoint* raw, zel::datapoint::LongDatapoint* warningLimit,
                           zel::datapoint::LongDatapoint* errorLimit, std::int32_t id)
    : SensorAnalog(sensorType, value, raw, warningLimit, errorLimit, nullptr, nullptr, id)
{
}

SensorAnalog::SensorAnalog(std::int32_t sensorType, zel::datapoint::FloatDatapoint* value,
                           zel::datapoint::LongDatapoint* raw, zel::datapoint::FloatDatapoint* warningLimit,
                           zel::datapoint::FloatDatapoint* errorLimit, std::int32_t id)
    : SensorAnalog(sensorType, value, raw, nullptr, nullptr, warningLimit, errorLimit, id)
{
}

// Common target of the two other constructors, which fill either the long or the float limit pair
// and pass null for the other. Both pairs can therefore share the same two limit copies. With no
// error datapoint in either pair, m_noErrorLimit is set and isError() stays false.
SensorAnalog::SensorAnalog(std::int32_t sensorType, zel::datapoint::FloatDatapoint* value,
                           zel::datapoint::LongDatapoint* raw, zel::datapoint::LongDatapoint* warningLong,
                           zel::datapoint::LongDatapoint* errorLong, zel::datapoint::FloatDatapoint* warningFloat,
                           zel::datapoint::FloatDatapoint* errorFloat, std::int32_t id)
    : m_id(id), m_sensorType(sensorType), m_dpValue(value), m_dpRaw(raw), m_dpWarningLong(warningLong),
      m_dpErrorLong(errorLong), m_dpWarningFloat(warningFloat), m_dpErrorFloat(errorFloat), m_errorLimit(0.0),
      m_warningLimit(0.0), m_noErrorLimit(errorLong == nullptr && errorFloat == nullptr), m_followed(this)
{
    zel::assert::assertNotNull(m_dpValue, "SensorAnalog::m_dpValue", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_dpRaw, "SensorAnalog::m_dpRaw", __FILE__, __LINE__);
    copyFromNow(m_followed, m_dpWarningLong, m_warningLimit);
    copyFromNow(m_followed, m_dpErrorLong, m_errorLimit);
    copyFromNow(m_followed, m_dpWarningFloat, m_warningLimit);
    copyFromNow(m_followed, m_dpErrorFloat, m_errorLimit);
}

void SensorAnalog::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    // Without this the limits would stay at the values they had at construction.
    m_followed.refresh(datapoint);
}

bool SensorAnalog::isWarning()
{
    if (!hasWarningLimit()) {
        return false;
    }
    return isInWarningRange(m_dpValue->get(), m_warningLimit, m_errorLimit);
}

bool SensorAnalog::isError()
{
    if (m_noErrorLimit) {
        return false;
    }
    return isInErrorRange(m_dpValue->get(), m_errorLimit);
}

bool SensorAnalog::isCableBroken()
{
    SensorWindow window{};
    // Type 7 is not accepted here, unlike in SensorCableBreak. An unknown type is reported as a
    // failed assertion and counts as a broken cable.
    if (m_sensorType < 0 || !SensorWindow::forType(static_cast<std::uint32_t>(m_sensorType), false, window)) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "SensorAnalog::isCableBroken() unknown sensor type");
        return true;
    }
    return window.isBroken(m_dpRaw->get());
}

bool SensorAnalogHigh::isInWarningRange(double value, double warningLimit, double errorLimit)
{
    // The error range is cut out, so warning and error are never both true for one value. Without
    // an error limit m_errorLimit stays 0.0, and comparing with it would suppress a warning at 80.
    return value >= warningLimit && (hasNoErrorLimit() || value < errorLimit);
}

bool SensorAnalogHigh::isInErrorRange(double value, double errorLimit)
{
    return value >= errorLimit;
}

bool SensorAnalogLow::isInWarningRange(double value, double warningLimit, double errorLimit)
{
    // Mirror image of the high variant: with limits 200 and 150, 200 and 180 warn, while 150 is
    // already an error.
    return value <= warningLimit && (hasNoErrorLimit() || value > errorLimit);
}

bool SensorAnalogLow::isInErrorRange(double value, double errorLimit)
{
    return value <= errorLimit;
}

} // namespace rb::diagnostics
