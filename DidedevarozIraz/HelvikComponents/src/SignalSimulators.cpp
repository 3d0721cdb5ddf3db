/*
 * Two observers turn changes of the rig's outputs into the input values that follow from them.
 * Each constructor looks up its items and, only when all are found, registers on the outputs and
 * writes the start values; otherwise the object stays invalid and its update returns at once. From
 * then on the work happens inside update, on a notification from an output: one class moves an
 * analog input by a step, the other switches two sensors.
 */
#include "HelvikComponents/SignalSimulators.h"

#include <cstdlib>

#include "ZelBasic/DebugInfo.h"

namespace {

const char kSignalSimulatorsSource[] = "SignalSimulators";
constexpr std::int32_t kSignalAnalogMissingCheck = 30;
constexpr std::int32_t kSignalTwoSensorsMissingCheck = 110;
// The output magnitude at which the step equals fullStep. Larger outputs are not limited: 3000
// with steps 10 and 100 gives 190.
constexpr std::int32_t kSignalFullOutput = 1500;

} // namespace

namespace ruDedu::helvik {

SimulateAnalogControlledAnalogSignal::SimulateAnalogControlledAnalogSignal(
    const Inputs& inputs, const Outputs& outputs, std::int32_t inputId, std::int32_t outputId,
    std::int32_t startValue, std::int32_t minimum, std::int32_t maximum, std::int32_t smallStep,
    std::int32_t fullStep, bool inverted, bool wrapAround)
    : m_minimum(minimum),
      m_maximum(maximum),
      m_smallStep(smallStep),
      m_fullStep(fullStep),
      m_inverted(inverted),
      m_wrapAround(wrapAround)
{
    m_valid = inputs.findAnalogInput(inputId, m_input) && outputs.findAnalogOutputBySignalNumber(outputId, m_output);
    if (!m_valid) {
        DebugInfo::reportAssertValue(kSignalSimulatorsSource, kSignalAnalogMissingCheck, inputId);
        return;
    }
    m_output->addObserver(this);
    m_input->setValue(startValue);
}

std::int32_t SimulateAnalogControlledAnalogSignal::stepFor(std::int32_t output, std::int32_t smallStep,
                                                           std::int32_t fullStep, bool inverted)
{
    // Zero needs its own answer: dividing by a magnitude of 0.0 gives infinity, the quotient
    // becomes 0 and the input would still creep by smallStep.
    if (output == 0) {
        return 0;
    }
    const double magnitude = std::abs(static_cast<double>(output));
    // Linear in the output, with the fraction cut off: 750 with steps 10 and 100 gives 90 / (1500
    // / 750) + 10 = 55.
    std::int32_t step =
        static_cast<std::int32_t>((fullStep - smallStep) / (kSignalFullOutput / magnitude)) + smallStep;
    if (output < 0) {
        step = -step;
    }
    return inverted ? -step : step;
}

void SimulateAnalogControlledAnalogSignal::update(Observable& observable)
{
    if (!m_valid || !m_enabled) {
        return;
    }
    const std::int64_t output = &observable == m_output ? m_output->getValue() : 0;
    // Summed in 64 bits, so a value near the int32 limits reaches the range check without
    // overflowing.
    std::int64_t value = static_cast<std::int64_t>(m_input->getValue()) +
                         stepFor(static_cast<std::int32_t>(output), m_smallStep, m_fullStep, m_inverted);
    if (m_wrapAround) {
        // The overshoot is dropped, not carried over: in a range of 0 to 35999, 36021 becomes 0
        // and not 21.
        if (value < m_minimum) {
            value = m_maximum;
        } else if (value > m_maximum) {
            value = m_minimum;
        }
    } else if (value < m_minimum) {
        value = m_minimum;
    } else if (value > m_maximum) {
        value = m_maximum;
    }
    m_input->setValue(static_cast<std::int32_t>(value));
}

SimulateDigitalSignalsControlTwoDigitalSensors::SimulateDigitalSignalsControlTwoDigitalSensors(
    const Inputs& inputs, const Outputs& outputs, std::int32_t firstOutputId, std::int32_t secondOutputId,
    std::int32_t firstSensorId, std::int32_t secondSensorId, bool firstStart, bool secondStart,
    std::int32_t travelMs, ZelStopWatch::TickSource ticks)
    : m_travelMs(travelMs)
{
    m_valid = outputs.findDigitalOutputBySignalNumber(firstOutputId, m_firstOutput) &&
              outputs.findDigitalOutputBySignalNumber(secondOutputId, m_secondOutput) &&
              inputs.findDigitalInput(firstSensorId, m_firstSensor) &&
              inputs.findDigitalInput(secondSensorId, m_secondSensor);
    if (!m_valid) {
        DebugInfo::reportAssertValue(kSignalSimulatorsSource, kSignalTwoSensorsMissingCheck, firstSensorId);
        return;
    }
    m_firstOutput->addObserver(this);
    m_secondOutput->addObserver(this);
    m_firstSensor->setValue(firstStart);
    m_secondSensor->setValue(secondStart);
    m_watch = std::make_unique<ZelStopWatch>(ticks);
}

void SimulateDigitalSignalsControlTwoDigitalSensors::update(Observable& observable)
{
    if (!m_valid || !m_enabled) {
        return;
    }
    if (&observable == m_firstOutput) {
        const bool on = m_firstOutput->getValue();
        // Only the change to on starts a travel; a repeated notification of an output that is
        // already on must not restart the watch and delay the arrival.
        if (on && !m_lastFirst) {
            m_secondSensor->setValue(false);
            m_watch->startWithTimeout(m_travelMs, true);
        }
        m_lastFirst = on;
    } else if (&observable == m_secondOutput) {
        const bool on = m_secondOutput->getValue();
        if (on && !m_lastSecond) {
            m_firstSensor->setValue(false);
            m_watch->startWithTimeout(m_travelMs, true);
        }
        m_lastSecond = on;
    }
    // Expiry is noticed only here, on a notification from either output. With both outputs on the
    // first one wins; with neither on the watch is stopped and the sensors keep their values.
    if (m_watch->isRunning() && m_watch->isExpired()) {
        if (m_lastFirst) {
            m_firstSensor->setValue(true);
        } else if (m_lastSecond) {
            m_secondSensor->setValue(true);
        } else {
            m_watch->stop();
        }
    }
}

} // namespace ruDedu::helvik
