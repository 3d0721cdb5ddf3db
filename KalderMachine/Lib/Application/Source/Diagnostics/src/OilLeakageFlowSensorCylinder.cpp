/*
 * Keeps a volume balance for a cylinder from a flow sensor. sample() adds the volume of one cycle,
 * so it has to run once per cycle; it counts a move only if direction() finds an output and
 * isCommanded() finds an input, and only once the start volume has passed. Until
 * setStingerManager() or setStingerInputs() has supplied both inputs, nothing is counted.
 */
#include "KMDiagnostics/OilLeakageFlowSensorCylinder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DeveloperLog.h"

namespace km::diagnostics {

// Both volumes are divisors and must not be zero. With volumeA 10 and volumeB 6 the factors are
// 0.4 and 0.667: 10 units of flow extending add 4 and 6 units retracting take 4 off, so a full
// stroke out and back balances to zero.
OilLeakageFlowSensorCylinder::OilLeakageFlowSensorCylinder(
    const ZelString& name, IFlowSensor* flowSensor, const std::vector<zel::datapoint::LongDatapoint*>& stingerOutputs,
    zel::datapoint::FloatDatapoint* startVolume, zel::datapoint::BoolDatapoint* debugLogging,
    zel::datapoint::FloatDatapoint* flowMeter, float volumeA, float volumeB, std::int32_t logPeriod)
    : OilLeakageClient(name),
      m_pFlowSensor(flowSensor),
      m_stingerOutputs(stingerOutputs),
      m_pStartVolume(startVolume),
      m_pDebugLogging(debugLogging),
      m_pFlowMeter(flowMeter),
      m_volumeA(volumeA),
      m_extendFactor((volumeA - volumeB) / volumeA),
      m_retractFactor((volumeA - volumeB) / volumeB),
      m_logPeriod(logPeriod)
{
    zel::assert::assertNotNull(m_pFlowSensor, "OilLeakageFlowSensorCylinder::m_pFlowSensor", __FILE__, __LINE__);
    m_watch.copy(*m_pStartVolume, m_startVolume);
    m_watch.copy(*m_pDebugLogging, m_debugLogging);
}

OilLeakageFlowSensorCylinder::~OilLeakageFlowSensorCylinder() = default;

void OilLeakageFlowSensorCylinder::setStingerManager(kalder::stinger::PwmStingerManagerData* manager)
{
    zel::assert::assertNotNull(manager, "OilLeakageFlowSensorCylinder::m_pStingerManager", __FILE__, __LINE__);
    m_managerTop.setManager(manager);
    m_managerBase.setManager(manager);
    setStingerInputs(&m_managerTop, &m_managerBase);
}

void OilLeakageFlowSensorCylinder::setStingerInputs(kalder::stinger::IStingerInput* top,
                                                    kalder::stinger::IStingerInput* base)
{
    m_pTopInput = top;
    m_pBaseInput = base;
}

std::int32_t OilLeakageFlowSensorCylinder::direction() const
{
    // Starting at 0 makes an empty list give 0, like outputs that are all zero. Otherwise the
    // larger magnitude wins: 300 and -500 give -1, and so does a tie such as 400 and -400.
    std::int32_t smallest = 0;
    std::int32_t largest = 0;
    for (zel::datapoint::LongDatapoint* output : m_stingerOutputs) {
        const std::int32_t value = output->get();
        smallest = std::min(smallest, value);
        largest = std::max(largest, value);
    }
    if (smallest == 0 && largest == 0) {
        return 0;
    }
    return std::abs(largest) > std::abs(smallest) ? 1 : -1;
}

bool OilLeakageFlowSensorCylinder::isCommanded() const
{
    // Without the stinger manager nothing is known to be commanded.
    if (m_pTopInput == nullptr || m_pBaseInput == nullptr) {
        return false;
    }
    return m_pTopInput->getInput().value != 0.0 || m_pBaseInput->getInput().value != 0.0;
}

void OilLeakageFlowSensorCylinder::sample()
{
    m_cycleVolume = m_pFlowSensor->getVolumePerCycle();
    m_flowRate = m_pFlowSensor->getFlow();
    const std::int32_t moving = direction();
    if (moving != 0 && isCommanded()) {
        m_startFlow += m_cycleVolume;
        // The cycle that crosses the start volume counts in full: with a start volume of 1.0 and
        // 0.4 per cycle, the third cycle reaches 1.2 and is the first to change m_volume.
        if (m_startFlow > m_startVolume) {
            m_volume += moving > 0 ? m_extendFactor * m_cycleVolume : -m_retractFactor * m_cycleVolume;
        }
    } else {
        m_startFlow = 0.0F;
    }
    // Limits the balance to plus or minus m_volumeA, so that drift cannot grow without bound.
    m_volume = std::max(-m_volumeA, std::min(m_volumeA, m_volume));
    // The counter advances only while debug logging is on, since && skips the increment otherwise.
    if (m_debugLogging && ++m_logCounter >= m_logPeriod) {
        char text[160];
        std::snprintf(text, sizeof(text), ";%s;%.2f;%.2f;%.6f;%.2f;", "Stinger vol calc:",
                      static_cast<double>(m_startFlow), static_cast<double>(m_volume),
                      static_cast<double>(m_cycleVolume), static_cast<double>(m_pFlowMeter->get()));
        writeDeveloperLogKind0(ZelString(text), 0);
        m_logCounter = 0;
    }
}

void OilLeakageFlowSensorCylinder::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

} // namespace km::diagnostics
