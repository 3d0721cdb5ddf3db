// DrillSim: the drill model. It closes the loop between App's drilling
// outputs and the sensors App reads back: the feed and traverse outputs
// move the hole length (the "Len" length sensor) and set the thrust
// cylinder's rod and cap pressures, the drive oil flow sets the rotation
// pressures and counts the rotation pulse counter (down while the flow is
// positive, the drill turning forward), and every 200 ms the
// lube oil flow meter counts up with "LubeOilFlow" (lube system 0 only).
//
//     DrillSim::createControlVariables();       // with the other rig models'
//     new DrillSim(1, *kalder::KMConf::instance(), len);
//
// Its parameters are control variables ("MaxDrillSpeed", "JogTraverseSpeed",
// "UseBitForceDepSpeed", "PresBreakPointBitForceDepSpeed", "LubeOilFlow",
// "RotationTorqueScaler", "RpmFeedbackScaler", "RpmVariationMin",
// "RpmVariationMax"), read at their changes or at each notification.
//
// The feed moves the length by the time between two notifications of the
// feed outputs (a stop watch on the injectable clock), at a speed
// interpolated from the thrust oil flow (0 at 100, the full speed at 300),
// limited by "MaxDrillSpeed"; with "UseBitForceDepSpeed" the step shrinks
// with the bit pressure below the breakpoint (the feed pressure's raw span
// 102 to 921 gives 0 to 350; a breakpoint of 0 leaves the step as it is).
// The length never becomes negative.
//
// Threads: update on the notifying thread (module processes of nets 0 and
// 1, the window, HVK), onTimer on the Timer process. The model's state is
// kept under a lock of its own, taken after the notifying item's mutex;
// under it the model writes only items it does not observe, so no lock
// order is ever reversed.
#ifndef HELVIKRIG_DRILLSIM_H
#define HELVIKRIG_DRILLSIM_H

#include <cstdint>

#include "HelvikBase/ControlVariable.h"
#include "HelvikBase/Observer.h"
#include "HelvikBase/SimulatedInputItem.h"
#include "HelvikBase/SimulatedOutputItem.h"
#include "HelvikBase/TimerListener.h"
#include "HelvikRig/LengthSensorCustomIo.h"
#include "HelvikComponents/VariatedValue.h"
#include "Hw/ZelMutex.h"
#include "Hw/ZelStopWatch.h"
#include "Hw/os_shell_time.h"

namespace kalder {
class IKMConfiguration;
}

class DrillSim : public Observer, public TimerListener {
public:
    static constexpr std::int32_t kLubePeriodMs = 200;
    static constexpr std::int32_t kNoPressure = 102;

    // The control variables of the rig models, registered in their order,
    // then the values of the control-variable file.
    static void createControlVariables();

    DrillSim(std::uint16_t net, const kalder::IKMConfiguration& conf, LengthSensorCustomIo& lengthSensor,
             ZelStopWatch::TickSource ticks = &OSH_getTickCount);

    void update(Observable& observable) override;
    void onTimer(std::int32_t timerId) override;

    // y0 below x0, y1 above x1, the straight line between.
    static double interpolate(std::int32_t x, std::int32_t x0, std::int32_t x1, double y0, double y1);
    // The bit pressure of a feed pressure raw value: 0 up to 102, then
    // (raw - 102) x 350 over the span high - low (the model's span is 0 to
    // 800, so 921 gives 358.3), 350 above 921; 0 for an empty span.
    static double bitPressureFromRaw(std::int32_t raw, std::int32_t low, std::int32_t high);

private:
    void refreshParameters();
    double feedStep();
    void moveLength(double delta);
    void setPressures(std::int32_t rod, std::int32_t cap);
    void onDriveOilFlow();
    void onTraverse();
    void onFeed(bool up);
    void onVariable(Observable& observable);

    LengthSensorCustomIo& m_lengthSensor;
    ZelMutex m_lock;
    SimulatedAinItem* m_rodPressure = nullptr;
    SimulatedAinItem* m_capPressure = nullptr;
    SimulatedAinItem* m_rotationForward = nullptr;
    SimulatedAinItem* m_rotationReverse = nullptr;
    SimulatedAinItem* m_pulseCounter = nullptr;
    SimulatedAinItem* m_lubeFlowMeter = nullptr;
    SimulatedAoutItem* m_traverse = nullptr;
    SimulatedAoutItem* m_thrustOilPressure = nullptr;
    SimulatedAoutItem* m_driveOilFlow = nullptr;
    SimulatedAoutItem* m_driveOilPressure = nullptr;
    SimulatedAoutItem* m_thrustOilFlow = nullptr;
    SimulatedDigOutItem* m_feedDown = nullptr;
    SimulatedDigOutItem* m_feedUp = nullptr;
    ControlDouble* m_maxDrillSpeed = nullptr;
    ControlBool* m_useBitForce = nullptr;
    ControlDouble* m_breakpoint = nullptr;
    ControlDouble* m_lubeOilFlow = nullptr;
    ControlDouble* m_jogSpeed = nullptr;
    ControlDouble* m_torqueScalerVariable = nullptr;
    ControlDouble* m_rpmScalerVariable = nullptr;
    ControlDouble* m_variationMinVariable = nullptr;
    ControlDouble* m_variationMaxVariable = nullptr;

    double m_torqueScaler = 1;
    double m_rpmScaler = 1;
    double m_variationMin = 0;
    double m_variationMax = 0;
    double m_variationFactor = 0;
    double m_lengthPerUnit = 0.01;
    double m_speedAtFullFlow = 1.0 / 12;
    double m_maxFeedSpeed = 5;
    double m_pressureBreakpoint = 50;
    bool m_bitForceDependent = false;
    double m_jogStep = 1;
    double m_lubeStep = 0;
    double m_lubeAccumulator = 0;
    std::int32_t m_feedPressureRaw = 0;
    std::int32_t m_thrustFlow = 0;
    std::int32_t m_traverseValue = 0;
    std::int32_t m_driveFlow = 0;
    bool m_feedUpOn = false;
    bool m_feedDownOn = false;
    ZelStopWatch m_watch;
    VariatedValue m_variation;
    std::int32_t m_timerId = 0;
};

#endif
