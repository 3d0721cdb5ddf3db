// km::diagnostics::LubePumpControl: starts the lube motor while both the
// hydraulic drive and the thrust motor run, and stops it when either stops
// or the emergency-stop state changes (to either value).
//
// The lube motor control is reached through ILubeMotorCommands so that the
// decisions can be checked without the motor state machine;
// LubeMotorControlCommands adapts LubeMotorControlFSM.
#ifndef KMDIAGNOSTICS_LUBEPUMPCONTROL_H
#define KMDIAGNOSTICS_LUBEPUMPCONTROL_H

#include <cstdint>
#include <memory>

#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

class LubeMotorControlFSM;

namespace km::diagnostics {

class ILubeMotorCommands {
public:
    virtual ~ILubeMotorCommands() = default;
    virtual void setStartRequested(bool requested) = 0;
    virtual void start(std::int32_t startTimeoutMs) = 0;
    virtual void stop() = 0;
};

class LubeMotorControlCommands : public ILubeMotorCommands {
public:
    explicit LubeMotorControlCommands(LubeMotorControlFSM* control) : m_pControl(control) {}
    void setStartRequested(bool requested) override;
    void start(std::int32_t startTimeoutMs) override;
    void stop() override;

private:
    LubeMotorControlFSM* m_pControl;
};

class LubePumpControl : public zel::datapoint::IDatapointSubscriber {
public:
    // Not owned; the object lives as long as the drill context.
    LubePumpControl(LubeMotorControlFSM* lubeMotorControl,
                    zel::datapoint::BoolDatapoint* hydDriveRunning, zel::datapoint::BoolDatapoint* thrustMotorRunning,
                    zel::datapoint::BoolDatapoint* emergencyStop);
    LubePumpControl(ILubeMotorCommands* commands, zel::datapoint::BoolDatapoint* hydDriveRunning,
                    zel::datapoint::BoolDatapoint* thrustMotorRunning, zel::datapoint::BoolDatapoint* emergencyStop);
    ~LubePumpControl() override;
    LubePumpControl(const LubePumpControl&) = delete;
    LubePumpControl& operator=(const LubePumpControl&) = delete;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    void subscribe();
    void running(bool& own, bool value, bool other);
    void requestStop();

    std::unique_ptr<ILubeMotorCommands> m_ownCommands;
    ILubeMotorCommands* m_pCommands;
    zel::datapoint::BoolDatapoint* m_pHydDriveRunning;
    zel::datapoint::BoolDatapoint* m_pThrustMotorRunning;
    zel::datapoint::BoolDatapoint* m_pEmergencyStop;
    bool m_hydDriveRunning = false;
    bool m_thrustMotorRunning = false;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace km::diagnostics

#endif
