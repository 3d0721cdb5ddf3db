/*
 * Turns torque and speed commands into valve outputs for the drive's oil flow and oil pressure.
 * Setters and ramp starts work on two stored references, for rpm and torque, and the cyclic
 * execute() advances the ramps, runs the stop position regulation and completes the wait for the
 * contactor. Speed goes through gear ratio and motor displacement to a flow output, torque through
 * the pressure calculation and the valve characteristic to a current. Gear data, limits and
 * regulator parameters arrive through onItemChanged() and have to be there before the outputs mean
 * anything.
 */
#include "HydDrive/HydDriveCommand.h"

#include <algorithm>
#include <cmath>

#include "Base/items/BaseDbTable.h"
#include "RBInterface/RigDataPointIds.h"
#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"

namespace {

constexpr const char* kHydDriveCommandSource = "DidedevarozIraz/Drives/Source/HydDrive/HydDriveCommand";
constexpr double kDriveCommandPressureMargin = 15.0;

// Cuts the fraction toward zero, so 3.7 gives 3 and -3.7 gives -3. The limits come before the cast
// because converting a double outside the int32 range is undefined behaviour.
std::int32_t driveCommandOutput(double value)
{
    return static_cast<std::int32_t>(std::max(-2147483648.0, std::min(2147483647.0, std::trunc(value))));
}

} // namespace

HydDriveCommand::HydDriveCommand(bool useGear1RatioItem, bool useGear2RatioItem, bool withGear3, bool secondPump,
                                 bool stopPositionFromItems, rb::gearbox::IGearControl* gearControl,
                                 IPressureValveCharacteristic* characteristic,
                                 rb::IHydDriveRpmAndTorqueCalculations* hyd,
                                 ruDedu::tools::IDebugLogger* debugLogger,
                                 rb::IChuckRotationMeasurement* chuckRotation, int cycleTimeMs)
    : m_useGear1RatioItem(useGear1RatioItem),
      m_useGear2RatioItem(useGear2RatioItem),
      m_withGear3(withGear3),
      m_useGear3ValveMax(useGear2RatioItem),
      m_secondPump(secondPump),
      m_stopPositionFromItems(stopPositionFromItems),
      m_pGearControl(gearControl),
      m_pPressureValveCharacteristic(characteristic),
      m_pHyd(hyd),
      m_pDebugLogger(debugLogger),
      m_pChuckRotation(chuckRotation),
      m_cycleTimeMs(cycleTimeMs),
      m_outputFilter(1),
      m_regulatorData{0.005, 0.05},
      // The sample time in seconds, fractions kept: a whole-number division
      // would give 0 below 1 s and switch the integral off.
      m_regulator(cycleTimeMs / 1000.0, m_regulatorData, 0)
{
    // The methods below call these collaborators without testing them, so all five pointers are
    // checked once here.
    zel::assert::assertNotNull(m_pGearControl, "HydDriveCommand::m_pGearControl", kHydDriveCommandSource, 99);
    zel::assert::assertNotNull(m_pPressureValveCharacteristic, "HydDriveCommand::m_pPressureValveCharacteristic",
                               kHydDriveCommandSource, 100);
    zel::assert::assertNotNull(m_pDebugLogger, "HydDriveCommand::m_pDebugLogger", kHydDriveCommandSource, 101);
    zel::assert::assertNotNull(m_pHyd, "HydDriveCommand::m_pHyd", __FILE__, __LINE__);
    zel::assert::assertNotNull(m_pChuckRotation, "HydDriveCommand::m_pChuckRotation", __FILE__, __LINE__);
    // The regulator output is a signed fraction of the valve range; regulateStopPosition() scales
    // it by maximum minus minimum, so 1 stands for full flow forward and -1 for full flow in
    // reverse.
    m_regulator.setLimits(1.0, -1.0);
    m_outputFilter.setCutoff(0.01);
}

DataBaseIdent HydDriveCommand::own(std::int32_t itemId) const
{
    return DataBaseIdent::own(itemId);
}

void HydDriveCommand::subscribeItems(const ProcessIdent& process)
{
    // The items passed with always set are those whose arrival leads to updateMaxTorques(); the
    // others only set a value, a flag or a regulator parameter.
    const auto subscribe = [this, &process](std::int32_t id, bool always) {
        m_db.subscribe(own(id), process, always, true);
    };
    for (std::int32_t id : {DBI_HYDD_VALVE_CHAR_RPM_MAX, DBI_HYDD_VALVE_CHAR_RPM_MIN, DBI_HYD_DRIVE_MAX_FLOW,
                            DBI_HYD_DRIVE_MOTOR1_DEP, DBI_HYD_DRIVE_MOTOR2_DEP}) {
        subscribe(id, false);
    }
    for (std::int32_t id : {DBI_HYD_PLANET_GEAR_RATIO, DBI_HYD_DRIVE_MAX_PRESSURE, DBI_RB_MAX_ALLOWED_TORQUE}) {
        subscribe(id, true);
    }
    subscribe(DBI_INP_V_AC_CONT_HYD_DRIVE_PUMP, false);
    subscribe(BaseDbTable::DBI_DB_LOADING_PARAMETERS, false);
    if (m_useGear1RatioItem || m_useGear2RatioItem) {
        subscribe(DBI_MACHINE_GEAR_RATIO_GEAR_1, true);
        subscribe(DBI_MACHINE_GEAR_RATIO_GEAR_2, true);
    }
    if (m_useGear3ValveMax) {
        subscribe(DBI_HYDD_VALVE_CHAR_RPM_MAX_AT_GEAR3, false);
    }
    if (m_stopPositionFromItems) {
        for (std::int32_t id : {DBI_AUTO_INS_WRENCH_RAMPDOWN_STOP_POSITION_P,
                                DBI_AUTO_INS_WRENCH_RAMPDOWN_STOP_POSITION_I,
                                DBI_AUTO_INS_WRENCH_RAMPDOWN_STOP_POSITION_MAX_REVERSE,
                                DBI_AUTO_INS_WRENCH_RAMPDOWN_STOP_POSITION_REACHED}) {
            subscribe(id, false);
        }
    }
}

// Clears the regulator's accumulated state first, so an integral built up with the old gain or
// integration time does not carry over into the new parameters.
void HydDriveCommand::parametersChanged()
{
    m_regulator.reset();
    m_regulator.setParameters(m_regulatorData);
}

void HydDriveCommand::onItemChanged(const DbParamOrder& order)
{
    // The items that only set a value of the drive.
    static const struct {
        std::int32_t id;
        // A pointer to member, so a further item that only stores a float needs just a table row.
        // Items with a side effect belong in the switch, because a match in the table returns
        // before it.
        double HydDriveCommand::*value;
    } kValueItems[] = {
        {DBI_HYDD_VALVE_CHAR_RPM_MAX_AT_GEAR3, &HydDriveCommand::m_valveMaxGear3},
        {DBI_HYDD_VALVE_CHAR_RPM_MAX, &HydDriveCommand::m_valveMax},
        {DBI_HYDD_VALVE_CHAR_RPM_MIN, &HydDriveCommand::m_valveMin},
        {DBI_HYD_DRIVE_MAX_FLOW, &HydDriveCommand::m_maxFlow},
        {DBI_HYD_DRIVE_MOTOR1_DEP, &HydDriveCommand::m_motor1Displacement},
        {DBI_HYD_DRIVE_MOTOR2_DEP, &HydDriveCommand::m_motor2Displacement},
        {DBI_AUTO_INS_WRENCH_RAMPDOWN_STOP_POSITION_MAX_REVERSE, &HydDriveCommand::m_maxReverse},
        {DBI_AUTO_INS_WRENCH_RAMPDOWN_STOP_POSITION_REACHED, &HydDriveCommand::m_reachedTolerance},
    };
    const std::int32_t id = order.getDataBaseIdent().id;
    const DbParamOrder& value = order;
    for (const auto& item : kValueItems) {
        if (item.id == id) {
            this->*item.value = value.getFloat();
            return;
        }
    }
    switch (id) {
    case DBI_INP_V_AC_CONT_HYD_DRIVE_PUMP:
        m_contactorReply = value.getBool();
        break;
    case DBI_MACHINE_GEAR_RATIO_GEAR_1:
    case DBI_MACHINE_GEAR_RATIO_GEAR_2:
    case DBI_HYD_DRIVE_MOTOR1_STORQUE:
    case DBI_HYD_DRIVE_MOTOR2_STORQUE:
    case DBI_HYD_PLANET_GEAR_RATIO:
        updateMaxTorques();
        break;
    case DBI_RB_MAX_ALLOWED_TORQUE:
        m_maxAllowedTorque = value.getFloat();
        m_maxTorqueReceived = true;
        updateMaxTorques();
        break;
    case DBI_HYD_DRIVE_MAX_PRESSURE:
        m_maxPressure = value.getFloat();
        m_maxPressureReceived = true;
        updateMaxTorques();
        break;
    case DBI_AUTO_INS_WRENCH_RAMPDOWN_STOP_POSITION_P:
        m_regulatorData.gain = value.getFloat();
        parametersChanged();
        break;
    case DBI_AUTO_INS_WRENCH_RAMPDOWN_STOP_POSITION_I:
        m_regulatorData.integrationTime = value.getFloat();
        parametersChanged();
        break;
    case BaseDbTable::DBI_DB_LOADING_PARAMETERS:
        // When loading starts, both limits count as not received, which holds back
        // updateMaxTorques() until each has arrived again. The end of loading needs no action.
        if (value.getBool()) {
            m_maxPressureReceived = false;
            m_maxTorqueReceived = false;
        }
        break;
    default:
        break;
    }
}

// Needs both the maximum pressure and the maximum allowed torque; until then the items keep their
// values. The margin is applied in both directions: the highest used pressure lies 15 above what
// the allowed torque needs in gear 1, while the torque limits are computed from 15 below the
// maximum pressure, for example from 185 when the maximum is 200.
void HydDriveCommand::updateMaxTorques()
{
    if (!m_maxPressureReceived || !m_maxTorqueReceived) {
        return;
    }
    m_db.setFloat(own(DBI_HYD_DRIVE_HIGHEST_USED_PRESSURE),
                  m_pHyd->torqueToPressure(m_maxAllowedTorque, 1) + kDriveCommandPressureMargin);
    const double pressure = m_maxPressure - kDriveCommandPressureMargin;
    m_db.setFloat(own(DBI_DRIVE_MAX_TORQUE_GEAR_1), m_pHyd->pressureToTorque(pressure, 1));
    m_db.setFloat(own(DBI_DRIVE_MAX_TORQUE_GEAR_2), m_pHyd->pressureToTorque(pressure, 2));
    if (m_withGear3) {
        m_db.setFloat(own(DBI_DRIVE_MAX_TORQUE_GEAR_3), m_pHyd->pressureToTorque(pressure, 3));
    }
}

// The highest gear runs on motor 1 alone and the lower ones on both motors, so gear 2 depends on
// whether a third gear exists. An unknown gear is reported and gives 0, which highestRpm() turns
// into a speed limit of 0.
double HydDriveCommand::displacement() const
{
    switch (m_pGearControl->getCurrentGear()) {
    case 1:
        return m_motor1Displacement + m_motor2Displacement;
    case 2:
        return m_withGear3 ? m_motor1Displacement + m_motor2Displacement : m_motor1Displacement;
    case 3:
        return m_motor1Displacement;
    default:
        DebugInfo::reportAssertValue(kHydDriveCommandSource, 901,
                                     static_cast<std::int32_t>(m_pGearControl->getCurrentGear()));
        return 0.0;
    }
}

double HydDriveCommand::valveMaximum() const
{
    return m_useGear3ValveMax && m_pGearControl->getCurrentGear() == 3 ? m_valveMaxGear3 : m_valveMax;
}

// Speed at which the drive takes the full flow. With a maximum flow of 100, displacement 500 and
// ratio 10 it is 100 / 500 * 1000 / 10 = 20. Zero displacement or ratio gives 0 instead of a
// division by zero.
double HydDriveCommand::highestRpm(double d, double ratio) const
{
    return d != 0.0 && ratio != 0.0 ? m_maxFlow / d * 1000.0 / ratio : 0.0;
}

void HydDriveCommand::writeFlow(std::int32_t output)
{
    m_db.setLong(own(DBI_OUT_R_DRIVE_OIL_FLOW), output);
    if (m_secondPump) {
        m_db.setLong(own(DBI_OUT_R_DRIVE_OIL_FLOW_PUMP2), output);
    }
}

void HydDriveCommand::applyRpm(double rpm)
{
    // The reference is stored before the gear checks and without the speed limit, so a ramp goes
    // on advancing while the flow output is held at 0.
    m_db.setFloat(own(DBI_DRIVE_RPM), rpm);
    m_rpmReference = rpm;
    const double ratio = m_pGearControl->getCurrentGearRatio();
    if (rpm == 0.0 || !m_pGearControl->isGearEngaged() || ratio == 0.0) {
        writeFlow(0);
        return;
    }
    if (m_maxFlow == 0.0) {
        DebugInfo::reportAssert(kHydDriveCommandSource, 391);
        writeFlow(0);
        return;
    }
    const double d = displacement();
    const double n = highestRpm(d, ratio);
    const double x = std::min(std::max(rpm, -n), n);
    const double vmin = m_valveMin;
    // Share of the valve range above its minimum. With valve range 300 to 1500, maximum flow 100,
    // displacement 500 and ratio 10, an rpm of 10 needs flow 50, so l = 1200 * 50 / 100 = 600.
    const double l = (valveMaximum() - vmin) * (x * d * ratio / 1000.0) / m_maxFlow;
    // The valve minimum is added in the direction of rotation, so 600 becomes 900 and -600 becomes
    // -900. Zero stays 0 and does not become the minimum.
    const double output = l > 0.0 ? vmin + l : (l < 0.0 ? l - vmin : 0.0);
    writeFlow(driveCommandOutput(output));
}

// Inverse of the scaling in applyRpm(): with valve range 300 to 1500 and a highest rpm of 20, a
// flow of 900 gives 20 * 600 / 1200 = 10. An empty valve range would divide by zero and gives 0.
void HydDriveCommand::rpmFromFlow(std::int32_t flow)
{
    const double vmax = m_valveMax;
    const double vmin = m_valveMin;
    if (vmax == vmin) {
        m_rpmReference = 0.0;
        return;
    }
    const double n = highestRpm(displacement(), m_pGearControl->getCurrentGearRatio());
    const double sign = flow > 0 ? 1.0 : -1.0;
    m_rpmReference = n * sign * (std::abs(flow) - vmin) / (vmax - vmin);
}

void HydDriveCommand::applyTorque(double torque)
{
    m_torqueReference = torque;
    const double pressure = m_pHyd->torqueToPressureInCurrentGear(torque);
    const double current = m_pPressureValveCharacteristic->getCurrent(pressure);
    m_db.setLong(own(DBI_OUT_R_DRIVE_OIL_PRESSURE), driveCommandOutput(current));
}

void HydDriveCommand::setRampActive(bool active)
{
    m_db.setBool(own(DBI_DRIVE_RPM_RAMP_ACTIVE), active);
}

void HydDriveCommand::setRpm(double rpm)
{
    // The ramp has to stop first, otherwise the next execute() would continue it and overwrite the
    // rpm set here.
    m_rpmRamp.stop();
    setRampActive(false);
    applyRpm(rpm);
}

void HydDriveCommand::setTorque(double torque)
{
    m_torqueRamp.stop();
    applyTorque(torque);
}

bool HydDriveCommand::startRamp(Ramp& ramp, double reference, bool up, double rampTime, double target,
                                std::int32_t reportLine) const
{
    // A zero ramp time cannot give a step. It is reported and the ramp is left untouched, so one
    // already running continues.
    if (rampTime == 0.0) {
        DebugInfo::reportAssert(kHydDriveCommandSource, reportLine);
        return false;
    }
    const double difference = up ? target - reference : reference - target;
    // Change per execute() cycle: from 0 to 100 in 5 s with a cycle of 100 ms gives 100 / 5 * 0.1
    // = 2.
    ramp.step = difference / rampTime * (m_cycleTimeMs / 1000.0);
    ramp.target = target;
    ramp.up = up;
    ramp.down = !up;
    return true;
}

// Advances the reference by one step and returns true when the caller has a value to apply. It
// returns false when no ramp runs or the target lies against the ramp's direction. With reference
// 98, step 2 and target 100, the ramp ends at once if passesTarget is false; if true it takes 100,
// and the next cycle would overshoot to 102, so it applies 100 again and ends.
bool HydDriveCommand::Ramp::next(double& reference, bool passesTarget)
{
    const bool rising = up && target >= reference;
    if (!rising && !(down && target <= reference)) {
        return false;
    }
    const double stepped = rising ? reference + step : reference - step;
    const bool reached = rising ? target < stepped || (!passesTarget && target == stepped)
                                : target > stepped || (!passesTarget && target == stepped);
    // A step of 0, as when the target equals the reference, would not make progress, so the ramp
    // goes straight to the target and ends.
    if (reached || step <= 0.0) {
        reference = target;
        stop();
    } else {
        reference = stepped;
    }
    return true;
}

void HydDriveCommand::startRpmRampUp(double rampTime, double target)
{
    // The ramp-active item is set only if the ramp really started; execute() clears it again when
    // the ramp ends.
    if (startRamp(m_rpmRamp, m_rpmReference, true, rampTime, target, 300)) {
        setRampActive(true);
    }
}

void HydDriveCommand::startRpmRampDown(double rampTime, double target)
{
    if (startRamp(m_rpmRamp, m_rpmReference, false, rampTime, target, 336)) {
        setRampActive(true);
    }
}

void HydDriveCommand::startTorqueRampUp(double rampTime, double target)
{
    startRamp(m_torqueRamp, m_torqueReference, true, rampTime, target, 496);
}

void HydDriveCommand::startTorqueRampDown(double rampTime, double target)
{
    startRamp(m_torqueRamp, m_torqueReference, false, rampTime, target, 471);
}

void HydDriveCommand::rampTorque(double rampTime, double target)
{
    // A target equal to the reference takes the downward branch with step 0 and ends in the next
    // cycle.
    if (target > m_torqueReference) {
        startTorqueRampUp(rampTime, target);
    } else {
        startTorqueRampDown(rampTime, target);
    }
}

void HydDriveCommand::rampRpm(double rampTime, double target)
{
    if (target > m_rpmReference) {
        startRpmRampUp(rampTime, target);
    } else {
        startRpmRampDown(rampTime, target);
    }
}

// Maps -100 to 100 percent onto -1500 to 1500, so 50 gives 750; anything outside is reported and
// stops the flow. The rpm reference and a running rpm ramp are not touched, so the ramp's next
// step overwrites this flow.
void HydDriveCommand::setFlowPercent(double percent)
{
    if (percent < -100.0 || percent > 100.0) {
        DebugInfo::reportAssert(kHydDriveCommandSource, 771);
        writeFlow(0);
        return;
    }
    writeFlow(driveCommandOutput(percent * 1500.0 / 100.0));
}

void HydDriveCommand::execute()
{
    double rpm = m_rpmReference;
    if (m_rpmRamp.next(rpm, false)) {
        // Both direction flags cleared means that next() has just reached the target.
        if (!m_rpmRamp.up && !m_rpmRamp.down) {
            setRampActive(false);
        }
        applyRpm(rpm);
    }
    // The torque ramp ends only past its target: a step landing on it takes
    // the target once more.
    double torque = m_torqueReference;
    if (m_torqueRamp.next(torque, true)) {
        applyTorque(torque);
    }
    // Runs after the ramps, so in a cycle where both write a flow the regulated one remains.
    if (m_regulationActive) {
        regulateStopPosition();
    }
    if (m_waitingForContactor && m_contactorReply) {
        m_waitingForContactor = false;
        enterState(2, "HYD - StateReadyToSwitchOn (contactor reply)");
    }
}

bool HydDriveCommand::startStopPositionRegulation(double target)
{
    // Regulation starts only while the revolution count is still below the target. The flow output
    // at this moment becomes the upper limit, so the approach cannot run faster forward than the
    // drive was already turning.
    if (m_pChuckRotation->getRevolutionsCountingDown() < target) {
        bool ok = false;
        m_flowLimit = m_db.getLong(own(DBI_OUT_R_DRIVE_OIL_FLOW), ok);
        m_stopPositionTarget = target;
        m_stopPositionReached = false;
        m_regulationActive = true;
        return true;
    }
    m_regulationActive = false;
    return false;
}

// Leaves the valve outputs and the reached flag as they are; endRegulation() also brings the
// outputs to 0.
void HydDriveCommand::stopStopPositionRegulation()
{
    m_regulationActive = false;
    m_regulator.reset();
    m_lastRegulatedOutput = 0.0;
}

void HydDriveCommand::endRegulation()
{
    stopStopPositionRegulation();
    writeFlow(0);
    m_db.setLong(own(DBI_OUT_R_DRIVE_OIL_PRESSURE), 0);
    // The references follow the outputs to 0, so a later ramp starts from standstill.
    m_rpmReference = 0.0;
    m_torqueReference = 0.0;
}

void HydDriveCommand::regulateStopPosition()
{
    const double error = m_stopPositionTarget - m_pChuckRotation->getRevolutionsCountingDown();
    // Overrun by the permitted reverse distance or more ends the regulation without setting the
    // reached flag. With target 5 and distance 0.5, that happens from a count of 5.5 on.
    if (error <= -m_maxReverse) {
        endRegulation();
        return;
    }
    const double u = m_regulator.update(error);
    const double vmin = m_valveMin;
    // With valve range 300 to 1500, a regulator output of 0.5 gives 0.5 * 1200 + 300 = 900; the
    // sign is put back on the next line.
    const double magnitude = std::trunc(std::fabs(u) * (m_valveMax - vmin) + vmin);
    double q = u > 0.0 ? magnitude : -magnitude;
    if (m_flowLimit < q) {
        q = m_flowLimit;
    }
    // Only a rise above the last stored output is filtered; a lower value goes out at once, so
    // braking is not delayed.
    if (q > m_lastRegulatedOutput) {
        q = m_outputFilter.filter(q);
        // A filtered value below the valve minimum is replaced by the flow now at the output, and
        // the filter continues from there, so the flow does not drop while the filter settles.
        if (q < vmin) {
            bool ok = false;
            const double flow = m_db.getLong(own(DBI_OUT_R_DRIVE_OIL_FLOW), ok);
            m_outputFilter.preset(flow);
            q = flow;
        }
        m_lastRegulatedOutput = q;
    }
    const std::int32_t output = driveCommandOutput(q);
    writeFlow(output);
    // Keeps the rpm reference in step with the regulated flow, so a ramp started afterwards begins
    // near the present speed.
    rpmFromFlow(output);
    if (std::fabs(error) <= m_reachedTolerance) {
        // Set before endRegulation(), which clears the outputs and the regulator but keeps this
        // flag.
        m_stopPositionReached = true;
        endRegulation();
    }
}

// Only registers the wish; execute() enters state 2 once the contactor reply is true.
void HydDriveCommand::gotoReadyToSwitchOn()
{
    m_waitingForContactor = true;
    m_pDebugLogger->print("HYD - (goto RTSO) SwitchOnDisabledState");
}

void HydDriveCommand::gotoSwitchedOn()
{
    enterState(3, "HYD - (goto) StateSwitchedOn");
}

void HydDriveCommand::abortToSwitchOnDisabled()
{
    returnToSwitchOnDisabled();
}

void HydDriveCommand::returnToSwitchOnDisabled()
{
    enterState(1, "HYD - (return to) StateSwitchOnDisabled");
}

void HydDriveCommand::returnToSwitchedOn()
{
    enterState(3, "HYD - (return to) StateSwitchedOn");
}

void HydDriveCommand::gotoOperationEnabled()
{
    enterState(4, "HYD - (goto) StateOperationEnabled");
}

// Stores the state and traces it, without checking the previous state or touching the outputs. The
// fixed "%s" format keeps a percent sign in the text from being read as a format.
void HydDriveCommand::enterState(int state, const char* trace)
{
    m_state = state;
    m_pDebugLogger->print("%s", trace);
}
