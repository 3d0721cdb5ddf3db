// Two small views that the drill context builds between the machine
// objects it assembles:
//
//   DiagnosticsJogFeedPermission  the main drill state machine's jog feed
//       permission from the diagnostics facade: a jog feed current is
//       permitted while the collision and thrust check passes, an
//       automatic traverse while the thrust is ready.
//   MotorKeyLed  the motor machines' start-key LEDs on the key-LED facade.
//   DriveSwitchOn  the drive motor machine's switch-on sequence on the
//       hydraulic drive command.
//   PowerLimit  the rotation motor's power question on the power
//       management: the power may not grow once the current limit is
//       reached.
//   PositionWrench, DiagnosticsWrench  the wrench control as the position
//       logic (a wrench engaged: the worktable wrench in use closed) and the
//       rig diagnostics (the end positions) ask it.
//   DiagnosticsWrenchOverrides  the operator's wrench overrides for the
//       rig diagnostics: the joint override is the sensor check overridden
//       until the next make-up or break-out.
//   DiagnosticsRotationDirection, DiagnosticsGearControl  the rotation
//       direction and the gear control as the rig diagnostics ask them; the
//       machine's gear control has no neutral selection.
//   AutoDrillingGearbox  the gear control as the one gearbox of the
//       automatic drilling: the ratio of the engaged gear.
//   JogRotationInput  the rotation lever of the jog input panel that the
//       jog input manager currently gives, for the rotation motor.
#ifndef KMQUORSYSTEM_DRILLCONTEXTADAPTERS_H
#define KMQUORSYSTEM_DRILLCONTEXTADAPTERS_H

#include <cstdint>

#include "Diagnostics/IDiagnostics.h"
#include "Diagnostics/Machine/IGearControl.h"
#include "Diagnostics/Machine/IRotationDirection.h"
#include "Diagnostics/Machine/IWrench.h"
#include "DrillControl/IRotationDirection.h"
#include "Gearbox/IGearControl.h"
#include "Gearbox/IGearbox.h"
#include "DrillControl/IWrench.h"
#include "DrillControl/PowerManagement.h"
#include "HydDrive/IGeneralDrive.h"
#include "MotorControlFSM/IGeneralDrive.h"
#include "PeripheralDevices/WrenchOverrides.h"
#include "RotationMotorFSM/IPowerManagement.h"
#include "Wrenches/IWrench.h"
#include "Gearbox/IKeyLed.h"
#include "MotorControlFSM/IMotorKeyLed.h"
#include "MainDrillFSM/JogInputManager.h"
#include "MainDrillFSM/RBDrillActions.h"
#include "RotationMotorFSM/IRotationJogInput.h"

class DiagnosticsJogFeedPermission : public IJogFeedPermission {
public:
    // Not owned.
    explicit DiagnosticsJogFeedPermission(IDiagnostics& diagnostics) : m_diagnostics(diagnostics) {}
    virtual ~DiagnosticsJogFeedPermission() = default;

    bool isOkToJogFeed(int) override { return m_diagnostics.checkCollisionAndThrust() != 0; }
    bool isOkToAutoTraverse() override { return m_diagnostics.isThrustReady(); }

private:
    IDiagnostics& m_diagnostics;
};

class MotorKeyLed : public IMotorKeyLed {
public:
    // Not owned.
    explicit MotorKeyLed(rb::gearbox::IKeyLed& leds) : m_leds(leds) {}
    virtual ~MotorKeyLed() = default;

    void ledOn(std::int32_t key) override { m_leds.ledOn(key); }
    void ledOff(std::int32_t key) override { m_leds.ledOff(key); }
    void setLed(std::int32_t key, std::int32_t mode) override { m_leds.setLed(key, mode); }

private:
    rb::gearbox::IKeyLed& m_leds;
};

class DriveSwitchOn : public rb::motorcontrol::IGeneralDrive {
public:
    // Not owned.
    explicit DriveSwitchOn(::IGeneralDrive& drive) : m_drive(drive) {}
    virtual ~DriveSwitchOn() = default;

    std::int32_t getSwitchOnState() override { return m_drive.getState(); }
    void requestReadyToSwitchOn() override { m_drive.gotoReadyToSwitchOn(); }
    void gotoSwitchedOn() override { m_drive.gotoSwitchedOn(); }
    void gotoOperationEnabled() override { m_drive.gotoOperationEnabled(); }
    void enableOperation() override { m_drive.enterOperation(); }
    void disableOperation() override { m_drive.prepareDisableOperation(); }
    void returnToSwitchedOn() override { m_drive.returnToSwitchedOn(); }
    void returnToSwitchOnDisabled() override { m_drive.returnToSwitchOnDisabled(); }
    void abortToSwitchOnDisabled() override { m_drive.abortToSwitchOnDisabled(); }

private:
    ::IGeneralDrive& m_drive;
};

class PowerLimit : public IPowerManagement {
public:
    // Not owned.
    explicit PowerLimit(PowerManagement& power) : m_power(power) {}
    virtual ~PowerLimit() = default;

    bool isPowerLimitReached() override { return m_power.isCurrentLimitReached(); }

private:
    PowerManagement& m_power;
};

class PositionWrench : public rb::drillControl::IWrench {
public:
    // Not owned.
    explicit PositionWrench(::IWrench& wrench) : m_wrench(wrench) {}
    virtual ~PositionWrench() = default;

    bool isWrenchEngaged() override { return m_wrench.isClosed(); }

private:
    ::IWrench& m_wrench;
};

class DiagnosticsWrench : public rb::diagnostics::IWrench {
public:
    // Not owned.
    explicit DiagnosticsWrench(::IWrench& wrench) : m_wrench(wrench) {}
    virtual ~DiagnosticsWrench() = default;

    bool isWorktableWrenchEngaged() override { return m_wrench.isClosed(); }
    bool isWorktableWrenchRetracted() override { return m_wrench.isOpened(); }
    bool isDriveheadWrenchEngaged() override { return m_wrench.isDriveheadWrenchEngaged(); }
    bool isDriveheadWrenchRetracted() override { return m_wrench.isDriveheadWrenchRetracted(); }

private:
    ::IWrench& m_wrench;
};

class DiagnosticsWrenchOverrides : public rb::diagnostics::IWrenchOverrides {
public:
    // Not owned.
    explicit DiagnosticsWrenchOverrides(::IWrenchOverrides& overrides) : m_overrides(overrides) {}
    virtual ~DiagnosticsWrenchOverrides() = default;

    bool isOverrideActive() override { return m_overrides.isOverrideActive(); }
    bool isJointOverrideActive() override { return m_overrides.isSensorCheckOverridden(); }

private:
    ::IWrenchOverrides& m_overrides;
};

class DiagnosticsRotationDirection : public rb::diagnostics::IRotationDirection {
public:
    // Not owned.
    explicit DiagnosticsRotationDirection(rb::drillControl::IRotationDirection& direction) : m_direction(direction) {}
    virtual ~DiagnosticsRotationDirection() = default;

    bool isDirectionConsistent() override { return m_direction.isSwitchConsistent(); }

private:
    rb::drillControl::IRotationDirection& m_direction;
};

class DiagnosticsGearControl : public rb::diagnostics::IGearControl {
public:
    // Not owned.
    explicit DiagnosticsGearControl(rb::gearbox::IGearControl& gears) : m_gears(gears) {}
    virtual ~DiagnosticsGearControl() = default;

    std::int32_t getEngagedGear() override { return static_cast<std::int32_t>(m_gears.getCurrentGear()); }
    bool isGearEngaged() override { return m_gears.isGearEngaged(); }
    bool isNeutralSelected() override { return false; }

private:
    rb::gearbox::IGearControl& m_gears;
};

class AutoDrillingGearbox : public rb::gearbox::IGearbox {
public:
    // Not owned.
    explicit AutoDrillingGearbox(const rb::gearbox::IGearControl& gears) : m_gears(gears) {}
    virtual ~AutoDrillingGearbox() = default;

    double getRatio() const override { return m_gears.getCurrentGearRatio(); }
    bool isRatioValid() const override { return m_gears.isRatioValid(); }

private:
    const rb::gearbox::IGearControl& m_gears;
};

class JogRotationInput : public IRotationJogInput {
public:
    // Not owned.
    explicit JogRotationInput(rb::drillfsm::IJogInputManager& manager) : m_manager(manager) {}
    virtual ~JogRotationInput() = default;

    double pollRotationLever() override { return m_manager.getJogInputPanel().getRotationValue(); }
    std::int32_t pollRotationValveCurrent(std::int32_t minMa, std::int32_t maxMa) override
    {
        return m_manager.getJogInputPanel().getRotationCommand(minMa, maxMa);
    }

private:
    rb::drillfsm::IJogInputManager& m_manager;
};

#endif
