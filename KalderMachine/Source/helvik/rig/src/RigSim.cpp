#include "HelvikRig/RigSim.h"

#include <cstdlib>
#include <mutex>

#include "HelvikBase/Nets.h"
#include "HelvikRig/NamedControlVariable.h"
#include "HelvikRig/SimulatedItems.h"
#include "KMConfiguration/IKMConfiguration.h"
#include "ZelBasic/DebugInfo.h"

namespace {

using ruDedu::helvik::SimulateAnalogControlledAnalogSignal;
using ruDedu::helvik::SimulateDigitalSignalsControlTwoDigitalSensors;

const char kRigSimSource[] = "RigSim";
constexpr std::int32_t kRigSimMissingStartCheck = 150;

struct RigMotionRow {
    std::int32_t firstOutput;
    std::int32_t secondOutput;
    std::int32_t firstSensor;
    std::int32_t secondSensor;
};

// The worktable wrenches: close, open, closed, opened.
const RigMotionRow kRigMotions[] = {
    {1326, 1327, 1312, 1313},
    {1328, 1329, 1314, 1315},
    {1320, 1321, 1307, 1308},
    {1322, 1323, 1310, 1311},
};

struct RigAnalogRow {
    std::int32_t input;
    std::int32_t output;
    std::int32_t start;
    std::int32_t minimum;
    std::int32_t maximum;
    std::int32_t smallStep;
    std::int32_t fullStep;
    bool inverted;
    bool wrapAround;
};

// The drivehead wrench, the pipeloader swing and gripper, then the eight
// stinger pressures (base, then top).
const RigAnalogRow kRigAnalogs[] = {
    {1303, 1331, 900, 300, 2000, 2, 15, true, false},  {1402, 223, 5000, 5, 36000, 30, 100, false, true},
    {1251, 222, 300, 0, 9999, 2, 5, true, false},      {1301, 1255, 150, 100, 300, 1, 4, false, false},
    {1302, 1256, 150, 100, 300, 1, 4, false, false},   {1304, 1257, 150, 100, 300, 1, 4, false, false},
    {1305, 1258, 150, 100, 300, 1, 4, false, false},   {1252, 1318, 300, 100, 350, 1, 4, false, false},
    {1300, 1319, 300, 100, 350, 1, 4, false, false},   {1354, 1356, 300, 100, 350, 1, 4, false, false},
    {1355, 1357, 300, 100, 350, 1, 4, false, false},
};
constexpr std::size_t kRigFirstStinger = 3;

void rigStart(SimulatedAinItem* item, std::int32_t value, std::int32_t id)
{
    if (item == nullptr) {
        DebugInfo::reportAssertValue(kRigSimSource, kRigSimMissingStartCheck, id);
        return;
    }
    item->setValue(value);
}

void rigStart(SimulatedDiginItem* item, bool value, std::int32_t id)
{
    if (item == nullptr) {
        DebugInfo::reportAssertValue(kRigSimSource, kRigSimMissingStartCheck, id);
        return;
    }
    item->setValue(value);
}

} // namespace

RigSim::RigSim(std::uint16_t boomNet, LengthSensorCustomIo& traverse, const kalder::IKMConfiguration& conf,
               ZelStopWatch::TickSource ticks)
    : m_conf(conf), m_lock("RigSim"), m_drivePump(ticks), m_thrustPump(ticks), m_traverse(traverse)
{
    m_traversePosition = m_traverse.getValue();
    connectSignals(boomNet, ticks);
    observeEach(this, m_clampOpen, m_clampClose, m_derrickTraverse, m_drivePump.output, m_thrustPump.output);
    setInitialValues();
    m_drivePump.watch.stop();
    m_thrustPump.watch.stop();
    m_stingerFeedback = observedControlVariableNamed<ControlBool>("StingerPressureFeedbackOn", this);
    if (m_stingerFeedback != nullptr) {
        setStingerPressureFeedback(m_stingerFeedback->getValue());
    }
}

void RigSim::connectSignals(std::uint16_t boomNet, ZelStopWatch::TickSource ticks)
{
    Net* boom = simulatorNet(boomNet);
    Net* central = simulatorNet(Nets::kCentralNet);
    const bool lube = m_conf.getLubeSystemType() == 1;
    m_emergencyStop = digitalInputOf(central, 205);
    m_thrustPump.contactor = digitalInputOf(central, 204);
    m_drivePump.contactor = digitalInputOf(boom, 203);
    if (SimulatedDiginItem* centralContactor = digitalInputOf(central, 203)) {
        m_drivePump.contactor = centralContactor;
    }
    m_powerSupply = digitalInputOf(central, 1006);
    m_driveFilterFlush = digitalInputOf(central, 1050);
    m_driveFilterDrain = digitalInputOf(central, 1051);
    m_thrustFilter = digitalInputOf(central, 1008);
    m_thrustOilLevelLow = digitalInputOf(central, 1004);
    if (m_conf.isAirCompressorUsed()) {
        m_airCompressorTemp = digitalInputOf(central, 1005);
    }
    m_wrenchUpperUnlocked = digitalInputOf(boom, 1317);
    m_muckShute60 = digitalInputOf(boom, 1260);
    if (lube) {
        m_lubeTankLevel = digitalInputOf(boom, 1219);
        m_lubeOilPressure = analogInputOf(boom, 235);
    }
    m_chargePressure = analogInputOf(central, 210);
    m_thrustOilTemp = analogInputOf(central, 200);
    m_thrustOilLevel = analogInputOf(central, 202);
    m_gearboxOilTemp = analogInputOf(boom, 224);
    m_chuckPos1 = analogInputOf(boom, 225);
    m_chuckPos2 = analogInputOf(boom, 226);
    m_clampPressure = analogInputOf(boom, 221);
    m_topStingerFlow = analogInputOf(boom, 1403);
    m_inclinationSide = analogInputOf(boom, 1201);
    m_inclinationForward = analogInputOf(boom, 1202);
    m_waterBefore = analogInputOf(central, 1002);
    m_waterAfter = analogInputOf(central, 1003);
    m_bailingPressure = analogInputOf(central, 201);
    m_bailingWaterFlow = analogInputOf(central, 1001);
    m_waterFlow = digitalInputOf(central, 1204);
    m_clampOpen = digitalOutputOf(boom, 231);
    m_clampClose = digitalOutputOf(boom, 232);
    m_drivePump.output = digitalOutputOf(central, 1021);
    m_thrustPump.output = digitalOutputOf(central, 1020);
    m_derrickTraverse = analogOutputOf(boom, 1156);
    if (boom == nullptr) {
        return;
    }
    const Inputs& boomIn = boom->getInputs();
    const Outputs& boomOut = boom->getOutputs();
    for (const RigMotionRow& row : kRigMotions) {
        m_motions.push_back(new SimulateDigitalSignalsControlTwoDigitalSensors(
            boomIn, boomOut, row.firstOutput, row.secondOutput, row.firstSensor, row.secondSensor, false, true,
            kTravelMs, ticks));
    }
    for (const RigAnalogRow& row : kRigAnalogs) {
        m_analogs.push_back(new SimulateAnalogControlledAnalogSignal(boomIn, boomOut, row.input, row.output,
                                                                     row.start, row.minimum, row.maximum,
                                                                     row.smallStep, row.fullStep, row.inverted,
                                                                     row.wrapAround));
    }
}

void RigSim::setInitialValues()
{
    const bool lube = m_conf.getLubeSystemType() == 1;
    rigStart(m_thrustOilLevel, 1000, 202);
    rigStart(m_drivePump.contactor, false, 203);
    rigStart(m_thrustPump.contactor, false, 204);
    rigStart(m_emergencyStop, true, 205);
    rigStart(m_powerSupply, true, 1006);
    rigStart(m_thrustOilTemp, 400, 200);
    rigStart(m_gearboxOilTemp, 500, 224);
    if (lube) {
        rigStart(m_lubeOilPressure, 300, 235);
        rigStart(m_lubeTankLevel, true, 1219);
    }
    rigStart(m_clampPressure, 205, 221);
    rigStart(m_driveFilterFlush, true, 1050);
    rigStart(m_driveFilterDrain, true, 1051);
    rigStart(m_thrustFilter, true, 1008);
    rigStart(m_thrustOilLevelLow, true, 1004);
    if (m_conf.isAirCompressorUsed()) {
        rigStart(m_airCompressorTemp, true, 1005);
    }
    rigStart(m_chargePressure, 210, 210);
    rigStart(m_chuckPos1, 240, 225);
    rigStart(m_chuckPos2, 240, 226);
    rigStart(m_topStingerFlow, 1, 1403);
    rigStart(m_inclinationSide, 2054, 1201);
    rigStart(m_inclinationForward, 2054, 1202);
    rigStart(m_wrenchUpperUnlocked, true, 1317);
    rigStart(m_muckShute60, true, 1260);
    rigStart(m_waterBefore, 200, 1002);
    rigStart(m_waterAfter, 200, 1003);
    rigStart(m_bailingPressure, 200, 201);
    rigStart(m_waterFlow, true, 1204);
}

double RigSim::traverseStep(std::int32_t command)
{
    if (command == 0) {
        return 0;
    }
    const std::int64_t magnitude = std::llabs(static_cast<long long>(command));
    const double step = magnitude > 1500 ? 50.0 : static_cast<double>(magnitude * 150 / 1500) / 1000.0;
    return command < 0 ? -step : step;
}

void RigSim::onPump(Pump& pump)
{
    const bool state = pump.output->getValue();
    if (state == pump.lastState) {
        return;
    }
    pump.lastState = state;
    if (state && !pump.watch.isRunning()) {
        pump.watch.startWithTimeout(kContactorDelayMs, true);
    }
}

int RigSim::contactorState(Pump& pump)
{
    if (pump.contactor == nullptr) {
        return -1;
    }
    if (pump.watch.isRunning()) {
        if (pump.watch.isExpired()) {
            pump.watch.stop();
            return 1;
        }
        return 0;
    }
    if (pump.output == nullptr) {
        return -1;
    }
    return pump.output->getValue() ? 1 : 0;
}

void RigSim::setStingerPressureFeedback(bool on)
{
    for (std::size_t i = kRigFirstStinger; i < m_analogs.size(); ++i) {
        m_analogs[i]->setEnabled(on);
    }
}

void RigSim::update(Observable& observable)
{
    bool movesTraverse = false;
    double position = 0;
    int drive = -1;
    int thrust = -1;
    {
        std::lock_guard<ZelMutex> lock(m_lock);
        if (&observable == m_derrickTraverse) {
            m_lastTraverseCommand = m_derrickTraverse->getValue();
            position = m_traverse.getValue() + traverseStep(m_lastTraverseCommand);
            if (position < 0) {
                position = 0;
            }
            m_traversePosition = position;
            movesTraverse = true;
        } else if (&observable == m_drivePump.output) {
            onPump(m_drivePump);
        } else if (&observable == m_thrustPump.output) {
            onPump(m_thrustPump);
        } else if (m_stingerFeedback != nullptr && &observable == m_stingerFeedback) {
            setStingerPressureFeedback(m_stingerFeedback->getValue());
        }
        drive = contactorState(m_drivePump);
        thrust = contactorState(m_thrustPump);
    }
    if (movesTraverse) {
        m_traverse.setValue(position);
    }
    if (drive >= 0) {
        m_drivePump.contactor->setValue(drive == 1);
    }
    if (thrust >= 0) {
        m_thrustPump.contactor->setValue(thrust == 1);
    }
}
