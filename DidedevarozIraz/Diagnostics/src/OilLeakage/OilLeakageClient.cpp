/*
 * Smooths an oil measurement with a moving average over a window whose length comes from a
 * datapoint. Datapoint changes refresh the cached inputs, sample turns them into a value through
 * measure and averages it, and reset takes the present measurement as the new reference.
 * OilLeakageTank supplies a measure that scales the level by area and factor. getReport hands out
 * the name and the current figures together.
 */
#include "Diagnostics/OilLeakage/OilLeakageClient.h"

#include "FollowedCopy.h"
#include "ZelBasic/AssertionFailure.h"

namespace rb::diagnostics::oilLeakage {

std::int32_t OilLeakageClient::getReport(ZelString& text, float& filtered, float& last, float& sensor,
                                         std::int32_t& raw)
{
    text = m_name;
    filtered = getFilteredValue();
    last = getLastValue();
    sensor = getSensorValue();
    raw = getRawValue();
    return raw;
}

OilLeakageSensorClient::OilLeakageSensorClient(const ZelString& name, zel::datapoint::LongDatapoint* raw,
                                               zel::datapoint::FloatDatapoint* sensor,
                                               zel::datapoint::LongDatapoint* windowLength)
    : OilLeakageClient(name), m_dpRaw(raw), m_dpSensor(sensor), m_dpWindowLength(windowLength), m_filtered(0.0f),
      m_last(0.0f), m_reference(0.0f), m_raw(0), m_sensor(0.0f), m_windowLength(1), m_followed(this)
{
    zel::assert::assertNotNull(m_dpSensor, "OilLeakageSensorClient::m_dpSensor", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_dpWindowLength, "OilLeakageSensorClient::m_dpWindowLength", __FILE__, __LINE__);
    // The raw datapoint may be null, unlike the other two; m_raw then stays 0.
    copyFromNow(m_followed, m_dpRaw, m_raw);
    copyFromNow(m_followed, m_dpSensor, m_sensor);
    copyFromNow(m_followed, m_dpWindowLength, m_windowLength);
}

void OilLeakageSensorClient::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_followed.refresh(datapoint);
}

// Filling the whole window with one value makes the average equal that value at once, instead of
// creeping up from zero.
void OilLeakageSensorClient::refill(float value)
{
    m_window.clear();
    for (std::int32_t i = 0; i < windowLength(); ++i) {
        m_window.addTail(value);
    }
    m_filtered = value;
}

void OilLeakageSensorClient::sample()
{
    m_last = measure();
    // A window that is not yet filled, or whose length datapoint has changed, restarts from the
    // present measurement; the older samples are dropped.
    if (m_window.count() != windowLength()) {
        refill(m_last);
        return;
    }
    // Adding one and removing the oldest keeps the count at the window length. With length 4, a
    // window of 10, 10, 10, 10 and a new 14 average to 11.
    m_window.addTail(m_last);
    m_window.removeHead();
    double sum = 0.0;
    for (const float value : m_window) {
        sum += value;
    }
    m_filtered = static_cast<float>(sum / windowLength());
}

// Reference and filtered value start out equal, so earlier samples have no influence afterwards.
// m_last keeps the value of the last sample.
void OilLeakageSensorClient::reset()
{
    m_reference = measure();
    refill(m_reference);
}

OilLeakageTank::OilLeakageTank(const ZelString& name, zel::datapoint::LongDatapoint* raw,
                               zel::datapoint::FloatDatapoint* level, zel::datapoint::LongDatapoint* windowLength,
                               zel::datapoint::FloatDatapoint* area, float factor)
    : OilLeakageSensorClient(name, raw, level, windowLength), m_dpSecondary(nullptr), m_dpArea(area),
      m_secondary(0.0f), m_area(0.0f), m_factor(factor), m_followedOwn(this)
{
    zel::assert::assertNotNull(m_dpArea, "OilLeakageTank::m_dpArea", __FILE__, __LINE__);
    followOwn();
}

// Here the area is not checked for null; without it m_area stays 0 and so does the result of this
// class's measure.
OilLeakageTank::OilLeakageTank(const ZelString& name, zel::datapoint::LongDatapoint* raw,
                               zel::datapoint::FloatDatapoint* level, zel::datapoint::LongDatapoint* windowLength,
                               zel::datapoint::FloatDatapoint* secondary, zel::datapoint::FloatDatapoint* area,
                               float factor)
    : OilLeakageSensorClient(name, raw, level, windowLength), m_dpSecondary(secondary), m_dpArea(area),
      m_secondary(0.0f), m_area(0.0f), m_factor(factor), m_followedOwn(this)
{
    followOwn();
}

// With no area and a factor of 0, this class's measure gives 0 for any finite level.
OilLeakageTank::OilLeakageTank(const ZelString& name, zel::datapoint::LongDatapoint* raw,
                               zel::datapoint::FloatDatapoint* level, zel::datapoint::LongDatapoint* windowLength,
                               zel::datapoint::FloatDatapoint* secondary)
    : OilLeakageSensorClient(name, raw, level, windowLength), m_dpSecondary(secondary), m_dpArea(nullptr),
      m_secondary(0.0f), m_area(0.0f), m_factor(0.0f), m_followedOwn(this)
{
    followOwn();
}

void OilLeakageTank::followOwn()
{
    copyFromNow(m_followedOwn, m_dpSecondary, m_secondary);
    copyFromNow(m_followedOwn, m_dpArea, m_area);
}

// This override replaces the base handler, so the base must be called too, or raw count, level and
// window length would keep their old values. The tank's own fields hang on a separate follower.
void OilLeakageTank::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    OilLeakageSensorClient::onDatapointChanged(datapoint);
    m_followedOwn.refresh(datapoint);
}

float OilLeakageTank::measure()
{
    // The product is formed in double and rounded to float once at the end: level 2, area 3 and
    // factor 0.5 give 3. The secondary value does not enter.
    return static_cast<float>(static_cast<double>(getSensorValue()) * m_area * m_factor);
}

} // namespace rb::diagnostics::oilLeakage
