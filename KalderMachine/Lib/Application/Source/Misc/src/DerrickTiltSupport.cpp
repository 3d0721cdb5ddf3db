/*
 * Moves the tilt support up or down for as long as the matching button is held. Button events go
 * to the solenoid pair, which refuses one direction while the other is on, and the auxiliary
 * system events enable and disable the pair.
 */
#include "Misc/DerrickTiltSupport.h"

namespace kalder::misc {

// The down output is kFirst and the up output kSecond; the button handlers depend on this order.
DerrickTiltSupport::DerrickTiltSupport(IAuxValve* auxValve, zel::events::IEventService* eventService,
                                       zel::datapoint::BoolDatapoint* upOutput,
                                       zel::datapoint::BoolDatapoint* downOutput,
                                       zel::datapoint::BoolDatapoint* forcedOutputInput,
                                       zel::datapoint::BoolDatapoint* emergencyStopInput)
    : m_solenoids(auxValve, kAuxValveUser, downOutput, upOutput, forcedOutputInput, emergencyStopInput),
      m_pAuxValve(auxValve),
      m_pEventService(eventService)
{
    m_eventEntry.enter(m_pEventService, this);
}

DerrickTiltSupport::~DerrickTiltSupport() = default;

void DerrickTiltSupport::handle(const km::EvDerrickTiltSupportDownButton& event)
{
    m_solenoids.drive(AuxValveSolenoidPair::kFirst, event.isPressed());
}

void DerrickTiltSupport::handle(const km::EvDerrickTiltSupportUpButton& event)
{
    m_solenoids.drive(AuxValveSolenoidPair::kSecond, event.isPressed());
}

void DerrickTiltSupport::handle(const rb::motorcontrol::EvAuxilarySystemStarted&)
{
    m_solenoids.setAuxStarted(true);
}

void DerrickTiltSupport::handle(const rb::motorcontrol::EvAuxilarySystemStopped&)
{
    // Up goes off before down.
    m_solenoids.auxStopped(AuxValveSolenoidPair::kSecond);
    // auxStopped() clears the outputs but not the valve request, so it is released here.
    m_pAuxValve->release(kAuxValveUser);
}

} // namespace kalder::misc
