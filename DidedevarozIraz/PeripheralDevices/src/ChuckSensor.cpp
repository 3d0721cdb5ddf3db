/*
 * Averages two distance readings into one position, publishes it and drives an optional analogue
 * output from it. A change of either reading runs updatePosition(), which checks both sensors and
 * then calls updateOutput(). New distance limits are only stored and take effect at the next such
 * change.
 */
#include "PeripheralDevices/ChuckSensor.h"

#include <algorithm>
#include <cmath>

#include "ZelBasic/NotNull.h"

using zel::assert::notNull;

// The analogue output is the one item that may be null; updateOutput() then does nothing.
ChuckSensor::ChuckSensor(const Inputs& inputs)
    : m_value1(notNull(inputs.value1, "ChuckSensor::m_value1", __FILE__, __LINE__)),
      m_raw1(notNull(inputs.raw1, "ChuckSensor::m_raw1", __FILE__, __LINE__)),
      m_ok1(notNull(inputs.ok1, "ChuckSensor::m_ok1", __FILE__, __LINE__)),
      m_value2(notNull(inputs.value2, "ChuckSensor::m_value2", __FILE__, __LINE__)),
      m_raw2(notNull(inputs.raw2, "ChuckSensor::m_raw2", __FILE__, __LINE__)),
      m_ok2(notNull(inputs.ok2, "ChuckSensor::m_ok2", __FILE__, __LINE__)),
      m_meanPosition(notNull(inputs.meanPosition, "ChuckSensor::m_meanPosition", __FILE__, __LINE__)),
      m_analogueOutput(inputs.analogueOutput),
      m_inverted(inputs.inverted),
      m_offset(inputs.offset),
      m_followed(this)
{
    zel::datapoint::FloatDatapoint* minDistance =
        &notNull(inputs.minDistance, "ChuckSensor::minDistance", __FILE__, __LINE__);
    zel::datapoint::FloatDatapoint* maxDistance =
        &notNull(inputs.maxDistance, "ChuckSensor::maxDistance", __FILE__, __LINE__);
    m_followed.follow(m_value1, [this]() { updatePosition(); });
    m_followed.follow(m_value2, [this]() { updatePosition(); });
    m_followed.follow(*minDistance, [this, minDistance]() {
        const double value = minDistance->get();
        // A minimum equal to the stored maximum is ignored and the earlier one stays; the maximum
        // is guarded likewise.
        if (value != m_maxDistance) {
            m_minDistance = value;
        }
    });
    m_followed.follow(*maxDistance, [this, maxDistance]() {
        const double value = maxDistance->get();
        if (value != m_minDistance) {
            m_maxDistance = value;
        }
    });
    m_followed.copy(notNull(inputs.forcedOutput, "ChuckSensor::forcedOutput", __FILE__, __LINE__), m_outputForced);
}

bool ChuckSensor::isOk() const
{
    const std::int32_t raw1 = m_raw1.get();
    const std::int32_t raw2 = m_raw2.get();
    // The raw bounds are exclusive: a value equal to kRawLow or kRawHigh is not ok.
    return raw1 > kRawLow && raw1 < kRawHigh && raw2 > kRawLow && raw2 < kRawHigh && m_ok1.get() && m_ok2.get();
}

void ChuckSensor::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_followed.refresh(datapoint);
}

void ChuckSensor::updatePosition()
{
    if (!isOk()) {
        // Only the item gets -1; m_position keeps its last good value.
        m_meanPosition.set(-1.0F);
        updateOutput(false);
        return;
    }
    const double mean = (static_cast<double>(m_value1.get()) + m_value2.get()) / 2.0;
    // Inverted with an offset of 500, a mean of 120 becomes 380.
    m_position = m_inverted ? static_cast<double>(m_offset) - mean : mean;
    m_meanPosition.set(static_cast<float>(m_position));
    updateOutput(true);
}

void ChuckSensor::updateOutput(bool ok)
{
    if (m_analogueOutput == nullptr || m_outputForced) {
        return;
    }
    if (!ok) {
        m_analogueOutput->set(-1);
        return;
    }
    // The minimum and maximum never match (see the notifications), so the
    // span is never 0.
    const double r = (m_position - m_minDistance) / (m_maxDistance - m_minDistance);
    // Outside the distance range the current is not limited, only kept
    // within what the item holds.
    const double current = std::trunc(20000.0 - 16000.0 * r);
    // The scale falls from 20000 at the minimum to 4000 at the maximum: with limits 100 and 300,
    // position 150 gives r = 0.25 and 16000. The clamp must precede the cast, since converting a
    // double outside the 32-bit range is undefined.
    const double held = std::min(std::max(current, -2147483648.0), 2147483647.0);
    m_analogueOutput->set(static_cast<std::int32_t>(held));
}
