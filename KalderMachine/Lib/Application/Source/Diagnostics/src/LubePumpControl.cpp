/*
 * Requests a lube pump start once both the hydraulic drive and the thrust motor run, and a stop
 * when either drops or the emergency stop changes. The callbacks set up in subscribe() lead to
 * running() or requestStop(), which send their commands through ILubeMotorCommands;
 * LubeMotorControlCommands forwards these to the LubeMotorControlFSM.
 */
#include "KMDiagnostics/LubePumpControl.h"

#include "MotorControlFSM/LubeMotorControlFSM.h"

namespace km::diagnostics {

void LubeMotorControlCommands::setStartRequested(bool requested)
{
    m_pControl->setStartRequested(requested);
}

void LubeMotorControlCommands::start(std::int32_t startTimeoutMs)
{
    m_pControl->start(startTimeoutMs);
}

void LubeMotorControlCommands::stop()
{
    m_pControl->stop();
}

// m_pCommands is taken from m_ownCommands, so the class must declare m_ownCommands first: members
// are initialised in declaration order.
LubePumpControl::LubePumpControl(LubeMotorControlFSM* lubeMotorControl,
                                 zel::datapoint::BoolDatapoint* hydDriveRunning,
                                 zel::datapoint::BoolDatapoint* thrustMotorRunning,
                                 zel::datapoint::BoolDatapoint* emergencyStop)
    : m_ownCommands(new LubeMotorControlCommands(lubeMotorControl)),
      m_pCommands(m_ownCommands.get()),
      m_pHydDriveRunning(hydDriveRunning),
      m_pThrustMotorRunning(thrustMotorRunning),
      m_pEmergencyStop(emergencyStop)
{
    subscribe();
}

LubePumpControl::LubePumpControl(ILubeMotorCommands* commands, zel::datapoint::BoolDatapoint* hydDriveRunning,
                                 zel::datapoint::BoolDatapoint* thrustMotorRunning,
                                 zel::datapoint::BoolDatapoint* emergencyStop)
    : m_pCommands(commands),
      m_pHydDriveRunning(hydDriveRunning),
      m_pThrustMotorRunning(thrustMotorRunning),
      m_pEmergencyStop(emergencyStop)
{
    subscribe();
}

void LubePumpControl::subscribe()
{
    m_watch.follow(*m_pHydDriveRunning,
                   [this] { running(m_hydDriveRunning, m_pHydDriveRunning->get(), m_thrustMotorRunning); });
    m_watch.follow(*m_pThrustMotorRunning,
                   [this] { running(m_thrustMotorRunning, m_pThrustMotorRunning->get(), m_hydDriveRunning); });
    // The value is not read, so a reset of the emergency stop requests a stop as well; a start has
    // to come from one of the running inputs.
    m_watch.follow(*m_pEmergencyStop, [this] { requestStop(); });
}

LubePumpControl::~LubePumpControl() = default;

void LubePumpControl::requestStop()
{
    m_pCommands->setStartRequested(false);
    m_pCommands->stop();
}

void LubePumpControl::running(bool& own, bool value, bool other)
{
    // Stored first, because the other input's callback passes this flag as its other. Hydraulic
    // drive on with the thrust motor off sends nothing; the thrust motor coming on then sends the
    // start.
    own = value;
    if (!value) {
        requestStop();
        return;
    }
    if (other) {
        m_pCommands->setStartRequested(true);
        m_pCommands->start(0);
    }
}

void LubePumpControl::onDatapointChanged(zel::datapoint::Datapoint& datapoint)
{
    m_watch.refresh(datapoint);
}

} // namespace km::diagnostics
