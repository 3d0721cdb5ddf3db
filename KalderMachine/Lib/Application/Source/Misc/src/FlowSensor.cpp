/*
 * Computes flow and volume per cycle from either a pulse counter or an analog value, once per run
 * event. handle() picks the step by m_pulseMode; both steps leave their results in
 * m_volumePerCycle and m_flow, which are then written to the outputs. Changes of nominal flow and
 * average length come in through m_watch.
 */
#include "Misc/FlowSensor.h"

#include <cmath>
#include <numeric>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"

namespace {

constexpr std::int32_t kCounterWrap = 65535;
constexpr std::int32_t kMaxPulseStep = 10000;
constexpr float kMaxAnalogStep = 10.0F;

} // namespace

// cyclePeriodMs and pulsesPerUnit must not be 0, as the steps divide by them. A period of 1000 ms
// gives an m_cycleMinutes of 1/60.
FlowSensor::FlowSensor(zel::events::IEventService* eventService, float pulsesPerUnit, bool pulseMode,
                       std::int32_t cyclePeriodMs, zel::datapoint::FloatDatapoint* analogInput,
                       zel::datapoint::LongDatapoint* counterInput, zel::datapoint::FloatDatapoint* flowOutput,
                       zel::datapoint::FloatDatapoint* volumeOutput, std::int32_t averageLength,
                       zel::datapoint::FloatDatapoint* nominalFlowInput,
                       zel::datapoint::LongDatapoint* averageLengthInput)
    : m_pulsesPerUnit(pulsesPerUnit),
      m_pulseMode(pulseMode),
      m_cyclePeriodMs(cyclePeriodMs),
      m_cycleMinutes(static_cast<float>(cyclePeriodMs / 60000.0)),
      m_pAnalogInput(analogInput),
      m_pCounterInput(counterInput),
      m_pFlowOutput(flowOutput),
      m_pVolumeOutput(volumeOutput),
      m_pNominalFlowInput(nominalFlowInput),
      m_pAverageLengthInput(averageLengthInput),
      m_average(boundedLength(averageLength), 0.0F),
      m_pEventService(eventService)
{
    zel::assert::assertNotNull(m_pEventService, "FlowSensor::m_pEventService", __FILE__, __LINE__);
    m_eventEntry.enter(m_pEventService, this);
    if (m_pNominalFlowInput != nullptr) {
        m_watch.follow(*m_pNominalFlowInput, [this] {
            const float nominal = m_pNominalFlowInput->get();
            // Zero or a negative value is ignored and the previous nominal flow stays.
            if (nominal > 0.0F) {
                m_nominalFlow = nominal;
            }
        });
    }
    if (m_pAverageLengthInput != nullptr) {
        m_watch.follow(*m_pAverageLengthInput, [this] {
            // Filling the new buffer with the current average avoids a jump: at 0.2, a change from
            // 5 to 10 entries gives ten times 0.2, and the mean stays 0.2.
            m_average.assign(boundedLength(m_pAverageLengthInput->get()), m_volumePerCycle);
        });
    }
}

FlowSensor::~FlowSensor() = default;

// Limits the length to 1..kMaxAverageLength. At least one entry is needed, because pulseStep()
// removes one and divides by the size.
std::size_t FlowSensor::boundedLength(std::int32_t length)
{
    if (length < 1 || length > kMaxAverageLength) {
        // Tools may set the item up to 2^31 - 1; the buffer is kept small.
        DebugInfo::reportAssertValue(__FILE__, __LINE__, length);
        return length < 1 ? 1U : static_cast<std::size_t>(kMaxAverageLength);
    }
    return static_cast<std::size_t>(length);
}

void FlowSensor::pulseStep()
{
    std::int32_t value = m_pCounterInput->get();
    // Folds the counter back once: 70000 becomes 4465 and -70000 becomes -4465.
    if (value < -kCounterWrap) {
        value += kCounterWrap;
    } else if (value > kCounterWrap) {
        value -= kCounterWrap;
    }
    const std::int64_t difference = static_cast<std::int64_t>(value) - m_previousCounter;
    m_previousCounter = value;
    // A larger step is taken for a counter wrap or a jump, and the last pulse count is used again.
    // From 65500 to 5 the difference is -65495, so m_pulses stays; the next cycle counts from 5.
    if (std::llabs(difference) < kMaxPulseStep) {
        m_pulses = static_cast<std::int32_t>(difference);
    }
    const float x = static_cast<float>(m_pulses) / m_pulsesPerUnit * 0.25F;
    // The oldest entry leaves at the back and the newest enters at the front, so the length stays
    // the same.
    m_average.pop_back();
    m_average.insert(m_average.begin(), x);
    m_volumePerCycle = std::accumulate(m_average.begin(), m_average.end(), 0.0F) / static_cast<float>(m_average.size());
    // The flow has no sign, while m_volumePerCycle stays negative when the counter runs backwards.
    m_flow = std::fabs(m_volumePerCycle / m_cycleMinutes);
}

void FlowSensor::analogStep()
{
    m_previousAnalogValue = m_analogValue;
    m_analogValue = m_pAnalogInput->get();
    // A jump of 10 or more is held back for one cycle: from 2 to 15 the volume stays 2, and a
    // second reading of 15 is accepted, since the previous value follows the raw input.
    if (std::fabs(m_analogValue - m_previousAnalogValue) < kMaxAnalogStep) {
        m_volumePerCycle = m_analogValue;
    }
    // Scales to one minute: 0.5 per cycle of 500 ms gives 2 * 60 * 0.5 = 60.
    m_flow = static_cast<float>(1000.0 / m_cyclePeriodMs * 60.0 * m_volumePerCycle);
}

// Both outputs are optional, but the input of the chosen mode is read without a null check.
void FlowSensor::handle(const zel::activecxt::RunExecuteEvent&)
{
    if (m_pulseMode) {
        pulseStep();
    } else {
        analogStep();
    }
    if (m_pFlowOutput != nullptr) {
        m_pFlowOutput->set(m_flow);
    }
    if (m_pVolumeOutput != nullptr) {
        m_pVolumeOutput->set(m_volumePerCycle);
    }
}

void FlowSensor::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}
