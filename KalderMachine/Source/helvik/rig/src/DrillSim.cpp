#include "HelvikRig/DrillSim.h"

#include <cmath>
#include <mutex>

#include "HelvikBase/ControlVariables.h"
#include "HelvikBase/Nets.h"
#include "HelvikRig/NamedControlVariable.h"
#include "HelvikRig/SimulatedItems.h"
#include "KMConfiguration/IKMConfiguration.h"
#include "ZelBasic/DebugInfo.h"

namespace {

const char kDrillSimSource[] = "DrillSim";
constexpr std::int32_t kDrillMissingMaxSpeedCheck = 120;
constexpr std::int32_t kDrillRotationForwardIdle = 410;
constexpr std::int32_t kDrillFeedPressureMax = 921;
constexpr double kDrillBitPressureMax = 350.0;
// The thrust oil pressure output's full scale.
constexpr std::int32_t kDrillThrustOilPressureMax = 800;
constexpr std::int32_t kDrillPulseLimit = 65535;

void drillWrite(SimulatedAinItem* item, std::int32_t value)
{
    if (item != nullptr) {
        item->setValue(value);
    }
}

double drillLubeStep(double flow)
{
    return flow * 500 * (1.0 / 300) * 4;
}

double drillJogStep(double speed)
{
    return speed * 1000 / 18000;
}

} // namespace

void DrillSim::createControlVariables()
{
    ControlVariable* variables[] = {
        new ControlDouble("MaxDrillSpeed", 0, 5, 50),
        new ControlDouble("Length", -100000, 0, 100000),
        new ControlDouble("TraversePos", -100000, 0, 100000),
        new ControlBool("DisableSend", 0),
        new ControlDouble("PresBreakPointBitForceDepSpeed", 0, 30, 300),
        new ControlBool("UseBitForceDepSpeed", 0),
        new ControlDouble("LubeOilFlow", -80, 0, 80),
        new ControlDouble("TopStingerFlow", -80, 0, 80),
        new ControlDouble("JogTraverseSpeed", 0, 10, 50),
        new ControlDouble("RotationTorqueScaler", 0.01, 1, 300),
        new ControlDouble("RpmFeedbackScaler", 0.01, 1, 300),
        new ControlDouble("RpmVariationMin", 0, 1, 1),
        new ControlDouble("RpmVariationMax", 0, 1, 2),
        new ControlDouble("Percent load", 0, 0, 125),
        new ControlBool("StingerPressureFeedbackOn", 0),
    };
    ControlVariables* registry = ControlVariables::instance();
    for (ControlVariable* variable : variables) {
        registry->addVariable(variable);
    }
    registry->applyFile();
}

DrillSim::DrillSim(std::uint16_t net, const kalder::IKMConfiguration& conf, LengthSensorCustomIo& lengthSensor,
                   ZelStopWatch::TickSource ticks)
    : m_lengthSensor(lengthSensor),
      m_lock("DrillSim"),
      m_watch(ticks),
      m_variation(1.0, false, 0.0, 1.0, 0.07, 0.04, 4, 1)
{
    Net* boom = simulatorNet(net);
    Net* central = simulatorNet(Nets::kCentralNet);
    m_rodPressure = analogInputOf(boom, 218);
    m_capPressure = analogInputOf(boom, 220);
    m_rotationForward = analogInputOf(central, 208);
    m_rotationReverse = analogInputOf(central, 209);
    m_pulseCounter = analogInputOf(boom, 227);
    m_lubeFlowMeter = analogInputOf(boom, 219);
    m_traverse = analogOutputOf(boom, 214);
    m_thrustOilPressure = analogOutputOf(boom, 212);
    m_driveOilFlow = analogOutputOf(central, 228);
    m_driveOilPressure = analogOutputOf(central, 229);
    m_thrustOilFlow = analogOutputOf(central, 230);
    m_feedDown = digitalOutputOf(boom, 216);
    m_feedUp = digitalOutputOf(boom, 217);
    drillWrite(m_rotationForward, kDrillRotationForwardIdle);
    drillWrite(m_rotationReverse, kNoPressure);
    observeEach(this, m_driveOilFlow, m_traverse, m_thrustOilPressure, m_thrustOilFlow, m_feedDown, m_feedUp);
    m_maxDrillSpeed = observedControlVariableNamed<ControlDouble>("MaxDrillSpeed", this);
    if (m_maxDrillSpeed != nullptr) {
        m_maxFeedSpeed = m_maxDrillSpeed->getValue() / 3600;
    } else {
        DebugInfo::reportAssert(kDrillSimSource, kDrillMissingMaxSpeedCheck);
    }
    if ((m_useBitForce = observedControlVariableNamed<ControlBool>("UseBitForceDepSpeed", this)) != nullptr) {
        m_bitForceDependent = m_useBitForce->getValue();
    }
    m_breakpoint = observedControlVariableNamed<ControlDouble>("PresBreakPointBitForceDepSpeed", this);
    if (m_breakpoint != nullptr) {
        m_pressureBreakpoint = m_breakpoint->getValue();
    }
    if ((m_lubeOilFlow = observedControlVariableNamed<ControlDouble>("LubeOilFlow", this)) != nullptr) {
        m_lubeStep = drillLubeStep(m_lubeOilFlow->getValue());
    }
    if ((m_jogSpeed = observedControlVariableNamed<ControlDouble>("JogTraverseSpeed", this)) != nullptr) {
        m_jogStep = drillJogStep(m_jogSpeed->getValue());
    }
    m_torqueScalerVariable = controlVariableNamed<ControlDouble>("RotationTorqueScaler");
    m_rpmScalerVariable = controlVariableNamed<ControlDouble>("RpmFeedbackScaler");
    m_variationMinVariable = controlVariableNamed<ControlDouble>("RpmVariationMin");
    m_variationMaxVariable = controlVariableNamed<ControlDouble>("RpmVariationMax");
    m_watch.start();
    if (conf.getLubeSystemType() == 0) {
        m_timerId = createTimer(this, kLubePeriodMs, true);
        setTimerPeriod(m_timerId, kLubePeriodMs);
    }
}

double DrillSim::interpolate(std::int32_t x, std::int32_t x0, std::int32_t x1, double y0, double y1)
{
    if (x < x0) {
        return y0;
    }
    if (x > x1) {
        return y1;
    }
    return y0 + (y1 - y0) / (x1 - x0) * (x - x0);
}

double DrillSim::bitPressureFromRaw(std::int32_t raw, std::int32_t low, std::int32_t high)
{
    if (raw <= kNoPressure || high - low <= 0) {
        return 0;
    }
    if (raw > kDrillFeedPressureMax) {
        return kDrillBitPressureMax;
    }
    return static_cast<double>(raw - kNoPressure) * kDrillBitPressureMax / (high - low);
}

void DrillSim::refreshParameters()
{
    if (m_rpmScalerVariable != nullptr) {
        m_rpmScaler = m_rpmScalerVariable->getValue();
    }
    if (m_variationMinVariable != nullptr && m_variationMinVariable->getValue() != m_variationMin) {
        m_variationMin = m_variationMinVariable->getValue();
        m_variation.setMin(m_variationMin);
    }
    if (m_variationMaxVariable != nullptr && m_variationMaxVariable->getValue() != m_variationMax) {
        m_variationMax = m_variationMaxVariable->getValue();
        m_variation.setMax(m_variationMax);
    }
    m_variation.step();
    m_variationFactor = m_variation.getValue();
    if (m_torqueScalerVariable != nullptr) {
        m_torqueScaler = m_torqueScalerVariable->getValue();
    }
}

double DrillSim::feedStep()
{
    const double dt = m_watch.getLapTime();
    double speed = interpolate(m_thrustFlow, 100, 300, 0, m_speedAtFullFlow / 60);
    if (speed > m_maxFeedSpeed) {
        speed = m_maxFeedSpeed;
    }
    double step = speed * (dt / 1000) / m_lengthPerUnit;
    if (m_bitForceDependent && m_pressureBreakpoint > 0) {
        const double p = bitPressureFromRaw(m_feedPressureRaw, 0, kDrillThrustOilPressureMax);
        if (p <= m_pressureBreakpoint) {
            step = p / m_pressureBreakpoint * step;
        }
    }
    return step;
}

void DrillSim::moveLength(double delta)
{
    double length = m_lengthSensor.getValue() + delta;
    if (length < 0) {
        length = 0;
    }
    m_lengthSensor.setValue(length);
}

void DrillSim::setPressures(std::int32_t rod, std::int32_t cap)
{
    drillWrite(m_rodPressure, rod);
    drillWrite(m_capPressure, cap);
}

void DrillSim::onDriveOilFlow()
{
    m_driveFlow = m_driveOilFlow->getValue();
    const std::int32_t pressure =
        m_driveOilPressure != nullptr ? static_cast<std::int32_t>(m_driveOilPressure->getValue() * m_torqueScaler) : 0;
    if (m_driveFlow > 0) {
        drillWrite(m_rotationForward, pressure + kDrillRotationForwardIdle);
        drillWrite(m_rotationReverse, kNoPressure);
    } else {
        drillWrite(m_rotationReverse, pressure + kNoPressure);
        drillWrite(m_rotationForward, kDrillRotationForwardIdle);
    }
    if (m_pulseCounter == nullptr) {
        return;
    }
    // The pick-up counts down while the drill turns forward (positive flow),
    // as App's speed measurement reads it: a falling count is a positive
    // speed.
    const std::int64_t pulses =
        static_cast<std::int64_t>(std::trunc(m_driveFlow * m_rpmScaler * m_variationFactor / 100));
    std::int64_t counter = m_pulseCounter->getValue() - pulses;
    if (counter >= kDrillPulseLimit || counter <= -kDrillPulseLimit) {
        counter = 0;
    }
    m_pulseCounter->setValue(static_cast<std::int32_t>(counter));
}

void DrillSim::onTraverse()
{
    const std::int32_t t = m_traverse->getValue();
    m_traverseValue = t;
    if (t != 0) {
        m_watch.getLapTime();
        moveLength(t > 0 ? -m_jogStep : m_jogStep);
    } else if (!m_feedUpOn && !m_feedDownOn) {
        m_watch.start(true);
    }
    if (t > 0) {
        setPressures(t, kNoPressure);
    } else if (t < 0) {
        setPressures(kNoPressure, -t);
    } else if (!m_feedUpOn && !m_feedDownOn) {
        setPressures(kNoPressure, kNoPressure);
    }
}

void DrillSim::onFeed(bool up)
{
    SimulatedDigOutItem* output = up ? m_feedUp : m_feedDown;
    bool& state = up ? m_feedUpOn : m_feedDownOn;
    const bool other = up ? m_feedDownOn : m_feedUpOn;
    state = output->getValue();
    if (state) {
        const double step = feedStep();
        moveLength(up ? step : -step);
    } else if (!other && m_traverseValue == 0) {
        m_watch.start(true);
    }
    if (state) {
        if (up) {
            setPressures(kNoPressure, m_feedPressureRaw);
        } else {
            setPressures(m_feedPressureRaw, kNoPressure);
        }
    }
}

void DrillSim::onVariable(Observable& observable)
{
    if (&observable == m_maxDrillSpeed) {
        m_maxFeedSpeed = m_maxDrillSpeed->getValue() / 3600;
    } else if (&observable == m_useBitForce) {
        m_bitForceDependent = m_useBitForce->getValue();
    } else if (&observable == m_breakpoint) {
        m_pressureBreakpoint = m_breakpoint->getValue();
    } else if (&observable == m_lubeOilFlow) {
        m_lubeStep = drillLubeStep(m_lubeOilFlow->getValue());
    } else if (&observable == m_jogSpeed) {
        m_jogStep = drillJogStep(m_jogSpeed->getValue());
    }
}

void DrillSim::update(Observable& observable)
{
    std::lock_guard<ZelMutex> lock(m_lock);
    refreshParameters();
    if (&observable == m_driveOilFlow) {
        onDriveOilFlow();
    } else if (&observable == m_traverse) {
        onTraverse();
    } else if (&observable == m_feedUp) {
        onFeed(true);
    } else if (&observable == m_feedDown) {
        onFeed(false);
    } else if (&observable == m_thrustOilPressure) {
        const std::int32_t v = m_thrustOilPressure->getValue();
        m_feedPressureRaw = v < 0 ? kNoPressure : v > 800 ? kDrillFeedPressureMax : v * 819 / 800 + kNoPressure;
    } else if (&observable == m_thrustOilFlow) {
        m_thrustFlow = m_thrustOilFlow->getValue();
    } else {
        onVariable(observable);
    }
}

void DrillSim::onTimer(std::int32_t)
{
    std::lock_guard<ZelMutex> lock(m_lock);
    m_lubeAccumulator += m_lubeStep;
    drillWrite(m_lubeFlowMeter,
               static_cast<std::int32_t>(static_cast<std::uint16_t>(static_cast<std::int64_t>(m_lubeAccumulator))));
}
