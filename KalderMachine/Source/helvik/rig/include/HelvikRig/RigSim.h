// RigSim: the rig's simple loops that no other model covers, on the items
// of the rig's simulated I/O table (central net and the given boom net).
//
//     new RigSim(1, traverseSensor, *kalder::KMConf::instance());
//
// - start values of the rig's sensors (oil levels and temperatures, filter
//   alarms off, emergency stop released, inclinations, water pressures);
// - the pump contactors: "DRIVE_HYD_PUMP" and "THRUST_HYD_PUMP" answered by
//   "AC_CONT_HYD_DRIVE_PUMP" and "THRUST_PUMP_CONTACTOR" at the first
//   notification more than 3000 ms after the pump's start (a watch on the
//   injectable clock that a restart does not restart), then following the
//   output;
// - the derrick traverse: "DERRICK_TRAVERSE" moves the "Traverse" sensor's
//   position by |command| × 150 / 1500 thousandths per notification (50.0
//   above 1500), never below 0;
// - the worktable wrenches (two-sensor motions of 2000 ms), the drivehead
//   wrench, the pipeloader swing and gripper and the eight stinger
//   pressures (analog-controlled inputs); "StingerPressureFeedbackOn"
//   switches the stinger pressures.
//
// A missing signal that a start value needs is a failed check (source
// "RigSim"); a loop whose signals are missing is one too (source
// "SignalSimulators") and stays inert, and there are no loops without the
// boom net. Notifications arrive on several threads; each runs under the
// model's lock, which is taken after the notifying item's mutex; the model
// writes its inputs and the traverse sensor after releasing it.
#ifndef HELVIKRIG_RIGSIM_H
#define HELVIKRIG_RIGSIM_H

#include <cstdint>
#include <vector>

#include "HelvikBase/ControlVariable.h"
#include "HelvikBase/Inputs.h"
#include "HelvikBase/Observer.h"
#include "HelvikBase/Outputs.h"
#include "HelvikRig/LengthSensorCustomIo.h"
#include "HelvikComponents/SignalSimulators.h"
#include "Hw/ZelMutex.h"
#include "Hw/ZelStopWatch.h"
#include "Hw/os_shell_time.h"

namespace kalder {
class IKMConfiguration;
}

class RigSim : public Observer {
public:
    static constexpr std::int32_t kContactorDelayMs = 3000;
    static constexpr std::int32_t kTravelMs = 2000;

    RigSim(std::uint16_t boomNet, LengthSensorCustomIo& traverse, const kalder::IKMConfiguration& conf,
           ZelStopWatch::TickSource ticks = &OSH_getTickCount);

    void update(Observable& observable) override;

    // The traverse position change for a command.
    static double traverseStep(std::int32_t command);

private:
    struct Pump {
        SimulatedDigOutItem* output = nullptr;
        SimulatedDiginItem* contactor = nullptr;
        ZelStopWatch watch;
        bool lastState = false;
        explicit Pump(ZelStopWatch::TickSource ticks) : watch(ticks) {}
    };

    void connectSignals(std::uint16_t boomNet, ZelStopWatch::TickSource ticks);
    void setInitialValues();
    void onPump(Pump& pump);
    // Under the lock: the contactor's new state, or -1 for none.
    int contactorState(Pump& pump);
    void setStingerPressureFeedback(bool on);

    const kalder::IKMConfiguration& m_conf;
    ZelMutex m_lock;
    Pump m_drivePump;
    Pump m_thrustPump;
    SimulatedDiginItem* m_emergencyStop = nullptr;
    SimulatedDiginItem* m_powerSupply = nullptr;
    SimulatedDiginItem* m_driveFilterFlush = nullptr;
    SimulatedDiginItem* m_driveFilterDrain = nullptr;
    SimulatedDiginItem* m_thrustFilter = nullptr;
    SimulatedDiginItem* m_thrustOilLevelLow = nullptr;
    SimulatedDiginItem* m_airCompressorTemp = nullptr;
    SimulatedDiginItem* m_wrenchUpperUnlocked = nullptr;
    SimulatedDiginItem* m_muckShute60 = nullptr;
    SimulatedDiginItem* m_lubeTankLevel = nullptr;
    SimulatedDiginItem* m_waterFlow = nullptr;
    SimulatedAinItem* m_chargePressure = nullptr;
    SimulatedAinItem* m_thrustOilTemp = nullptr;
    SimulatedAinItem* m_thrustOilLevel = nullptr;
    SimulatedAinItem* m_gearboxOilTemp = nullptr;
    SimulatedAinItem* m_lubeOilPressure = nullptr;
    SimulatedAinItem* m_chuckPos1 = nullptr;
    SimulatedAinItem* m_chuckPos2 = nullptr;
    SimulatedAinItem* m_clampPressure = nullptr;
    SimulatedAinItem* m_topStingerFlow = nullptr;
    SimulatedAinItem* m_inclinationSide = nullptr;
    SimulatedAinItem* m_inclinationForward = nullptr;
    SimulatedAinItem* m_waterBefore = nullptr;
    SimulatedAinItem* m_waterAfter = nullptr;
    SimulatedAinItem* m_bailingPressure = nullptr;
    SimulatedAinItem* m_bailingWaterFlow = nullptr;
    SimulatedDigOutItem* m_clampOpen = nullptr;
    SimulatedDigOutItem* m_clampClose = nullptr;
    SimulatedAoutItem* m_derrickTraverse = nullptr;
    LengthSensorCustomIo& m_traverse;
    double m_traversePosition = 0;
    std::int32_t m_lastTraverseCommand = 0;
    ControlBool* m_stingerFeedback = nullptr;
    std::vector<ruDedu::helvik::SimulateDigitalSignalsControlTwoDigitalSensors*> m_motions;
    std::vector<ruDedu::helvik::SimulateAnalogControlledAnalogSignal*> m_analogs;
};

#endif
