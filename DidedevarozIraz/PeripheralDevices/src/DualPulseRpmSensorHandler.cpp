/*
 * Computes a signed speed in revolutions per minute from a pulse counter and a microsecond
 * stopwatch. The first update() takes the starting count; later calls count cycles until a sample
 * is complete or the counter has stood still long enough to mean zero speed. Pulses per revolution
 * and both cycle limits are copies that onDatapointChanged() refreshes, so a changed setting
 * applies from the next update().
 */
#include "PeripheralDevices/DualPulseRpmSensorHandler.h"

#include <cmath>


namespace rb {

namespace {

// A null clock selects the stopwatch's default counter; the frequency is then ignored.
ZelFineStopWatch makePulseStopWatch(ZelFineStopWatch::CounterSource clock, double frequency)
{
    return clock != nullptr ? ZelFineStopWatch(clock, frequency) : ZelFineStopWatch();
}

} // namespace

DualPulseRpmSensorHandler::DualPulseRpmSensorHandler(zel::datapoint::LongDatapoint& pulsesPerLap,
                                                     zel::datapoint::FloatDatapoint& counter,
                                                     zel::datapoint::LongDatapoint& direction,
                                                     zel::datapoint::LongDatapoint& sampleCycles,
                                                     zel::datapoint::LongDatapoint& zeroSpeedCycles,
                                                     ZelFineStopWatch::CounterSource clock, double clockFrequency)
    : m_counter(counter), m_stopWatch(makePulseStopWatch(clock, clockFrequency)), m_followed(this)
{
    m_followed.copy(pulsesPerLap, m_pulsesPerRevolution);
    m_followed.copy(direction, m_direction);
    m_followed.copy(sampleCycles, m_sampleCycles);
    m_followed.copy(zeroSpeedCycles, m_zeroSpeedCycles);
}

std::int32_t DualPulseRpmSensorHandler::toCount(double value)
{
    if (!std::isfinite(value)) {
        return 0;
    }
    // The remainder lies within plus or minus 2^32, so the cast to 64 bits cannot overflow, and
    // the casts after it keep the low 32 bits. 4294967301.0 becomes 5 and 3000000000.0 becomes
    // -1294967296. NaN and infinity were turned away above because converting them to an integer
    // is undefined.
    const double wrapped = std::fmod(std::round(value), 4294967296.0);
    const std::int64_t whole = static_cast<std::int64_t>(wrapped);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(whole)));
}

std::int32_t DualPulseRpmSensorHandler::countDifference(std::int32_t a, std::int32_t b)
{
    // Unsigned subtraction keeps the difference right across a counter overflow: -2147483647 minus
    // 2147483647 gives 2.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t DualPulseRpmSensorHandler::takeLap()
{
    const std::int32_t lap = m_stopWatch.getTime();
    m_stopWatch.start(true);
    return lap;
}

void DualPulseRpmSensorHandler::update()
{
    if (m_firstCall) {
        m_firstCall = false;
        m_cyclesSinceCalculation = 0;
        m_cyclesWithoutChange = 0;
        m_rpm = 0.0;
        m_lastCount = readCount();
        m_stopWatch.start(true);
        return;
    }
    const std::int32_t count = readCount();
    ++m_cyclesSinceCalculation;
    // The comparison is with the count of the last calculation, not of the last cycle, so slow
    // pulses still add up over a sample.
    if (count == m_lastCount) {
        ++m_cyclesWithoutChange;
        if (m_cyclesWithoutChange >= m_zeroSpeedCycles) {
            takeLap();
            m_cyclesSinceCalculation = 0;
            m_cyclesWithoutChange = 0;
            m_rpm = 0.0;
            return;
        }
    }
    if (m_cyclesSinceCalculation < m_sampleCycles) {
        return;
    }
    const std::int32_t lapUs = takeLap();
    m_cyclesSinceCalculation = 0;
    m_cyclesWithoutChange = 0;
    // Both values are divisors below, so a zero in either gives speed 0.
    if (lapUs == 0 || m_pulsesPerRevolution == 0) {
        m_rpm = 0.0;
        return;
    }
    // The old count minus the new one makes a falling counter positive. From 1000 to 900 at 100
    // pulses per revolution is 1 revolution; in 500000 microseconds that is 120 rpm.
    const double revolutions = static_cast<double>(countDifference(m_lastCount, count)) / m_pulsesPerRevolution;
    m_rpm = revolutions / (static_cast<double>(lapUs) / 60000000.0);
    m_lastCount = count;
}

void DualPulseRpmSensorHandler::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_followed.refresh(datapoint);
}

} // namespace rb
