#include "HelvikRig/ResolverSim.h"

#include <cmath>
#include <mutex>

#include "HelvikRig/NamedControlVariable.h"
#include "HelvikRig/SimulatedItems.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kResolverSimSource[] = "ResolverSim";
constexpr std::int32_t kResolverMissingTiltCheck = 40;
constexpr std::int32_t kResolverMissingStartCheck = 60;
constexpr std::int32_t kResolverStartX = 33631;
constexpr std::int32_t kResolverStartTilt = 1100;
constexpr std::int32_t kResolverStartY = 19100;

} // namespace

ResolverSim::ResolverSim(std::uint16_t net, const kalder::IKMConfiguration&) : m_lock("ResolverSim")
{
    Net* boom = simulatorNet(net);
    m_tilt = analogOutputOf(boom, 1158);
    if (m_tilt == nullptr) {
        DebugInfo::reportAssert(kResolverSimSource, kResolverMissingTiltCheck);
    }
    m_inclinationX = analogInputOf(boom, 1400);
    m_inclinationY = analogInputOf(boom, 1401);
    m_flowMeter = analogInputOf(boom, 1403);
    observeEach(this, m_tilt, m_flowMeter);
    if (m_inclinationX != nullptr) {
        m_inclinationX->setValue(kResolverStartX);
    } else {
        DebugInfo::reportAssertValue(kResolverSimSource, kResolverMissingStartCheck, 1400);
    }
    if (m_tilt != nullptr) {
        m_tilt->setValue(kResolverStartTilt);
    }
    if (m_inclinationY != nullptr) {
        m_inclinationY->setValue(kResolverStartY);
    } else {
        DebugInfo::reportAssertValue(kResolverSimSource, kResolverMissingStartCheck, 1401);
    }
    m_topStingerFlow = controlVariableNamed<ControlDouble>("TopStingerFlow");
    if (m_topStingerFlow != nullptr) {
        m_topStingerFlow->setDouble(0.0);
    }
    m_timerId = createTimer(this, kFlowPeriodMs, true);
    setTimerPeriod(m_timerId, kFlowPeriodMs);
}

void ResolverSim::update(Observable&)
{
    if (m_tilt == nullptr) {
        return;
    }
    std::lock_guard<ZelMutex> lock(m_lock);
    if (m_tilt->getValue() != 0) {
        if (m_firstMovement) {
            m_angle = m_inclinationX != nullptr ? m_inclinationX->getValue() : 0;
            m_firstMovement = false;
        }
        integrateTilt();
    } else {
        m_firstMovement = true;
    }
}

void ResolverSim::integrateTilt()
{
    const double cf = m_tilt->getValue();
    if (cf < 0) {
        m_angle -= std::fabs(cf * 0.05);
        if (m_angle < 0) {
            m_angle += 36000;
        }
    } else if (cf > 0) {
        m_angle += std::fabs(cf * 0.05);
        if (m_angle > 35999) {
            m_angle -= 36000;
        }
    }
    if (m_inclinationX != nullptr) {
        m_inclinationX->setValue(static_cast<std::int32_t>(std::trunc(m_angle)));
    }
}

void ResolverSim::onTimer(std::int32_t)
{
    std::int32_t count = 0;
    {
        std::lock_guard<ZelMutex> lock(m_lock);
        const double flow = m_topStingerFlow != nullptr ? m_topStingerFlow->getValue() : 0.0;
        m_flowAccumulator += flow * 4 * 965.25 * (1.0 / 300);
        count = static_cast<std::uint16_t>(static_cast<std::int64_t>(m_flowAccumulator));
    }
    if (m_flowMeter != nullptr) {
        m_flowMeter->setValue(count);
    }
}
