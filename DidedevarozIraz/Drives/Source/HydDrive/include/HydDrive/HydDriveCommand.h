// HydDriveCommand: commands the hydraulic rotation drive. A string speed
// reference becomes the flow valve output (DBI_OUT_R_DRIVE_OIL_FLOW) from
// the motors' displacement in the engaged gear, the gear ratio and the
// valve's output range; a torque reference becomes the pressure valve
// output (DBI_OUT_R_DRIVE_OIL_PRESSURE) through the valve characteristic.
// Speed and torque ramps advance once per cycle in execute, as does the
// regulation of the chuck to a stop position (a PI regulator on the chuck
// rotation, its output filtered when rising). The switch-on state follows
// the drive motor control; the ready-to-switch-on state waits for the pump
// contactor's reply. The maximum torques per gear follow from the maximum
// pressure and the maximum allowed torque once both have been received
// since the last parameter load.
//
//     HydDriveCommand drive(false, false, false, false, false, gears, valve, hyd, logger, chuck, 50);
//     drive.startRpmRampUp(2.0, 10.0);
//     drive.execute();   // once per sync cycle
#ifndef HYDDRIVE_HYDDRIVECOMMAND_H
#define HYDDRIVE_HYDDRIVECOMMAND_H

#include <cstdint>

#include "DrillControl/IHydDriveRpmAndTorqueCalculations.h"
#include "Gearbox/IGearControl.h"
#include "HydDrive/IGeneralDrive.h"
#include "HydDrive/IPressureValveCharacteristic.h"
#include "HydDrive/ZelPiRegulator.h"
#include "PeripheralDevices/IChuckRotationMeasurement.h"
#include "Signal/ButterworthLowPass.h"
#include "Tools/IDebugLogger.h"
#include "ZelGeneral/database/DataBaseAccess.h"

class HydDriveCommand : public GeneralDrive {
public:
    // The gear control, the characteristic and the debug logger must not
    // be null (zel::assert::AssertNotNullFailure). The cycle time is the
    // sync cycle in milliseconds.
    HydDriveCommand(bool useGear1RatioItem, bool useGear2RatioItem, bool withGear3, bool secondPump,
                    bool stopPositionFromItems, rb::gearbox::IGearControl* gearControl,
                    IPressureValveCharacteristic* characteristic, rb::IHydDriveRpmAndTorqueCalculations* hyd,
                    ruDedu::tools::IDebugLogger* debugLogger, rb::IChuckRotationMeasurement* chuckRotation,
                    int cycleTimeMs);

    void commandTorque(double torque, double) override { setTorque(torque); }
    void updateMaxTorques() override;
    void rampTorque(double rampTime, double target) override;
    void rampRpm(double rampTime, double target) override;
    int getState() const override { return m_state; }
    void gotoReadyToSwitchOn() override;
    void gotoSwitchedOn() override;
    void abortToSwitchOnDisabled() override;
    void returnToSwitchOnDisabled() override;
    void returnToSwitchedOn() override;
    void gotoOperationEnabled() override;
    void execute() override;
    void startTorqueRampUp(double rampTime, double target) override;
    void startTorqueRampDown(double rampTime, double target) override;
    void setRpm(double rpm) override;
    void setTorque(double torque) override;
    void startRpmRampUp(double rampTime, double target) override;
    void startRpmRampDown(double rampTime, double target) override;
    bool startStopPositionRegulation(double target) override;
    void stopStopPositionRegulation() override;
    bool isStopPositionRegulationActive() const override { return m_regulationActive; }
    bool isStopPositionReached() const override { return m_stopPositionReached; }
    void setFlowPercent(double percent) override;
    void subscribeItems(const ProcessIdent& process) override;
    void onItemChanged(const DbParamOrder& order) override;

    double getRpmReference() const { return m_rpmReference; }
    double getTorqueReference() const { return m_torqueReference; }

private:
    // The ramp of the speed or the torque reference to its target, one step
    // a cycle; a step of 0 (a cycle time of 0) reaches the target at once.
    struct Ramp {
        double target = 0.0;
        double step = 0.0;
        bool up = false;
        bool down = false;

        void stop() { up = down = false; }
        // The reference of this cycle from the last one; false while the
        // ramp does not run towards the reference. The ramp ends at its
        // target, or with passesTarget only once a step would pass it.
        bool next(double& reference, bool passesTarget);
    };

    DataBaseIdent own(std::int32_t itemId) const;
    // Takes the drive state (1 switch-on disabled to 4 operation enabled)
    // and traces the step (a text of this file, no format).
    void enterState(int state, const char* trace);
    // The displacement of the motors turning in the engaged gear; 0 with a
    // failed check for another gear.
    double displacement() const;
    double valveMaximum() const;
    // The highest string speed at the maximum flow (0 when unknown).
    double highestRpm(double d, double ratio) const;
    void applyRpm(double rpm);
    void applyTorque(double torque);
    void writeFlow(std::int32_t output);
    void rpmFromFlow(std::int32_t flow);
    void regulateStopPosition();
    void endRegulation();
    void setRampActive(bool active);
    void parametersChanged();
    // Starts the ramp from reference up or down to target over rampTime
    // seconds; false with a failed check on reportLine for a ramp time of 0.
    bool startRamp(Ramp& ramp, double reference, bool up, double rampTime, double target,
                   std::int32_t reportLine) const;

    bool m_useGear1RatioItem;
    bool m_useGear2RatioItem;
    bool m_withGear3;
    bool m_useGear3ValveMax;
    bool m_secondPump;
    bool m_stopPositionFromItems;
    rb::gearbox::IGearControl* m_pGearControl;
    IPressureValveCharacteristic* m_pPressureValveCharacteristic;
    rb::IHydDriveRpmAndTorqueCalculations* m_pHyd;
    ruDedu::tools::IDebugLogger* m_pDebugLogger;
    rb::IChuckRotationMeasurement* m_pChuckRotation;
    int m_cycleTimeMs;

    Ramp m_rpmRamp;
    Ramp m_torqueRamp;
    double m_rpmReference = 0.0;
    double m_torqueReference = 0.0;
    double m_maxPressure = 0.0;
    double m_maxAllowedTorque = 0.0;
    double m_maxFlow = 0.0;
    double m_valveMin = 0.0;
    double m_valveMax = 0.0;
    double m_valveMaxGear3 = 0.0;
    double m_motor1Displacement = 0.0;
    double m_motor2Displacement = 0.0;
    bool m_maxPressureReceived = false;
    bool m_maxTorqueReceived = false;
    bool m_contactorReply = false;
    bool m_waitingForContactor = false;
    double m_stopPositionTarget = 0.0;
    bool m_regulationActive = false;
    bool m_stopPositionReached = false;
    double m_maxReverse = 0.0;
    double m_reachedTolerance = 0.001;
    double m_lastRegulatedOutput = 0.0;
    double m_flowLimit = 0.0;
    int m_state = 0;
    rigc::signal::ButterworthLowPass m_outputFilter;
    ZelPiRegulatorData m_regulatorData;
    ZelPiRegulator m_regulator;
    DataBaseAccess m_db;
};

#endif
